/*
 * Offers restarts of the current chapter, of a later book or of the whole story, and carries each
 * one to a launch. A press puts the restart buttons to sleep and runs the server check; then come
 * the tests of that kind of restart, the key, a copy of the slot and the launch data. The slot may
 * be altered only after that, because the copy is what a launch that is called off puts back.
 * Restarts of a book or the story also see to the cover of their book before launching.
 */
#include "game/home/page/scriptForHistoryScene.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/Panels.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/page/NewBtnScriptForOpenHistoryScene.h"
#include "game/home/page/StoryPageRules.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/MyInk.Types.h"
#include "game/story/controller/StoryKeys.h"

namespace game {
namespace {

using engine::Prefs;

constexpr auto kPanelExit = 0.2s;

}  // namespace

void scriptForHistoryScene::OpenPanelRestart() {
  const Slot& slot = CurrentSlot();
  const auto label = [this](const PerLanguage<std::string>& noun, int number) {
    return RestartLabel(_l10nService->CurrentLang(), _l10nService->Pick(langRestartText), _l10nService->Pick(noun),
                        number);
  };
  // A completed story has no current chapter to restart, which leaves the player with the books.
  _buttons->BtnRestartChapter->GetNode().SetActive(StoryAvailability() != Availability::Completed);
  _buttons->textObjectForChapter->SetText(label(langChapterText, slot.Chapter));
  for (int book = 1; book <= NewBtnScriptForOpenHistoryScene::kRestartableBooks; ++book) {
    // Offers the books up to the slot's own: in book 2 the buttons for 1 and 2 appear and the one
    // for 3 is hidden.
    _buttons->BookButtons().at(book - 1)->GetNode().SetActive(book <= slot.Book);
    _buttons->BookLabels().at(book - 1)->SetText(label(langBookText, book));
  }
  for (const Node& price : _restartPrices) price->SetActive(!RestartsAreFree());
  ShowPanel(PanelRestart, showPanels);
}

void scriptForHistoryScene::ClosePanelRestart() const { HidePanel(PanelRestart, hidePanels, kPanelExit); }

void scriptForHistoryScene::restartHistoryChapter() {
  _buttons->SetRestartsInteractable(false);
  RunAfterCheck(&scriptForHistoryScene::StartRestartHistoryCapterr);
}

void scriptForHistoryScene::restartHistoryBook(int book) {
  // Stored before the check, because the method that runs afterwards takes no argument and reads
  // the book from here.
  bookRestart = book;
  _buttons->SetRestartsInteractable(false);
  // Going back to book 1 means starting the whole story over, which also empties the clothes;
  // later books keep them.
  RunAfterCheck(book == 1 ? &scriptForHistoryScene::restartHistory : &scriptForHistoryScene::StartRestartHistoryBook);
}

void scriptForHistoryScene::StartRestartHistoryCapterr() {
  if (!DostupnayaSeriya) {
    RefuseUnreleased();
    return;
  }
  // A chapter that is closed or finished has nothing to restart: the restarts stay asleep until the page is left.
  if (const ChapterStatus status = CurrentSlot().Progress->ChapterStatus; status != ChapterStatus::OPENED) {
    if (status == ChapterStatus::CLOSED) messageContructor->NotOpenningChapter();
    return;
  }
  // Comes after the tests above because it takes the key: a restart that is refused must cost
  // nothing.
  if (!BeginRestart(StartMode::RestartChapter)) return;
  // Chapter 1 of book 1 is the story's beginning, so the clothes go as in a full restart. The copy
  // of the slot, made just before, still has them.
  if (numBook == 1 && numChapter == 1) SetEmptyDressNowInJson();
  zapuskLVL();
}

void scriptForHistoryScene::StartRestartHistoryBook() {
  // The order counts: the release is tested first, so a book that isn't out costs no key.
  if (!CheckBookIsOut() || !BeginRestart(StartMode::RestartBook)) return;
  MoveSlotToBookStart();
  LaunchWithBookCover();
}

// The first book is always there to go back to, released or not.
void scriptForHistoryScene::restartHistory() {
  if (!BeginRestart(StartMode::RestartStory)) return;
  Prefs().SetInt(pref::kRestartBook, 1);
  Prefs().SetInt(pref::kChapterEndAdvert, 0);
  Prefs().Save();
  // The press handler picks this path for book 1, so the slot goes to book 1, chapter 1.
  MoveSlotToBookStart();
  SetEmptyDressNowInJson();
  LaunchWithBookCover();
}

bool scriptForHistoryScene::RestartsAreFree() const {
  return engine::Get<NameSpaceMain>().isSpecialStory || numHistory == kFreeStory;
}

/// Tells the player when the chosen book has no chapter to restart at.
bool scriptForHistoryScene::CheckBookIsOut() const {
  // A story without a descriptor counts as not out, and testing for it first keeps `at` from
  // throwing. When book 2 is the last one released, a restart of book 3 is refused.
  const auto& descriptors = _progressService->StoryDescriptors;
  const bool isOut =
      descriptors.contains(numHistory) &&
      LastReleasedBook(_l10nService->Pick(descriptors.at(numHistory).Books).AvailableBooks) >= bookRestart;
  if (!isOut) RefuseUnreleased();
  return isOut;
}

void scriptForHistoryScene::RefuseUnreleased() const {
  CanvasLegkoeZatemnenie->SetActive(false);
  ShowPanel(PanelGlavaVRazrabotke, showPanels);
  // The press had put them to sleep; the player can now choose another restart.
  _buttons->SetRestartsInteractable(true);
}

/// Takes the key, if one is due, and tells the story scene how to start. False when the player has no key.
bool scriptForHistoryScene::BeginRestart(StartMode mode) {
  // A free story skips the test for a key as well, unlike a plain start, which wants to see one
  // even there.
  if (!RestartsAreFree()) {
    if (newBuyInShopResources->Keys < 1) {
      ShowShortage(PanelNehvatkaKluchei);
      _buttons->SetRestartsInteractable(true);
      return false;
    }
    SpendKey();
    RestartKeyTimer();
  }
  // Has to be taken before the callers move the slot or empty the clothes, or calling off the
  // launch would restore the changed state.
  _slotBeforeRestart = CurrentSlot();
  if (mode != StartMode::RestartBook) Prefs().SetInt(pref::StoryLaunched(numHistory), 1);
  Prefs().SetInt(pref::kChapterBegun, mode == StartMode::RestartStory ? 0 : 1);
  Prefs().SetInt(pref::kBalancesUnsent, 1);
  BeginLaunch(mode);
  return true;
}

void scriptForHistoryScene::MoveSlotToBookStart() const {
  CurrentSlot().Book = bookRestart;
  CurrentSlot().Chapter = 1;
}

void scriptForHistoryScene::SetEmptyDressNowInJson() const {
  // Empties the names and keeps the entries. The wardrobe rule reads an empty name as undressed,
  // but clothes that were never set as worn.
  for (auto& [wardrobe, outfit] : CurrentSlot().Progress->CurrentOutfit.Wardrobes) outfit.Clothes = "";
}

// Repeats itself after a failed load. The key and the slot were dealt with before, so a retry only
// fetches the cover and goes on.
engine::Routine scriptForHistoryScene::LaunchWithBookCover() {
  Dim();
  const std::string wanted = ResolveCoverAddressForStory(bookRestart);
  // A cover already cached for this story and address spares the load, and the launch goes on at
  // once.
  if (engine::Get<NameSpaceMain>().HasCachedCover(numHistory, wanted)) {
    engine::LogInfo("Ravno tazhe kniga");
    zapuskLVL();
    co_return;
  }

  engine::LogInfo("NE Ravno ne ta zhe kniga");
  const auto load = engine::Library().Load<engine::Template>(wanted);
  // The holder gets the handle before the wait, so it has it while the load is still running.
  RemoteAssetHolder::Find()->coverAddress = load;
  if (const Cover cover = co_await load) {
    // The cover enters the cache only when its load succeeded, and the launch follows; after a
    // failure the cache keeps what it had.
    engine::Get<NameSpaceMain>().SetCachedCover(numHistory, cover);
    zapuskLVL();
  } else {
    engine::LogError("ERROR Cover Load: {}", load.Error());
    ShowNetworkError([this] { LaunchWithBookCover(); });
  }
}

}  // namespace game
