#include "game/wardrobe/engine/HideGarferobShop.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/ui/Graphic.h"
#include "game/wardrobe/engine/Controls.h"

namespace game {
namespace {

constexpr const char* kSlideIn = "Animator/panelMain/PanelGarderob 1";
constexpr const char* kSlideOut = "Animator/panelMain/PanelGarderob";
constexpr engine::Seconds kQuickDownButtonDelay{0.1};
constexpr engine::Seconds kUpButtonDelay{0.7};

void SetVisible(const engine::Ref<engine::Node>& button, bool isVisible) {
  if (!button) return;
  auto group = button->Get<engine::GraphicGroup>();
  if (!group) group = button->Add<engine::GraphicGroup>();
  group->alpha = isVisible ? 1 : 0;
  group->blocksTaps = isVisible;
}

}  // namespace

REGISTER_COMPONENT(HideGarferobShop);

void HideGarferobShop::Describe(engine::Schema<HideGarferobShop>& schema) {
  schema.Field("Hide", &HideGarferobShop::Hide).Required();
  schema.Field("ShowBtnDown", &HideGarferobShop::ShowBtnDown);
  schema.Field("ShowBtnUp", &HideGarferobShop::ShowBtnUp);
  schema.Field("hideGarferobShop", &HideGarferobShop::hideGarferobShop);
  schema.Field("timeShowOmbtnGarderob", &HideGarferobShop::timeShowOmbtnGarderob);
  schema.Handler("showPanel", &HideGarferobShop::showPanel);
  schema.Handler("hidePanel", &HideGarferobShop::hidePanel);
}

void HideGarferobShop::Enter() {
  SetShown(ShowBtnUp, true);
  showPanel();
}

void HideGarferobShop::showPanel() {
  Slide(kSlideIn);
  SetVisible(ShowBtnUp, false);
  startShowBtnDown();
}

void HideGarferobShop::hidePanel() {
  Slide(kSlideOut);
  if (hideGarferobShop) hideGarferobShop->timeShowOmbtnGarderob = kQuickDownButtonDelay;
  startShowBtnUp();
}

void HideGarferobShop::Slide(const char* animation) {
  Hide->SetController(engine::Library().BuiltIn<engine::Animation>(animation));
  Hide->SetEnabled(true);
}

engine::Routine HideGarferobShop::startShowBtnDown() {
  co_await engine::Wait(timeShowOmbtnGarderob);
  SetShown(ShowBtnUp, false);
  SetShown(ShowBtnDown, true);
  SetVisible(ShowBtnDown, true);
}

engine::Routine HideGarferobShop::startShowBtnUp() {
  co_await engine::Wait(kUpButtonDelay);
  SetShown(ShowBtnUp, true);
  SetVisible(ShowBtnUp, true);
}

}  // namespace game
