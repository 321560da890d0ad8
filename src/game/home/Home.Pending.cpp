/*
 * Gives several menu, shop and balance methods bodies that do nothing, so calling them has no
 * effect; the cover lookup here answers with no address for any story.
 */
#include "engine/Engine.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/home/InstantiateCover.h"
#include "game/home/NewHomeSceneScript.h"
#include "game/home/ScriptForShopBarFortuneWell.h"

namespace game {

REGISTER_COMPONENT(InstantiateCover);

std::optional<std::string> InstantiateCover::GetCoverAddress(int) const { return {}; }
void NewHomeSceneScript::ZapuskChooseHistory() {}
void NewHomeSceneScript::getTextUnderCover() {}
void ScriptForShopBarFortuneWell::showAll() {}
void NewBuyInShopResources::GetBrillianti() {}
void NewBuyInShopResources::SetBalances(int, int) {}

}  // namespace game
