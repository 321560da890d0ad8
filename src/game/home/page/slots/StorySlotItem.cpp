/*
 * Draws one slot row in one of three states and turns its buttons into requests to the progress
 * service. Init stores the ids and the callback, then UpdateUI sets the state that later decides
 * what a press may do. Switching and resetting pass through a confirming dialog, renaming through
 * a window of its own, and each request runs under the waiting dialog. After a switch the row does
 * not mark itself as chosen: it reports its id through the callback, and UpdateUI has to be called
 * from outside.
 */
#include "game/home/page/slots/StorySlotItem.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/home/page/slots/EditSlotNamePanel.h"
#include "game/progress/ProgressService.h"
#include "game/ui/dialogs/DialogService.h"
#include "game/ui/dialogs/WaitingDialog.h"
#include "game/ui/widgets/OnClickBinder.h"

namespace game {
namespace {
constexpr const char* kRenameWindow = "pfEditSlotNamePanel";
}

REGISTER_COMPONENT(StorySlotItem);

void StorySlotItem::Describe(engine::Schema<StorySlotItem>& schema) {
  schema.Field("openedSlot", &StorySlotItem::_openedSlot).Required();
  schema.Field("closedSlot", &StorySlotItem::_closedSlot).Required();
  schema.Field("openedSlotName", &StorySlotItem::_openedSlotName).Required();
  schema.Field("closedSlotName", &StorySlotItem::_closedSlotName).Required();
  schema.Field("buttonImage", &StorySlotItem::_buttonImage).Required();
  schema.Field("selectedSprite", &StorySlotItem::_selectedSprite).Required();
  schema.Field("unselectedSprite", &StorySlotItem::_unselectedSprite).Required();
}

void StorySlotItem::OnCreate() {
  OnClickBinder::Bind(*this, {{"ButtonChooseSlot", &StorySlotItem::AskToSwitch},
                              {"EditNameButton", &StorySlotItem::AskForName},
                              {"ResetProgressButton", &StorySlotItem::AskToReset}});
}

void StorySlotItem::Init(StorySlotItemType itemType, const Slot& slot, std::function<void(int)> onChangeSlot,
                         engine::Ref<engine::Node> slotsPanelContainer) {
  _storyId = slot.StoryId;
  _slotId = slot.SlotId;
  _onChangeSlot = std::move(onChangeSlot);
  _slotsPanelContainer = std::move(slotsPanelContainer);

  std::string name = slot.Name.value_or("");
  // A missing name and an empty one both fall back to the default label, numbered from 1: slot 2
  // without a name gets the message text followed by "3".
  if (name.empty()) name = _l10nService->Message("defaultSlotName") + std::to_string(_slotId + 1);
  _openedSlotName->SetText(name);
  _closedSlotName->SetText(name);
  UpdateUI(itemType);
}

void StorySlotItem::UpdateUI(StorySlotItemType itemType) {
  // Kept because AskToSwitch and AskToReset go by it when they are pressed.
  _itemType = itemType;
  _closedSlot->SetActive(itemType == StorySlotItemType::CLOSED);
  _openedSlot->SetActive(itemType != StorySlotItemType::CLOSED);
  _buttonImage->sprite = itemType == StorySlotItemType::CHOOSED ? _selectedSprite : _unselectedSprite;
}

// Looks the slot up anew at each call, so no reference is held across a wait. Rename writes
// through the returned reference, not into a copy.
Slot& StorySlotItem::HeldSlot() const { return _progressService->GetSlot(_storyId, _slotId); }

void StorySlotItem::AskToSwitch() {
  // A closed slot cannot be switched to and the chosen one is active already, so both presses end
  // here.
  if (_itemType != StorySlotItemType::NOT_CHOOSED) return;
  _dialogService->ShowDialog(
      _l10nService->Message("switchSlotTitle"), _l10nService->Message("switchSlotDescription"),
      _l10nService->Message("switchSlotConfirm"), _l10nService->Message("switchSlotCancel"),
      [row = engine::Ref(this)] { row->Switch(); }, {}, /*showClose=*/false);
}

engine::Task<> StorySlotItem::Switch() {
  if (co_await _waitingDialog->During(_progressService->ChangeActiveSlot(_storyId, _slotId))) {
    // Called after the server has agreed; a refusal is logged and the listener hears nothing.
    _onChangeSlot(_slotId);
  } else {
    engine::LogError("The server refused to switch story {} to slot {}", _storyId, _slotId);
  }
}

engine::Task<> StorySlotItem::AskForName() {
  const auto window = co_await _assetProvider->Instantiate(kRenameWindow, _slotsPanelContainer);
  // Passes the stored name and not the label on the row, so a slot that shows the default label
  // opens with an empty field.
  window->Get<EditSlotNamePanel>()->Init(HeldSlot().Name.value_or(""),
                                         [row = engine::Ref(this)](std::string name) { row->Rename(std::move(name)); });
}

engine::Task<> StorySlotItem::Rename(std::string name) {
  if (!co_await _waitingDialog->During(_progressService->ChangeSlotName(_storyId, _slotId, name))) {
    engine::LogError("The server refused to rename slot {} of story {}", _slotId, _storyId);
    co_return;
  }
  // The stored name and the label change together, once the server has agreed. The parameter is
  // taken by value, so it is still alive after the wait above.
  HeldSlot().Name = name;
  _openedSlotName->SetText(name);
}

void StorySlotItem::AskToReset() {
  if (_itemType == StorySlotItemType::CLOSED) return;
  // The active slot cannot be reset, so its press ends in an alert and no question is asked.
  if (_itemType == StorySlotItemType::CHOOSED) {
    _dialogService->ShowAlert(_l10nService->Message("cannotRenameSlotTitle"),
                              _l10nService->Message("cannotRenameSlotDescription"));
    return;
  }
  _dialogService->ShowDialog(
      _l10nService->Message("resetSlotProgressDialogTitle"),
      _l10nService->Message("resetSlotProgressDialogDescription", {{"slotId", std::to_string(_slotId + 1)}}),
      _l10nService->Message("resetSlotProgressDialogConfirm"), _l10nService->Message("resetSlotProgressDialogReject"),
      [row = engine::Ref(this)] { row->Reset(); }, {}, /*showClose=*/false);
}

engine::Task<> StorySlotItem::Reset() {
  // Reached from the dialog of AskToReset, so for a slot that was neither closed nor chosen when
  // the player pressed. The row's labels stay as they are.
  co_await _waitingDialog->During(_progressService->ResetSlot(_storyId, _slotId));
}

}  // namespace game
