/*
 * Lists the save slots of a story and switches between them. Init builds one row for each possible
 * slot and hands every row the same callback, which runs OnChangeActiveSlot under the waiting
 * dialog. A switch makes the slot active, records its book and chapter as the chosen story, renews
 * the availability, makes sure the cover is cached and then opens the story page.
 */
#include "game/home/page/slots/ChooseSlotsPanel.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/SceneNames.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/home/ForOpisnayaHistory.h"
#include "game/home/MenuScenes.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/StoryAvailability.h"
#include "game/home/page/slots/StorySlotItem.h"
#include "game/progress/ProgressService.h"
#include "game/ui/dialogs/WaitingDialog.h"
#include "game/ui/widgets/OnClickBinder.h"

namespace game {
namespace {

constexpr const char* kRow = "pfStorySlotItem";

// Ids count from 0, so with 2 available slots the ids 0 and 1 are open and 2 is CLOSED. The limit
// is tested first: an id beyond it is CLOSED even if it is the active one.
StorySlotItemType RowType(int slotId, int activeSlot, int availableSlots) {
  if (slotId >= availableSlots) return StorySlotItemType::CLOSED;
  return slotId == activeSlot ? StorySlotItemType::CHOOSED : StorySlotItemType::NOT_CHOOSED;
}

}  // namespace

REGISTER_COMPONENT(ChooseSlotsPanel);

void ChooseSlotsPanel::Describe(engine::Schema<ChooseSlotsPanel>& schema) {
  schema.Field("title", &ChooseSlotsPanel::_title).Required();
  schema.Field("container", &ChooseSlotsPanel::_container).Required();
  schema.Field("descriptionStory", &ChooseSlotsPanel::_descriptionStory).Required();
}

void ChooseSlotsPanel::OnCreate() { OnClickBinder::Bind(*this, {{"CloseButton", &ChooseSlotsPanel::Close}}); }

void ChooseSlotsPanel::Close() { GetNode().Destroy(); }

engine::Task<> ChooseSlotsPanel::Init(int storyId, engine::Ref<engine::Node> slotsPanelContainer) {
  _storyId = storyId;
  _title->SetKey("chooseSlotsPanelTitle");
  const int activeSlot = _progressService->GetStoryDataInfo(storyId).ActiveSlot;
  const auto onSwitch = [panel = engine::Ref(this)](int slotId) {
    panel->_waitingDialog->During(panel->OnChangeActiveSlot(slotId));
  };
  for (int slotId = 0; slotId < _progressService->MaxSlotCount; ++slotId) {
    // Awaited one by one, so the rows enter the container in slot order.
    const auto row = co_await _assetProvider->Instantiate(kRow, _container);
    // The name counts from 1, so slot id 0 becomes Slot1.
    row->SetName("Slot" + std::to_string(slotId + 1));
    row->Get<StorySlotItem>()->Init(RowType(slotId, activeSlot, _progressService->AvailableSlotCount),
                                    _progressService->GetSlot(storyId, slotId), onSwitch, slotsPanelContainer);
  }
}

engine::Task<> ChooseSlotsPanel::OnChangeActiveSlot(int slotId) {
  auto& shared = engine::Get<NameSpaceMain>();
  // Written first, because the steps below are to work on the newly chosen slot and not on the
  // previous one.
  _progressService->GetStoryDataInfo(_storyId).ActiveSlot = slotId;

  const Slot& slot = _progressService->GetCurrentSlot(_storyId);
  const Lang lang = _l10nService->CurrentLang();
  RecordChosenStory(*_descriptionStory, _storyId, slot.Book, slot.Chapter, lang);
  // Availability is worked out from the progress, so it has to be renewed after the slot has
  // changed; the story page reads it from NameSpaceMain.
  shared.SetAvailability(_storyId, AvailabilityOf(*_progressService, *_descriptionStory, _storyId, lang));

  // The story page is opened only once the cover is in the cache.
  if (!co_await CacheCover(shared.coverNow)) co_return;
  shared.JsonAction = JsonAction::NotUpdate;
  co_await OpenMenuSceneOrOfferRetry(scenes::kStoryPage);
}

// Returns true when the cover is cached, be it from before or loaded now, and false when it cannot
// be loaded. The address is taken by value, so a change to coverNow during the load does not
// affect it.
engine::Task<bool> ChooseSlotsPanel::CacheCover(std::string address) {
  if (engine::Get<NameSpaceMain>().HasCachedCover(_storyId, address)) co_return true;
  const auto cover = co_await _assetProvider->Load<engine::Template>(address);
  if (!cover) {
    engine::LogError("ERROR Cover Load: {}", address);
    co_return false;
  }
  engine::Get<NameSpaceMain>().SetCachedCover(_storyId, cover);
  co_return true;
}

}  // namespace game
