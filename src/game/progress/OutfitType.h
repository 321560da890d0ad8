#pragma once

#include <array>

namespace game {

/// The kinds of hero item. The numbers appear in outfit strings; there is no kind 3.
enum class OutfitType { CLOTHES = 1, HAIR = 2, FACE = 4, ACCESSORY = 5, JEWELRY = 6 };

inline constexpr std::array kOutfitTypes = {OutfitType::FACE, OutfitType::HAIR, OutfitType::CLOTHES,
                                            OutfitType::JEWELRY, OutfitType::ACCESSORY};

/// One hero item, as named by an outfit string.
struct OutfitInfo {
  int OutfitType = 0;  ///< A value of game::OutfitType, or 0 for nothing.
  int StoryId = 0;
  int WardrobeId = 0;
  int OutfitId = 0;
};

}  // namespace game
