/*
 * Takes the player from the story page into the story or its wardrobe. A start passes the server
 * check, the chapter's status and the payment, writes the launch data to the preferences, and then
 * loads resources and scene. The key is taken in memory before the balance is handed over, while
 * the stored balance stays untouched, so a launch can still be called off. A failed load turns the
 * music back on and offers a retry that doesn't charge again.
 */
#include "game/home/page/scriptForHistoryScene.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Panels.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/assets/IResourceLoader.h"
#include "game/core/notifications/NotificationManager.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/page/NewBtnScriptForOpenHistoryScene.h"
#include "game/home/page/StoryPageRules.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/MyInk.Types.h"
#include "game/story/controller/StoryKeys.h"
#include "game/story/view/TemplateHost.h"

namespace game {
namespace {

using engine::Prefs;

constexpr auto kLaunchStep = 0.1s;
constexpr auto kPauseBeforeWardrobe = 0.2s;
constexpr std::chrono::hours kKeyReminderDelay{6};

void SetMenuMusic(bool playing) {
  if (const auto music = engine::Get<NameSpaceMain>().goMusicInMainMenu) music->SetActive(playing);
}

}  // namespace

void scriptForHistoryScene::OpenHistory() { RunAfterCheck(&scriptForHistoryScene::StartOpenHistory); }

void scriptForHistoryScene::StartOpenHistory() {
  if (!DostupnayaSeriya) {
    RefuseUnreleased();
    return;
  }
  // Both are references into the player's data, so the assignments below change the progress
  // itself.
  bool& isOpenedStory = _progressService->GetStoryDataInfo(numHistory).Data->IsOpenedStory;
  ChapterStatus& status = CurrentSlot().Progress->ChapterStatus;
  if (!isOpenedStory) {  // The first visit is free.
    isOpenedStory = true;
    // Marking the chapter as opened carries the first visit past both tests below, so the payment
    // isn't reached.
    status = ChapterStatus::OPENED;
    numChapter = 1;
  }
  if (status == ChapterStatus::FINISHED) return;
  // An opened chapter goes on without payment; a closed one needs a key, and a refusal has already
  // been shown to the player by then.
  if (status == ChapterStatus::CLOSED && !PayForChapter()) return;

  // Stays off for the whole launch, so that a second press can't pay twice; calling the launch off
  // wakes it again.
  _buttons->BtnStartGame->SetInteractable(false);
  BeginLaunch(StartMode::Continue);
  zapuskLVL();
}

bool scriptForHistoryScene::PayForChapter() {
  // Even the free story wants to see a key.
  if (newBuyInShopResources->Keys < 1) {
    Prefs().SetInt(pref::kKeysHandedOver, newBuyInShopResources->Keys);
    CanvasLegkoeZatemnenie->SetActive(false);
    ShowShortage(PanelNehvatkaKluchei);
    return false;
  }
  // The free story needs a key in hand but doesn't use it up: a player with 1 key still has 1
  // afterwards.
  if (numHistory != kFreeStory) SpendKey();
  RestartKeyTimer();
  Prefs().SetInt(pref::StoryLaunched(numHistory), 1);
  Prefs().SetInt(pref::kBalancesUnsent, 1);
  return true;
}

void scriptForHistoryScene::SpendKey() const {
  // Changes the count in memory and its label, not the stored balance, which a launch that is
  // called off reads back.
  ShowKeys(newBuyInShopResources->Keys - 1);
  newBuyInShopResources->animKeyDown->SetActive(true);
  newBuyInShopResources->animKeyDown->Get<engine::Animator>()->SetEnabled(true);
}

void scriptForHistoryScene::ShowKeys(int keys) const {
  newBuyInShopResources->Keys = keys;
  newBuyInShopResources->valueKeys->SetText(std::to_string(keys));
}

void scriptForHistoryScene::RestartKeyTimer() const {
  // Without a stored due time there is no reminder. A key due at 10:00 brings one at 16:00.
  if (const auto due = kNextKeyDue.Read()) notificationManager->EventKeyPushNotification(*due + kKeyReminderDelay);
  newBuyInShopResources->IzGcontrol = 1;
  // Compares the count after payment, so this has to run after the key is taken: going from 2 keys
  // to 1 meets the condition.
  if (newBuyInShopResources->Keys == 1) newBuyInShopResources->ZapustitKeys();
}

// Must follow the payment, so that the balance handed over already lacks the key. The flag also
// stops a wardrobe entry that is still loading its resources.
void scriptForHistoryScene::BeginLaunch(StartMode mode) {
  _isLaunching = true;
  Prefs().SetInt(pref::kKeysHandedOver, newBuyInShopResources->Keys);
  Prefs().SetInt(pref::kStartMode, static_cast<int>(mode));
  Prefs().SetInt(pref::kStoryNumber, numHistory);
  Prefs().Save();
}

// Serves as its own retry after a network error, so nothing in here may take a key or change the
// slot.
engine::Routine scriptForHistoryScene::zapuskLVL() {
  // A restart of a book has dimmed the page already for the load of its cover.
  if (!CanvasLegkoeZatemnenie->IsActiveSelf()) Dim();
  co_await engine::Wait(kLaunchStep);
  SetMenuMusic(false);
  SetTemplateHost(TemplateHost::Story);
  Prefs().SetInt(pref::kChapterBegun, 0);
  Prefs().Save();

  co_await engine::Wait(kLaunchStep);
  // Resources and scene must both load. Success ends the routine here; a failure of either falls
  // through to the music and the retry.
  if (co_await LoadResources()) {
    co_await engine::Wait(kLaunchStep);
    if (co_await engine::Library().LoadScene(scenes::StoryLoading(numHistory))) co_return;
  }
  SetMenuMusic(true);
  ShowNetworkError([this] { zapuskLVL(); });
}

/// Gives back what a launch that failed has taken. The page never lowers the stored balance, so that is the old one.
void scriptForHistoryScene::CallOffLaunch() {
  _isLaunching = false;
  ShowKeys(Prefs().GetInt(pref::kKeys));
  Prefs().SetInt(pref::kKeysHandedOver, newBuyInShopResources->Keys);
  newBuyInShopResources->animKeyDown->SetActive(false);
  // Just the restarts keep a copy of the slot, so after a plain start there is nothing to put
  // back. After a restart this undoes the new position and the emptied clothes.
  if (_slotBeforeRestart) CurrentSlot().CopyFrom(*_slotBeforeRestart);
  // Dropped after use, or a later launch that is called off would bring back an outdated slot.
  _slotBeforeRestart.reset();
  _buttons->BtnStartGame->SetInteractable(StoryAvailability() != Availability::Completed);
}

engine::Task<bool> scriptForHistoryScene::LoadResources() {
  const bool isLoaded = co_await _resourceLoader->LoadStoryResources(numHistory);
  if (!isLoaded) engine::LogWarning("LoadResources Error");
  co_return isLoaded;
}

// Switches the button off but never on, so a wardrobe that opens up later doesn't wake it here.
void scriptForHistoryScene::BlockWardrobeButton() const {
  if (!WardrobeIsOpen(CurrentSlot())) _buttons->BtnOpenWardrobe->SetInteractable(false);
}

void scriptForHistoryScene::openWardrobe() {
  // Further presses are ignored while an entry is under way, so two of them can't load the scene
  // side by side.
  if (!_wardrobeEntry.IsRunning()) _wardrobeEntry = LoadWardrobe();
}

engine::Routine scriptForHistoryScene::LoadWardrobe() {
  // A story launch that began during this load has precedence. Leaving at this point is harmless
  // to the page, as neither the dimming nor the music has been touched yet.
  if (!co_await LoadResources() || _isLaunching) co_return;
  Dim();
  SetMenuMusic(false);
  SetTemplateHost(TemplateHost::Wardrobe);
  Prefs().Save();

  co_await engine::Wait(kPauseBeforeWardrobe);
  if (co_await engine::Library().LoadScene(scenes::StoryWardrobe(numHistory))) co_return;
  SetMenuMusic(true);
  ShowNetworkError([this] { openWardrobe(); });
}

}  // namespace game
