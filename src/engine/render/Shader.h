#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class Data;

/// What a shader's property holds.
enum class PropertyKind { Float, Vector, Texture };

/// A value that a shader reads, by the name that materials give it.
struct ShaderProperty {
  std::string_view name;
  PropertyKind kind = PropertyKind::Float;
  /// For a material that leaves it unset.
  Vec4 fallback{0};
};

/// One of the shaders that the engine knows by name. A light value; a default one is none. In content it is its name:
/// `shader: UI/LiquidGlassSprite`.
class Shader {
 public:
  /// The definition of a built-in shader.
  struct Definition {
    std::string_view name;
    std::span<const ShaderProperty> properties;
    /// The fragment source. It reads each property by its name, and its texture-coordinate sets as `uv` and `uv2`.
    const char* fragment = nullptr;
    /// What comes before it: declarations and helpers that several shaders share.
    const char* common = "";
  };

  Shader() = default;

  /// None when the engine knows no shader of that name.
  static Shader Find(std::string_view name);
  /// Fails naming the shader when the engine does not know it.
  static Shader FromData(const Data& data);

  explicit operator bool() const { return _definition != nullptr; }
  std::string_view Name() const;
  bool HasProperty(std::string_view name) const;
  /// Empty for none.
  std::span<const ShaderProperty> Properties() const;
  /// Null for none.
  const Definition* Get() const { return _definition; }

  bool operator==(const Shader&) const = default;

 private:
  explicit Shader(const Definition* definition) : _definition(definition) {}

  const Definition* _definition = nullptr;
};

}  // namespace engine
