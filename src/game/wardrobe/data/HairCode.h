#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/wardrobe/data/ItemList.h"

namespace game {

/// One colour of one hairstyle, authored as "group-position-colour".
struct HairCode {
  /// Throws unless the text is three numbers.
  static HairCode Parse(std::string_view text);
  static std::vector<HairCode> ParseAll(const Texts& texts);

  bool operator==(const HairCode&) const = default;

  int group = 0;     ///< The hairstyle.
  int position = 0;  ///< In the list being browsed.
  int color = 0;     ///< The colour button that picks it.
};

using HairCodes = std::vector<HairCode>;

HairCodes VariantsOf(const HairCodes& codes, int group);
std::optional<HairCode> FindVariant(const HairCodes& codes, int group, int color);
/// 0 without codes.
int HighestGroup(const HairCodes& codes);
/// The nearest group in that direction that has a variant, in the ring 0..`lastGroup`.
std::optional<int> NextGroup(const HairCodes& codes, int group, int lastGroup, bool forward);

}  // namespace game
