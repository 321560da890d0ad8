#pragma once

#include "engine/platform/Preferences.h"

namespace game {

namespace pref {

inline constexpr const char* kTemplateHost = "whatSceneForPrefab";  ///< A `TemplateHost`.
/// The hero's look for templates outside a story: "face-wardrobe-eyes", and the hair colour's number as a text.
inline constexpr const char* kLookOutsideStory = "numForChangeSkin";
inline constexpr const char* kHairColorOutsideStory = "numForHairColor";

}  // namespace pref

/// Where figure and cut-scene templates are being shown. Whoever opens such a screen writes it down first.
enum class TemplateHost { Story = 0, Wardrobe = 1, OldGallery = 2, CutSceneViewer = 5 };

inline TemplateHost CurrentTemplateHost() {
  return static_cast<TemplateHost>(engine::Prefs().GetInt(pref::kTemplateHost));
}

inline void SetTemplateHost(TemplateHost host) { engine::Prefs().SetInt(pref::kTemplateHost, static_cast<int>(host)); }

}  // namespace game
