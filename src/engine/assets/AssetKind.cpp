/*
 * Keeps a table from the name of an asset kind to its decoder, filled by the constructors of
 * `AssetKind` objects.
 */
#include "engine/assets/AssetKind.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

/// Filled before `main` and constant afterwards.
std::map<std::string_view, const AssetKind*>& DeclaredKinds() {
  // Made on first use, so kinds declared in other source files can register in whatever order they
  // are constructed.
  static std::map<std::string_view, const AssetKind*> kinds;
  return kinds;
}

}  // namespace

// The table keeps the address and a view of the name, so both must outlive it. A repeated name
// replaces the earlier kind.
AssetKind::AssetKind(std::string_view name, AssetDecoder decode) : _decode(decode) { DeclaredKinds()[name] = this; }

const AssetKind& AssetKind::Named(std::string_view name) {
  const auto found = DeclaredKinds().find(name);
  if (found == DeclaredKinds().end()) throw std::runtime_error(fmt::format("unknown kind of asset \"{}\"", name));
  return *found->second;
}

}  // namespace engine
