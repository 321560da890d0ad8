/*
 * Shows one story's cover, progress, stat plates and earned achievements, and changes story when
 * another is chosen. SetUp and LoadAchievement both make sure the story's slot is loaded through
 * FetchSlot, then hand over to Display. Display stores the new number in numHistoryNow before it
 * starts CreateStatPlates and ShowAchievements, because these and their helpers read that field
 * instead of taking a story. When a slot or the plates cannot be loaded, OfferRetry gets a
 * callback that runs the failed step again.
 */
#include "game/home/collections/NewOpenAchievementInMainMenu.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/home/CoverCache.h"
#include "game/home/MenuFades.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/page/StoryStats.h"
#include "game/progress/ProgressService.h"
#include "game/ui/dialogs/WaitingDialog.h"

namespace game {
namespace {

using Self = NewOpenAchievementInMainMenu;

// Shrinks the copied cover to about a fifth of its size in width and height; the z of 0 flattens
// it.
constexpr engine::Vec3 kCoverScale{0.197f, 0.197f, 0};
constexpr auto kDetailFade = 0.4s;

// The slot's book is the one being read, so it is not counted as finished: a slot in book 3
// reports 2. A completed story takes a message of its own without a number, as subtracting one
// would leave out its last book.
std::string BooksFinished(const Slot& slot, const IL10nService& l10n) {
  if (slot.StoryStatus == StoryStatus::COMPLETED) return l10n.Message("BooksFinished1");
  return l10n.Message("BooksFinished2") + std::to_string(slot.Book - 1) + l10n.Message("BooksFinished3");
}

void Write(engine::Text& label, const std::string& text, engine::Color color, engine::Typeface font) {
  label.SetText(text);
  label.color = color;
  label.font = font;
}

}  // namespace

REGISTER_COMPONENT(NewOpenAchievementInMainMenu);

void TextForAllAchievement::Describe(engine::Schema<TextForAllAchievement>& schema) {
  schema.Field("nameSprite", &TextForAllAchievement::nameSprite).Required();
  schema.Field("name", &TextForAllAchievement::textNameForAvhievementLang).Required();
  schema.Field("description", &TextForAllAchievement::textForAvhievementLang).Required();
}

void AllAchievement::Describe(engine::Schema<AllAchievement>& schema) {
  schema.Field("achievements", &AllAchievement::textForAllAchievement);
  schema.Field("nameColor", &AllAchievement::colorNameText);
  schema.Field("textColor", &AllAchievement::colorText);
  schema.Field("nameFont", &AllAchievement::fontForNameTextAvhievement);
  schema.Field("textFont", &AllAchievement::fontForTextAvhievement);
  schema.Field("iconLabel", &AllAchievement::AchievementLables).Required();
}

void AchievementSlot::Describe(engine::Schema<AchievementSlot>& schema) {
  schema.Field("node", &AchievementSlot::GoAchievement).Required();
  schema.Field("icon", &AchievementSlot::iconAchievement).Required();
  schema.Field("name", &AchievementSlot::GoNameTextAchievement).Required();
  schema.Field("description", &AchievementSlot::GoTextAchievement).Required();
}

// The chooser, the dimming and the two panel controllers are described by the base class and come
// in through Extends.
void Self::Describe(engine::Schema<Self>& schema) {
  schema.Extends<StoryCollectionScreen>();
  schema.Field("allAchievement", &Self::allAchievement).Required();
  schema.Field("slots", &Self::_slots).Required();
  schema.Field("noneEarnedNote", &Self::_noneEarnedNote).Required();
  // This list and the sprites below are indexed by the numeric value of the story's availability,
  // so both must keep that order and have an entry for each state.
  schema.Field("textAvailables", &Self::textAvailables).Required().StringKey();
  schema.Field("spriteForEndOpenContHistory", &Self::spriteForEndOpenContHistory).Required();
  schema.Field("nameHistory", &Self::nameHistory).Required();
  schema.Field("howManyBookEnd", &Self::howManyBookEnd).Required();
  schema.Field("imageEndOpenContHistory", &Self::imageEndOpenContHistory).Required();
  schema.Field("textGoAvailables", &Self::textGoAvailables).Required();
  schema.Field("parentForInstantiate", &Self::parentForInstantiate).Required();
  schema.Field("ParentForStoryStat", &Self::ParentForStoryStat).Required();
  schema.Field("animatorPanelAchievement", &Self::animatorPanelAchievement).Required();
  schema.Field("PanelstatForHistory", &Self::PanelstatForHistory).Required();
  schema.Handler("OpenePanelAchievementOnBtnShow", &Self::OpenePanelAchievementOnBtnShow);
  schema.Handler("closePanelAchievement", &Self::closePanelAchievement);
}

// The bar has to be placed first, since the retry offer and the bottom bar are reached through it.
engine::Task<> Self::SetUp() {
  PlaceBar();
  _waitingDialog->Show();
  const bool hasSlot = co_await FetchSlot(numHistoryNow);
  // Hidden before the check for destruction, so that leaving the screen during the fetch does not
  // leave the dialog open.
  _waitingDialog->Hide();
  if (IsDestroyed()) co_return;

  // The tick and the header are set whether or not the fetch succeeded, so the screen behind a
  // retry offer already names its story.
  TickShownStory();
  ShowHeader();
  if (hasSlot) {
    Display(numHistoryNow);
  } else {
    OfferRetry([this] { LoadAchievement(numHistoryNow); });
  }
}

// Only a slot whose progress is still empty is requested; otherwise this finishes without a load.
// Standard exceptions from the lookup or the load are logged and turned into false, so callers
// need no handler of their own.
engine::Task<bool> Self::FetchSlot(int story) {
  try {
    const Slot& slot = _progressService->GetCurrentSlot(story);
    if (slot.IsProgressEmpty()) co_await _progressService->LoadSlot(story, slot.SlotId);
    co_return true;
  } catch (const std::exception& failure) {
    engine::LogError("The slot of story {} could not be fetched: {}", story, failure.what());
    co_return false;
  }
}

// The chooser stays locked from here until Display or the failure path unlocks it, so a second
// choice cannot start meanwhile. The achievements panel is played out only if the story really
// changes; closing the chooser passes the current number and leaves the panel alone.
engine::Routine Self::LoadAchievement(int numHistory) {
  SetChooserLocked(true);
  if (numHistory != numHistoryNow) PlayAtSpeed(animatorPanelAchievement, hidePanel);
  if (co_await FetchSlot(numHistory)) co_return co_await Display(numHistory);

  // On failure numHistoryNow still holds the previous story, so its panel is brought back. The
  // retry keeps the requested number by value and asks for that story again.
  panelChooseHistory->SetActive(false);
  SetChooserLocked(false);
  PlayAtSpeed(animatorPanelAchievement, showPanel);
  OfferRetry([this, numHistory] { LoadAchievement(numHistory); });
}

engine::Routine Self::Display(int story) {
  // The first display counts as new even though numHistoryNow already equals the story, or nothing
  // would be filled in at the start. The exchange is on the left of the || so that it runs on each
  // call: story 1 is new the first time, and after that only a different number is.
  const bool isNewStory = !std::exchange(_inited, true) || story != numHistoryNow;
  co_await engine::Wait(kStep);
  if (isNewStory) {
    // Must come before the calls below, which all work on numHistoryNow.
    numHistoryNow = story;
    TickShownStory();
    Restart(CreateStatPlates());
    Restart(ShowAchievements());
  } else {
    // Nothing is reloaded for the same story. Only the bottom bar, hidden when the chooser opened,
    // has to return; for a new story ShowAchievements brings it back at its end.
    ShowBottomBar();
  }
  PlayAtSpeed(panelChooseHistory, hidePanel);
  ShowHeader();

  // The chooser gets this pause to play its hiding animation before it is switched off and
  // unlocked.
  co_await engine::Wait(kStep);
  panelChooseHistory->SetActive(false);
  SetChooserLocked(false);
}

engine::Routine Self::CreateStatPlates() {
  // The previous story's plates go before the load starts, so they are not seen under the new
  // story's name while it runs or if it fails.
  ParentForStoryStat->DestroyChildren();
  const auto plates = co_await _assetProvider->Load<engine::Template>(StatPlatesAddress(numHistoryNow));
  if (!plates) {
    engine::LogError("The stat plates of story {} cannot be loaded", numHistoryNow);
    // Repeats the plates alone; the achievements are loaded by a separate routine and are not
    // affected.
    co_return OfferRetry([this] { Restart(CreateStatPlates()); });
  }
  _assetProvider->Instantiate(plates, ParentForStoryStat);
}

// Turns all the places off first, then FillSlot turns on those that are earned, so what the
// previous story showed cannot remain. The dimming covers the screen while the icons load and is
// lifted one step after the panel starts to appear.
engine::Routine Self::ShowAchievements() {
  for (const AchievementSlot& slot : _slots) slot.GoAchievement->SetActive(false);
  ShowDimming();
  const bool hasAny = std::ranges::count(Earned(), 1) > 0;
  _noneEarnedNote->SetActive(!hasAny);

  std::vector<std::shared_ptr<engine::Sprite>> icons;
  // With nothing earned the icons are not loaded, and the loop below finds nothing to fill.
  if (hasAny) {
    const auto load = engine::Library().LoadAll<engine::Sprite>(allAchievement.at(numHistoryNow).AchievementLables);
    // The load is handed to the shared holder before it is awaited, so it can be reached there
    // while it is still running.
    RemoteAssetHolder::Find()->GroupSpriteIcoForAchievementInMainMenu = load;
    icons = co_await load;
  }
  // Achievement numbers start at 1 and index the list directly, so entry 0 is passed over. An
  // entry of 1 means earned.
  for (int number = 1; number < std::ssize(Earned()); ++number) {
    if (Earned()[number] == 1) FillSlot(number, icons);
  }
  PlayAtSpeed(animatorPanelAchievement, showPanel);

  co_await engine::Wait(kStep);
  HideDimming();
  ShowBottomBar();
}

void Self::FillSlot(int number, const std::vector<std::shared_ptr<engine::Sprite>>& icons) const {
  const AllAchievement& story = allAchievement.at(numHistoryNow);
  // The texts are indexed by the number itself, but the places by the number less one, hence the
  // two different comparisons. With 10 places, number 10 uses _slots[9] and 11 is refused; with 10
  // texts, 9 is the highest number that has one. A refused number is logged and its place stays
  // hidden.
  if (number >= std::ssize(story.textForAllAchievement) || number > std::ssize(_slots)) {
    return engine::LogWarning("Story {} has no achievement {}", numHistoryNow, number);
  }
  const TextForAllAchievement& texts = story.textForAllAchievement[number];
  const AchievementSlot& slot = _slots[number - 1];
  // Icons are matched by sprite name, so the order in which they were loaded does not matter.
  const auto icon = std::ranges::find(icons, texts.nameSprite, [](const auto& sprite) { return sprite->Name(); });
  if (icon != icons.end()) slot.iconAchievement->sprite = *icon;
  Write(*slot.GoNameTextAchievement, _l10nService->Pick(texts.textNameForAvhievementLang), story.colorNameText,
        story.fontForNameTextAvhievement);
  Write(*slot.GoTextAchievement, _l10nService->Pick(texts.textForAvhievementLang), story.colorText,
        story.fontForTextAvhievement);
  slot.GoAchievement->SetActive(true);
}

void Self::ShowHeader() const {
  const NameSpaceMain& menus = engine::Get<NameSpaceMain>();
  nameHistory->SetText(TitleOf(numHistoryNow));
  howManyBookEnd->SetText(BooksFinished(_progressService->GetCurrentSlot(numHistoryNow), *_l10nService));

  // The availability serves as an index into both lists; at() throws if either is too short for
  // it.
  const auto state = static_cast<size_t>(menus.historyAvailable.at(numHistoryNow));
  imageEndOpenContHistory->sprite = spriteForEndOpenContHistory.at(state);
  textGoAvailables->SetKey(textAvailables.at(state));

  // The old cover is removed even when the new one is not in the cache; the holder then stays
  // empty.
  parentForInstantiate->DestroyChildren();
  if (const auto cover = menus.CachedCover(numHistoryNow)) {
    const NodeRef copy = engine::Instantiate(cover, parentForInstantiate);
    copy->SetScale(kCoverScale);
    CropToHolder(*copy, *parentForInstantiate);
  }
}

const std::vector<int>& Self::Earned() const {
  return _progressService->GetStoryDataInfo(numHistoryNow).Data->Achievements;
}

// Switches to drawing by camera before a panel appears. Every panel is set on each call, so at
// most one is on, and a story without a panel turns them all off.
void Self::OpenePanelAchievement(int numPanel) const {
  DrawThroughCamera(true);
  for (const auto& [story, panel] : PanelstatForHistory) panel->SetActive(story == numPanel);
}

engine::Routine Self::closePanelAchievement() {
  // The canvases stay with the camera for 0.4 seconds after the close and only then return to
  // overlay. The panels' own active flags are not touched here.
  co_await engine::Wait(kDetailFade);
  DrawThroughCamera(false);
}

}  // namespace game
