/*
 * Leads the player out of a finished chapter, either back to the story page (NextSeria) or on to
 * the next chapter (ProdolzhitIstoriu). Both ask the server first, show the saving panel, store
 * the progress, load the cover and open a scene; a failure goes to FailLeaving, which restores the
 * end screen and offers the same way again. The flag _isLeavingEndScreen keeps the two from
 * overlapping, and spisatKey remembers that a key has already been taken, so a retry does not take
 * another. OnFocus saves the hero when the game loses focus.
 */
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/core/IL10nService.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/core/SceneNames.h"
#include "game/core/notifications/NotificationManager.h"
#include "game/economy/KeyRefillTimer.h"
#include "game/home/ForOpisnayaHistory.h"
#include "game/home/MenuScenes.h"
#include "game/home/StoryAvailability.h"
#include "game/progress/ProgressService.h"
#include "game/progress/SaveLoadService.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/EndingRules.h"
#include "game/story/controller/MessageContructor.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/ShopResourcesConstructor.h"
#include "game/story/controller/StoryKeys.h"
#include "game/story/scene/HistoryScript.h"
#include "game/story/tap/CreateContentConstructor.h"

namespace game {
namespace {

using engine::Prefs;

constexpr int kCheckPointAfterKey = 3;
constexpr int kCheckPointBeforeLoading = 4;

// Called with true on the way out and with false by FailLeaving. Only the blur, the canvas mode
// and the panel's visibility follow the argument; the layers and the sorting order are set both
// times.
void ShowSavingOverEndScreen(MyInk& myInk, bool shown) {
  myInk.SetBlurredView(shown);
  myInk.PanelExit->Get<engine::Canvas>()->SetMode(shown ? engine::CanvasMode::Camera : engine::CanvasMode::Overlay);
  auto& layers = myInk.CreateContentConstructor->SceneEffectsConstructor.PostProcessingEffectConstructor;
  layers.NewLayerFonKonecinObject();
  layers.NewLayerCanvasConecinObject();
  myInk.PanelSohranenie->Get<engine::Canvas>()->sortingOrder = CanvasOrder::kSavingPanelOnLeaving;
  myInk.PanelSohranenie->SetActive(shown);
}

}  // namespace

void InventoryScrypt::DescribeChapterEnd(engine::Schema<InventoryScrypt>& schema) {
  schema.Field("opisnayaHistory", &InventoryScrypt::opisnayaHistory).Required();
  schema.Handler("NextSeria", &InventoryScrypt::NextSeria);
  schema.Handler("ProdolzhitIstoriu", &InventoryScrypt::ProdolzhitIstoriu);
  schema.Handler("StartPromezhutochnayaScena", &InventoryScrypt::StartPromezhutochnayaScena);
  schema.Handler("deliteAll", &InventoryScrypt::deliteAll);
}

// ---- Back to the story page

engine::Routine InventoryScrypt::NextSeria() {
  // Shared with ProdolzhitIstoriu, so pressing one button blocks the other as well. After a
  // success it stays set, since another scene is taking over.
  if (std::exchange(_isLeavingEndScreen, true)) co_return;
  if (!co_await Story().ServerAnswers()) co_return FailLeaving([this] { NextSeria(); });
  ZapuskMainMenu();
  if (!co_await loadLocation()) FailLeaving([this] { NextSeria(); });
}

void InventoryScrypt::ZapuskMainMenu() {
  MyInk& myInk = Story();
  ShowSavingOverEndScreen(myInk, true);
  myInk.CloseChapter();
  // Set only if the player tried to go on, paid a key and then chose the story page. ReturnKey
  // clears it, so a retry of NextSeria does not give the key back twice.
  if (spisatKey) ReturnKey();
  Prefs().SetString(pref::OutfitAtChapterStart(myInk.LVL), DressNow);
  Prefs().SetInt(pref::kChapterEndAdvert, 0);
  Prefs().Save();
  myInk.CurrentSlot().Progress->ChapterStatus = ChapterStatus::CLOSED;
  myInk.SaveFilejson();
}

engine::Task<bool> InventoryScrypt::loadLocation() {
  MyInk& myInk = Story();
  auto& shared = engine::Get<NameSpaceMain>();
  SaveStoryData();
  const bool isReleased = NextChapterIsReleased();
  shared.SetAvailability(myInk.LVL, isReleased ? Availability::Playable : Availability::NotReleased);
  if (isReleased) shared.isDostupno = true;
  // Comes after the release check on purpose: for a completed story, Completed replaces the
  // Playable or NotReleased set above.
  if (myInk.CurrentSlot().StoryStatus == StoryStatus::COMPLETED) {
    shared.SetAvailability(myInk.LVL, Availability::Completed);
    shared.isEndHistory = true;
  }

  co_await engine::NextFrame();
  if (!co_await LoadCover("RAVNO", "Ne RAVNO")) co_return false;
  // Done only once the cover is there, because a failed load returns the player to the end screen.
  myInk.shopResourcesConstructor->ExitToMainMenu();
  shared.JsonAction = JsonAction::NotUpdate;
  co_return co_await OpenMenuScene(scenes::kStoryPage);
}

// ---- On to the next chapter

engine::Routine InventoryScrypt::ProdolzhitIstoriu() {
  if (std::exchange(_isLeavingEndScreen, true)) co_return;
  const auto again = [this] { ProdolzhitIstoriu(); };
  ServerClock clock;
  // The clock is fetched only if the server has answered. Its time is needed later to work out
  // when the next key is due.
  if (!co_await Story().ServerAnswers() || !co_await clock.Fetch("Error: ")) co_return FailLeaving(again);
  if (!MayOpenNextChapter()) {
    // The saving panel is not up yet, so clearing the flag is enough to let the player press
    // again.
    _isLeavingEndScreen = false;
    co_return;
  }
  ZapuskProdolzhitIstoriu(clock.Now());
  if (!co_await GoToScene2()) FailLeaving(again);
}

/// Tells the player why not.
bool InventoryScrypt::MayOpenNextChapter() const {
  if (!NextChapterIsReleased()) {
    Story().messageContructor->ChapterNotAvailable();
    return false;
  }
  // With one key left, SpendKey makes it 0. If loading then fails, the retry arrives here with 0
  // keys but spisatKey true, and is let through without paying again.
  if (!spisatKey && Story().keys < 1) {
    Story().messageContructor->NotEnoughKeys();
    return false;
  }
  return true;
}

bool InventoryScrypt::NextChapterIsReleased() const {
  const ChapterPosition next = Story().ScriptPosition();
  const auto& descriptors = _progressService->StoryDescriptors;
  const auto found = descriptors.find(next.story);
  // A story without a descriptor is passed on as a null pointer, so IsReleased must accept null.
  return IsReleased(found == descriptors.end() ? nullptr : &found->second, next.book, next.chapter, Language());
}

void InventoryScrypt::ZapuskProdolzhitIstoriu(ServerTime serverNow) {
  MyInk& myInk = Story();
  ShowSavingOverEndScreen(myInk, true);
  if (!spisatKey) SpendKey(serverNow);
  myInk.CurrentSlot().Progress->ChapterStatus = ChapterStatus::OPENED;
  myInk.SaveFilejson();
  Prefs().Save();
  myInk.CheckExpectedPosition(kCheckPointAfterKey);
}

// The new balance is only handed over: it is stored once the next chapter has really started.
void InventoryScrypt::SpendKey(ServerTime serverNow) {
  MyInk& myInk = Story();
  spisatKey = true;
  // The keyless story leaves the count alone, but spisatKey is set for it all the same.
  if (myInk.LVL != kKeylessStory) --myInk.keys;
  myInk.PeredatZnacheniyaBriliantovAndKluchey();
  // Written under a key of its own. pref::kKeys keeps the old balance, which ReturnKey reads back
  // if the player gives up.
  Prefs().SetInt(pref::kKeysHandedOver, myInk.keys);
  // SavepersonazhOnFocus looks for this mark and then calls IzmenitDanniePlayer.
  Prefs().SetInt(pref::kBalancesUnsent, 1);
  Prefs().Save();
  // Going from 2 keys to 1 starts the refill time, unless one is already running; a due time that
  // exists is not pushed back.
  if (!kNextKeyDue.Exists() && myInk.keys == 1) {
    const ServerTime due = serverNow + kKeyRefillTime;
    myInk.historyScript->notificationManager->EventKeyPushNotification(due);
    kNextKeyDue.Write(due);
  }
  myInk.allobjectInGames.AnimateImageKeys->Get<engine::Animator>()->SetEnabled(true);
}

/// The next chapter could not be reached, and the player has turned back.
void InventoryScrypt::ReturnKey() {
  spisatKey = false;
  Prefs().DeleteKey(pref::kKeysHandedOver);
  // Must follow a SpendKey that left pref::kKeys untouched: the count is taken from storage, not
  // raised by one, so the keyless story comes out right too.
  Story().keys = Prefs().GetInt(pref::kKeys);
  Story().SaveKeys();
}

// The next scene reads the slot back from the server, so it has to be there first.
engine::Task<bool> InventoryScrypt::GoToScene2() {
  MyInk& myInk = Story();
  if (!co_await _saveLoadService->SaveAndConfirm(myInk.LVL, myInk.CurrentSlot().SlotId)) co_return false;
  myInk.nachaloContinius = static_cast<int>(StartMode::Continue);
  myInk.nachaloSerii = 1;
  RestartBook = 0;
  Prefs().SetInt(pref::kStartMode, myInk.nachaloContinius);
  Prefs().SetInt(pref::kRestartBook, 0);
  Prefs().SetInt(pref::kStoryNumber, myInk.LVL);
  Prefs().Save();
  co_return co_await ConzapuskLVL();
}

engine::Task<bool> InventoryScrypt::ConzapuskLVL() {
  MyInk& myInk = Story();
  auto& shared = engine::Get<NameSpaceMain>();
  SaveStoryData();
  Prefs().SetInt(pref::kChapterBegun, 1);
  if (myInk.CurrentSlot().StoryStatus == StoryStatus::COMPLETED) shared.isEndHistory = true;
  // Unlike loadLocation, this marks even a completed story as Playable, because a chapter is about
  // to be opened.
  shared.SetAvailability(myInk.LVL, Availability::Playable);
  myInk.CheckExpectedPosition(kCheckPointBeforeLoading);

  co_await engine::NextFrame();
  if (!co_await LoadCover("Ravno", "NE Ravno")) co_return false;
  co_return co_await OpenMenuScene(myInk.namePromezhutochnayaScena);
}

engine::Routine InventoryScrypt::StartPromezhutochnayaScena() {
  Prefs().SetInt(pref::kStartMode, static_cast<int>(StartMode::RestartChapter));
  Prefs().Save();
  // This way neither sets _isLeavingEndScreen nor shows the saving panel, so it offers the retry
  // directly instead of through FailLeaving.
  if (!co_await ConzapuskLVL()) Story().OfferRetry([this] { StartPromezhutochnayaScena(); });
}

// ---- Both ways out

void InventoryScrypt::FailLeaving(std::function<void()> retry) {
  // Cleared before the retry is offered; otherwise the repeated NextSeria or ProdolzhitIstoriu
  // would return at its first line.
  _isLeavingEndScreen = false;
  ShowSavingOverEndScreen(Story(), false);
  Story().OfferRetry(std::move(retry));
}

void InventoryScrypt::SaveStoryData() const {
  const auto [story, book, chapter] = Story().ScriptPosition();
  try {
    // A position the catalogue lacks is logged and does not stop the player from leaving.
    RecordChosenStory(*opisnayaHistory, story, book, chapter, Language());
  } catch (const std::out_of_range&) {
    engine::LogError("The catalogue does not describe story {}, book {}, chapter {}", story, book, chapter);
  }
}

/// Both the story page and the loading scene show the cover of the book that comes next.
engine::Task<bool> InventoryScrypt::LoadCover(const char* logWhenCached, const char* logWhenNot) const {
  auto& shared = engine::Get<NameSpaceMain>();
  const int story = Story().LVL;
  const auto cached = shared.CachedCover(story);
  const std::string cachedName = cached ? cached->Root().Name() : "";
  // The cached cover counts only if its root is named like coverNow. After a step into another
  // book the names differ and the new cover is loaded.
  const bool isCached = cachedName == shared.coverNow;
  engine::Log(engine::LogLevel::Debug,
              fmt::format("{}---{} {}", cachedName, shared.coverNow, isCached ? logWhenCached : logWhenNot));
  if (isCached) co_return true;

  const auto cover = co_await LoadInto<engine::Template>(Story().remoteAssetHolder->coverAddress, shared.coverNow);
  if (!cover) {
    engine::LogError("ERROR Cover Load: {}", shared.coverNow);
    co_return false;
  }
  // Stored under the story number, so a retry after a later failure finds it and skips the load.
  shared.SetCachedCover(story, cover);
  co_return true;
}

// ---- Losing focus

void InventoryScrypt::OnFocus(bool focused) {
  MyInk& myInk = Story();
  // Gaining focus does nothing, and neither does losing it while isEndStartStory is false.
  if (focused || !myInk.isEndStartStory) return;
  myInk.nachaloSerii = 0;
  Prefs().SetInt(pref::kChapterBegun, 0);
  // With the end background up the hero is not saved from here.
  if (!myInk.FonKonecIstorii->IsActive()) SavepersonazhOnFocus();
}

void InventoryScrypt::SavepersonazhOnFocus() {
  Savepersonazh();
  if (Prefs().GetInt(pref::kBalancesUnsent) == 1) Story().IzmenitDanniePlayer();
}

// Clears the whole preference store, so the key balance, the handed-over keys and the start mode
// go together.
void InventoryScrypt::deliteAll() { Prefs().DeleteAll(); }

}  // namespace game
