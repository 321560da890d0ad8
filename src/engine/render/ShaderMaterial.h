#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;
template <class T>
class Schema;

/// A shader with the values that it reads, shared by the graphics that show it; `Image::material`,
/// `RawImage::material`. A first texture that it leaves unset is the graphic's own picture. In content: `material:
/// {shader: UI/LiquidGlassSprite, values: {_Gloss: 0.3, _Tint: [1, 1, 1, 0.2]}}`. A copy is a new material.
class ShaderMaterial : public Asset {
 public:
  static void Describe(Schema<ShaderMaterial>& schema);

  ShaderMaterial() = default;
  explicit ShaderMaterial(Shader shader) : shader(shader) {}

  /// Whether its shader reads a value of that name.
  bool HasProperty(std::string_view name) const { return shader.HasProperty(name); }

  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
  void SetVector(std::string_view name, Vec4 value);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  /// What was set, or else the shader's fallback; zero for a name that the shader does not know.
  Vec4 GetVector(std::string_view name) const;
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;

  /// The values of the shader's properties that are not textures, in their order.
  std::vector<Vec4> ValuesInOrder() const;
  /// The textures of the shader's properties, in their order; a shader reads two at most.
  std::array<std::shared_ptr<Texture>, 2> TexturesInOrder() const;

  Shader shader;
  std::map<std::string, Vec4, std::less<>> values;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
};

}  // namespace engine
