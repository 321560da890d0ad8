/*
 * Shows the active slot's number and, on a click, builds the slot panel under the waiting dialog;
 * the story is the one that was current when the button was created, and both the number and the
 * panel go by that id.
 */
#include "game/home/page/slots/OpenSlotsButton.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/page/slots/ChooseSlotsPanel.h"
#include "game/progress/ProgressService.h"
#include "game/ui/dialogs/WaitingDialog.h"
#include "game/ui/widgets/OnClickBinder.h"

namespace game {
namespace {
constexpr const char* kPanel = "pfChooseSlotsPanel";
}

REGISTER_COMPONENT(OpenSlotsButton);

void OpenSlotsButton::Describe(engine::Schema<OpenSlotsButton>& schema) {
  schema.Field("slotIndex", &OpenSlotsButton::_slotIndex).Required();
  schema.Field("slotsPanelContainer", &OpenSlotsButton::_slotsPanelContainer).Required();
}

void OpenSlotsButton::OnCreate() {
  OnClickBinder::Bind(*this, {{"", &OpenSlotsButton::OnClick}});
  _storyId = engine::Get<NameSpaceMain>().numHistoryNow;
  // Slots are counted from 0 but shown from 1: active slot 0 reads "1".
  _slotIndex->SetText(std::to_string(_progressService->GetStoryDataInfo(_storyId).ActiveSlot + 1));
}

// The waiting dialog spans all of OpenPanel, both the loading of the panel and the making of its
// rows.
void OpenSlotsButton::OnClick() { _waitingDialog->During(OpenPanel()); }

engine::Task<> OpenSlotsButton::OpenPanel() {
  const auto panel = co_await _assetProvider->Instantiate(kPanel, _slotsPanelContainer);
  co_await panel->Get<ChooseSlotsPanel>()->Init(_storyId, _slotsPanelContainer);
}

}  // namespace game
