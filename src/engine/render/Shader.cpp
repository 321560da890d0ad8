/*
 * Looks built-in shaders up by name in a table fixed at compile time. A `Shader` is just a pointer
 * into that table, so copies are cheap, equality compares addresses, and a null pointer stands for
 * none. The order of each property array matters: `ShaderMaterial` walks it to hand out values and
 * textures by position.
 */
#include "engine/render/Shader.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "engine/base/Data.h"
#include "engine/render/Shaders.h"

namespace engine {
namespace {

using enum PropertyKind;

/// Frosted glass over a capture of what lies behind it; see `LiquidGlassImageEffect`.
constexpr std::array kLiquidGlassProperties = {
    ShaderProperty{"_SceneTex", Texture},
    ShaderProperty{"_CaptureFlipY", Float, Vec4(1, 0, 0, 0)},
    ShaderProperty{"_BlurEnabled", Float, Vec4(1, 0, 0, 0)},
    ShaderProperty{"_Tilt", Vector},
    ShaderProperty{"_Tint", Vector},
    ShaderProperty{"_BorderColor", Vector},
    ShaderProperty{"_BorderWidth"},
    ShaderProperty{"_BorderMode"},
    ShaderProperty{"_Refraction"},
    ShaderProperty{"_BlurStrength"},
    ShaderProperty{"_Gloss"},
    ShaderProperty{"_Preset"},
    ShaderProperty{"_UltraSoft"},
    ShaderProperty{"_DistortionScale"},
    ShaderProperty{"_EdgeDistortionOnly"},
    ShaderProperty{"_EdgeBandWidth"},
};

/// A round or capsule lens over a blurred picture, which is the graphic's own; see `BlurGlassSceneSetup`.
constexpr std::array kLiquidLensProperties = {
    ShaderProperty{"_MainTex", Texture},
    ShaderProperty{"_Tint", Vector},
    ShaderProperty{"_BorderColor", Vector},
    ShaderProperty{"_Refraction"},
    ShaderProperty{"_Gloss"},
    ShaderProperty{"_CornerRadius", Float, Vec4(0.49f, 0, 0, 0)},
    ShaderProperty{"_ShapeMode"},
    ShaderProperty{"_EdgeSoftness", Float, Vec4(0.02f, 0, 0, 0)},
    ShaderProperty{"_Tilt", Vector},
};

/// A glass control over a blurred picture of the whole screen.
constexpr std::array kGlassButtonProperties = {
    ShaderProperty{"_SceneTex", Texture},
    ShaderProperty{"_Refraction"},
    ShaderProperty{"_Tilt", Vector},
};

/// A backdrop's edge drawn on past it, softened and dimmed; see `Painter::FillBeyond`.
constexpr std::array kFadedEdgeProperties = {
    ShaderProperty{"_Dim", Float, Vec4(0.45f, 0, 0, 0)},
    ShaderProperty{"_Fade", Float, Vec4(0.12f, 0, 0, 0)},
};

// Lives as long as the program, which keeps the pointers held by `Shader` and the spans into the
// property arrays valid. The last entry gives no common part, since its source declares its own
// inputs and helpers.
constexpr std::array kDefinitions = {
    Shader::Definition{"UI/LiquidGlassSprite", kLiquidGlassProperties, shaders::kLiquidGlassFragment,
                       shaders::kGlassCommon},
    Shader::Definition{"UI/LiquidLens", kLiquidLensProperties, shaders::kLiquidLensFragment, shaders::kGlassCommon},
    Shader::Definition{"UI/IOSGlassButton", kGlassButtonProperties, shaders::kGlassButtonFragment,
                       shaders::kGlassCommon},
    Shader::Definition{"Picture/FadedEdge", kFadedEdgeProperties, shaders::kFadedEdgeFragment},
};

}  // namespace

// The match is exact, case and folder included: "UI/LiquidLens" gives the second entry,
// "LiquidLens" gives none.
Shader Shader::Find(std::string_view name) {
  const auto found = std::ranges::find(kDefinitions, name, &Definition::name);
  return found == kDefinitions.end() ? Shader() : Shader(&*found);
}

Shader Shader::FromData(const Data& data) {
  const Shader shader = Find(data.Text());
  // The lookup gives an empty shader for an unknown name, so this test is what turns a misspelling
  // in content into an error.
  if (!shader) data.Fail(fmt::format("there is no shader \"{}\"", data.Text()));
  return shader;
}

std::string_view Shader::Name() const { return _definition ? _definition->name : std::string_view(); }

std::span<const ShaderProperty> Shader::Properties() const {
  // The span views the table's own array, not this object, so it may outlive the `Shader` that it
  // came from.
  return _definition ? _definition->properties : std::span<const ShaderProperty>();
}

bool Shader::HasProperty(std::string_view name) const {
  // Both calls view the same array, so their iterators can be compared. Without a shader the span
  // is empty and the answer is false.
  return std::ranges::find(Properties(), name, &ShaderProperty::name) != Properties().end();
}

}  // namespace engine
