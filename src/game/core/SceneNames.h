#pragma once

#include <string>
#include <string_view>

/// Scenes that code in more than one feature loads or asks about.
namespace game::scenes {

inline constexpr const char* kBoot = "Boot";
inline constexpr const char* kLoading = "FirstLoad";
inline constexpr const char* kHome = "NewHomeScene";
inline constexpr const char* kProfile = "NewProfil";
inline constexpr const char* kCoverFlow = "NewMainMenu";
inline constexpr const char* kStoryPage = "OpenHistoryScene";

/// A story's own loading scene and wardrobe scene. Stories 2 to 8 spell their number out.
std::string StoryLoading(int story);
std::string StoryWardrobe(int story);

/// Whether the active scene has exactly this name.
bool IsActive(std::string_view name);

}  // namespace game::scenes
