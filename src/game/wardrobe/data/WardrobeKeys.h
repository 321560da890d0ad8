#pragma once

#include <string>

namespace game {

namespace pref {

/// 1 while a story's wardrobe lists only what is bought.
inline std::string BoughtOnlyFilter(int story) { return "AllByuedAvailable" + std::to_string(story); }

}  // namespace pref

inline constexpr const char* kNoJewelryCaptionKey = "WithoutJewelry";

}  // namespace game
