/*
 * Looks up described classes, fields and handlers by name, and turns a field description into an
 * address within an object. Registration stores just a describing function; `Named` calls it when
 * the class is asked for.
 */
#include "engine/scene/Schema.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

/// Filled before `main` and only read afterwards.
std::unordered_map<std::string_view, const TypeInfo& (*)()>& Registry() {
  // Built on first use, because registrations run from static initialisers in other source files,
  // whose order is not fixed. The keys are views, so the names must outlive the map.
  static std::unordered_map<std::string_view, const TypeInfo& (*)()> registry;
  return registry;
}

/// The last entry of that name, so that a class's own wins over its base's.
template <class Info>
const Info* FindNamed(const std::deque<Info>& entries, std::string_view name) {
  const auto found =
      std::find_if(entries.rbegin(), entries.rend(), [&](const Info& info) { return info.name == name; });
  return found == entries.rend() ? nullptr : &*found;
}

class RefusingSource : public AssetSource {
 public:
  std::shared_ptr<Asset> Require(const std::string& address, std::string_view) override {
    throw std::runtime_error("the asset \"" + address + "\" cannot be used here");
  }
};

}  // namespace

FieldInfo& FieldInfo::Required() {
  isRequired = true;
  return *this;
}

FieldInfo& FieldInfo::Address() {
  isAddress = true;
  return *this;
}

FieldInfo& FieldInfo::StringKey() {
  isStringKey = true;
  return *this;
}

void* FieldInfo::In(void* object) const {
  // Each cast may shift the address, so they run in order, from the described class towards the
  // declaring one.
  for (const auto upcast : upcasts) object = upcast(object);
  return locate(object, member);
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const { return FindNamed(fields, field); }

const HandlerInfo* TypeInfo::FindHandler(std::string_view handler) const { return FindNamed(handlers, handler); }

// Base entries are appended, and lookups take the last match, so a class must inherit before
// adding an entry meant to override one.
void TypeInfo::Inherit(const TypeInfo& base, void* (*upcast)(void*)) {
  for (FieldInfo field : base.fields) {
    // The new cast goes first: a field of A reached from C through B gets C to B, then B to A.
    field.upcasts.insert(field.upcasts.begin(), upcast);
    fields.push_back(std::move(field));
  }
  handlers.insert(handlers.end(), base.handlers.begin(), base.handlers.end());
}

const TypeInfo* TypeInfo::Named(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : &found->second();
}

bool TypeInfo::Register(std::string_view name, const TypeInfo& (*describe)()) {
  // Registering the same function again is harmless; a different one under a taken name stops the
  // program.
  if (Registry().try_emplace(name, describe).first->second == describe) return true;
  std::fprintf(stderr, "two classes are registered as %s\n", std::string(name).c_str());
  std::abort();
}

AssetSource& NoAssets() {
  static RefusingSource source;
  return source;
}

}  // namespace engine
