#include "game/home/homescreen/OpenTwoColumnHisPanel.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"

namespace game {

using Self = OpenTwoColumnHisPanel;

namespace {
constexpr float kPutAwayBelow = -1600;
constexpr float kArrivalDistance = 0.1f;
}  // namespace

REGISTER_COMPONENT(OpenTwoColumnHisPanel);

void Self::Describe(engine::Schema<Self>& schema) {
  schema.Field("allPanels", &Self::allPanels);
  schema.Field("continueValue", &Self::continueValue);
  schema.Field("endedValue", &Self::endedValue);
  schema.Field("openPanelAnim", &Self::openPanelAnim).Required();
  schema.Field("endAnimation", &Self::endAnimation);
  schema.Field("MainPanel", &Self::MainPanel).Required();
  schema.Field("scrollRect", &Self::scrollRect).Required();
  schema.Field("hidePosition", &Self::hidePosition);
  schema.Field("speed", &Self::speed);
  schema.Handler("OpenPanelContinue", &Self::OpenPanelContinue);
  schema.Handler("OpenPanelAll", &Self::OpenPanelAll);
  schema.Handler("OpenPanelEnded", &Self::OpenPanelEnded);
  schema.Handler("DisableAllPanel", &Self::DisableAllPanel);
  schema.Handler("DisableAnimator", &Self::DisableAnimator);
}

void Self::Open(const std::vector<int>& flags) {
  DisableAllPanel();
  for (size_t index = 0; index < allPanels.size(); ++index) allPanels[index]->SetActive(flags.at(index) == 1);
  openPanelAnim->SetEnabled(true);
  openPanelAnim->Replay();
}

void Self::DisableAllPanel() {
  for (const auto& entry : allPanels) entry->SetActive(false);
  SetSlidingAway(false);
}

void Self::DisableAnimator() {
  endAnimation = false;
  openPanelAnim->SetEnabled(false);
}

void Self::SetSlidingAway(bool isSliding) {
  downMainPanel = isSliding;
  scrollRect->SetEnabled(!isSliding);
}

void Self::OnFrame() {
  if (engine::Get<engine::Input>().WasReleased() && MainPanel->LocalPosition().y < kPutAwayBelow) SetSlidingAway(true);
  if (downMainPanel) {
    const engine::Vec2 next = engine::Lerp(MainPanel->LocalPosition(), hidePosition, speed * engine::DeltaTime());
    MainPanel->SetLocalPosition({next, 0});
  }
  if (glm::distance(MainPanel->LocalPosition(), hidePosition) < kArrivalDistance) SetSlidingAway(false);
  if (endAnimation) DisableAnimator();
}

}  // namespace game
