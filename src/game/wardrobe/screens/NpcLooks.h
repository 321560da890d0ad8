#pragma once

#include <string>
#include <vector>

#include "game/core/Lang.h"

namespace game {

struct MagazinDress;
struct StoryData;

enum class NpcOutfitCarouselType { FORTUNE_WHEEL = 0, SHOP = 2 };

/// One look in which the player may dress a character.
struct NpcLook {
  std::string nameNPC;        ///< As it is shown.
  std::string nameNPCForInk;  ///< The character's speaker name in this look.
  std::string nameFile;       ///< The figure's address, which also identifies the look.
  NpcOutfitCarouselType type = NpcOutfitCarouselType::FORTUNE_WHEEL;
};

/// The looks of the fortune wheel's character `npc`: the wheel's once they are claimed, then the free and the bought
/// ones of the character's shops, each once.
std::vector<NpcLook> ListNpcLooks(const MagazinDress& shops, StoryData& progress, int npc, Lang lang);

}  // namespace game
