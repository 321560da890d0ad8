/*
 * Keeps what a material sets in two maps by name, and matches it with the shader's property list
 * only when it is read. Setters therefore take names that the shader lacks; such entries are kept
 * but left out of the ordered lists.
 */
#include "engine/render/ShaderMaterial.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_TABLE(ShaderMaterial);

void ShaderMaterial::Describe(Schema<ShaderMaterial>& schema) {
  schema.Field("shader", &ShaderMaterial::shader);
  schema.Field("values", &ShaderMaterial::values);
  schema.Field("textures", &ShaderMaterial::textures);
}

void ShaderMaterial::SetVector(std::string_view name, Vec4 value) { values.insert_or_assign(std::string(name), value); }

void ShaderMaterial::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  textures.insert_or_assign(std::string(name), std::move(texture));
}

// With UI/LiquidLens and nothing set, `_CornerRadius` finds no entry in `values` and gives its
// fallback (0.49, 0, 0, 0), of which `GetFloat` returns 0.49.
Vec4 ShaderMaterial::GetVector(std::string_view name) const {
  if (const auto found = values.find(name); found != values.end()) return found->second;
  const auto properties = shader.Properties();
  const auto property = std::ranges::find(properties, name, &ShaderProperty::name);
  return property == properties.end() ? Vec4(0) : property->fallback;
}

std::shared_ptr<Texture> ShaderMaterial::GetTexture(std::string_view name) const {
  const auto found = textures.find(name);
  return found == textures.end() ? nullptr : found->second;
}

// Textures take no place in the count: in UI/LiquidLens `_Tint` is the second property but value
// 0, and the list holds eight values.
std::vector<Vec4> ShaderMaterial::ValuesInOrder() const {
  std::vector<Vec4> ordered;
  for (const ShaderProperty& property : shader.Properties()) {
    if (property.kind != PropertyKind::Texture) ordered.push_back(GetVector(property.name));
  }
  return ordered;
}

std::array<std::shared_ptr<Texture>, 2> ShaderMaterial::TexturesInOrder() const {
  std::array<std::shared_ptr<Texture>, 2> ordered;
  size_t count = 0;
  // A texture that is not set still takes its place as null, so the one after it keeps its index.
  // Textures past the second are dropped, which keeps `at` in range.
  for (const ShaderProperty& property : shader.Properties()) {
    if (property.kind == PropertyKind::Texture && count < ordered.size())
      ordered.at(count++) = GetTexture(property.name);
  }
  return ordered;
}

}  // namespace engine
