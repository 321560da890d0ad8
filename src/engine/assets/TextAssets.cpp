#include "engine/assets/TextAssets.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetLibrary.h"

namespace engine {
namespace {

AssetBuilder DecodeText(const PackedAsset& packed) {
  auto asset = std::make_shared<TextAsset>();
  asset->text = packed.bytes;
  return [asset](const AssetLookup&) { return asset; };
}

AssetBuilder DecodeStrings(const PackedAsset& packed) {
  auto table = std::make_shared<StringTable>();
  nlohmann::json::parse(packed.bytes).get_to(table->entries);
  return [table](const AssetLookup&) { return table; };
}

const AssetKind kText{"text", &DecodeText};
const AssetKind kStrings{"strings", &DecodeStrings};

}  // namespace

std::shared_ptr<StringTable> StringTable::Find(std::string_view table, std::string_view locale) {
  return Library().BuiltIn<StringTable>(AddressOf(table, locale));
}

std::string StringTable::AddressOf(std::string_view table, std::string_view locale) {
  return fmt::format("strings/{}/{}", table, locale);
}

}  // namespace engine
