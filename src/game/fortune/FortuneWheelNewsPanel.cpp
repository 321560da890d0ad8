/*
 * Fills in the announcement's two texts and, on a click of its button, closes the panel and has
 * the menu bar's opener create the wheel's screen.
 */
#include "game/fortune/FortuneWheelNewsPanel.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/fortune/OpenFortuneWheelNew.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/ui/widgets/OnClickBinder.h"

namespace game {

REGISTER_COMPONENT(FortuneWheelNewsPanel);

void FortuneWheelNewsPanel::OnCreate() {
  OnClickBinder::Bind(*this, {{"PlayButton", &FortuneWheelNewsPanel::OnPlayButtonClick}});
  UpdateUI();
}

void FortuneWheelNewsPanel::UpdateUI() const {
  GetNode().FindDescendant("InfoSlotsNews1")->Get<engine::Text>()->SetKey("fortuneWheelNewsDescription1");
  GetNode().FindDescendant("PlayButtonText")->Get<engine::Text>()->SetKey("fortuneWheelNewsPlay");
}

void FortuneWheelNewsPanel::OnPlayButtonClick() {
  GetNode().Destroy();
  // The bar is looked up at the click; when none is live, the click only closes the panel.
  if (const auto bar = ScriptForShopBarFortuneWell::Live())
    bar->GetNode().Get<OpenFortuneWheelNew>()->CreateCanvasFortune();
}

void FortuneWheelNewsPanel::OnDestroy() {
  // A panel without a callback is allowed, but calling an empty std::function would throw.
  if (_onClose) _onClose();
}

}  // namespace game
