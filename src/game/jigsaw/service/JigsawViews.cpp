/*
 * Runs three short-lived views: the panel around a finished picture, the reward alert and a
 * particle effect that removes itself. The panel and the alert each keep one callback, set by Show
 * or Init, run it at most once for each time it is set, and then destroy their node. The effect
 * takes no callback and watches its particles instead.
 */
#include "game/jigsaw/service/JigsawViews.h"

#include "engine/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/jigsaw/service/JigsawService.h"

namespace game {

REGISTER_COMPONENT(JigsawResultPanel);
REGISTER_COMPONENT(JigsawRewardAlert);
REGISTER_COMPONENT(FXAutoDestroy);

void JigsawResultPanel::Describe(engine::Schema<JigsawResultPanel>& schema) {
  schema.Field("Container", &JigsawResultPanel::_container).Required();
  schema.Field("onCloseButton", &JigsawResultPanel::_onCloseButton).Required();
  schema.Handler("Hide", &JigsawResultPanel::Hide);
}

void JigsawResultPanel::OnCreate() {
  _onCloseButton->onClick.Add(*this, [this] { Hide(); });
}

void JigsawResultPanel::Show(std::function<void()> onClose) {
  _onClose = std::move(onClose);
  GetNode().SetActive(true);
}

// The callback is taken out before it runs, so a second Hide, even one made from within it, finds
// nothing to call. An empty callback is skipped and the panel still goes.
void JigsawResultPanel::Hide() {
  if (const auto onClose = std::exchange(_onClose, nullptr)) onClose();
  GetNode().Destroy();
}

void JigsawRewardAlert::Describe(engine::Schema<JigsawRewardAlert>& schema) {
  schema.Field("title", &JigsawRewardAlert::_title).Required();
  schema.Field("description", &JigsawRewardAlert::_description).Required();
  schema.Field("buttonText", &JigsawRewardAlert::_buttonText).Required();
  schema.Field("rewardButton", &JigsawRewardAlert::_rewardButton).Required();
}

void JigsawRewardAlert::OnCreate() {
  _rewardButton->onClick.Add(*this, [this] { OnClick(); });
}

void JigsawRewardAlert::Init(const std::string& title, const std::string& description, std::function<void()> onClick) {
  _title->SetText(title);
  _description->SetText(description);
  // The button's label comes from the localization table, while the caller supplies the other two
  // texts already worded.
  _buttonText->SetText(_l10NService->TableMessage(JigsawService::LOCALIZATION_TABLE_NAME, "take"));
  _onClick = std::move(onClick);
}

void JigsawRewardAlert::OnClick() {
  // A second tap in the frame before the alert goes must not pay twice.
  if (GetNode().IsDoomed()) return;
  // Emptied before the call, so the reward is not paid again if the callback leads back here.
  if (const auto onClick = std::exchange(_onClick, nullptr)) onClick();
  GetNode().Destroy();
}

void FXAutoDestroy::Describe(engine::Schema<FXAutoDestroy>& schema) { schema.Field("mainFX", &FXAutoDestroy::_mainFX); }

void FXAutoDestroy::OnStart() {
  // With no effect to watch there would be nothing to wait for, so the node goes at once.
  if (!_mainFX) return GetNode().Destroy();
  WaitUntilPlayed();
}

// Counts particles in every emitter at or below the main one, so a child that outlasts its parent
// keeps the effect alive.
bool FXAutoDestroy::IsAlive() const {
  for (const auto& emitter : _mainFX->GetNode().GetAllInTree<engine::ParticleEmitter>()) {
    if (emitter->Count() > 0) return true;
  }
  return false;
}

engine::Routine FXAutoDestroy::WaitUntilPlayed() {
  // The first check comes at start, when a burst has just been sent out.
  while (_mainFX && IsAlive()) co_await engine::NextFrame();
  GetNode().Destroy();
}

}  // namespace game
