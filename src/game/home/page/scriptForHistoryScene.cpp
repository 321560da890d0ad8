/*
 * Builds the story page from the choice held in NameSpaceMain and handles leaving it. OnStart
 * copies the chosen numbers and starts Open, which reloads the save slot, fills in texts and
 * buttons, places the stat plates, currency bar and cover, and then lets the covering object
 * animate away. When the slot cannot be loaded, the page still opens, but with failure texts and a
 * disabled start button. Failures end in ShowNetworkError with a retry that opens a scene through
 * LeaveFor. Each step that resumes after a wait in Open checks IsDestroyed before it touches the
 * page.
 */
#include "game/home/page/scriptForHistoryScene.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/Panels.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/core/notifications/NotificationManager.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/home/CoverCache.h"
#include "game/home/MenuScenes.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/NewAllObjectInMainMenu.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/home/StoryAvailability.h"
#include "game/home/page/NewBtnScriptForOpenHistoryScene.h"
#include "game/home/page/StoryPageRules.h"
#include "game/home/page/StoryStats.h"
#include "game/progress/ProgressService.h"

namespace game {
namespace {

constexpr auto kUnreleasedPanelExit = 0.3s;
constexpr auto kShortagePanelExit = 0.4s;

}  // namespace

void forTextAvailable::Describe(engine::Schema<forTextAvailable>& schema) {
  schema.Field("textAvailable", &forTextAvailable::textAvailable);
}

REGISTER_COMPONENT(scriptForHistoryScene);

// Binds fields and handlers to the names given as strings. Some names differ from their member,
// such as newBtnScriptForOpenHistoryScene for _buttons and hideScene for _hideScene, so renaming a
// member must leave its string as it is.
void scriptForHistoryScene::Describe(engine::Schema<scriptForHistoryScene>& schema) {
  using Self = scriptForHistoryScene;
  schema.Field("nameHistoryRichText", &Self::nameHistoryRichText).Required();
  schema.Field("ZhanrHistoryRichText", &Self::ZhanrHistoryRichText).Required();
  schema.Field("bookChapterHistoryRichText", &Self::bookChapterHistoryRichText).Required();
  schema.Field("opisanieHistoryRichText", &Self::opisanieHistoryRichText).Required();
  schema.Field("textForAvailable", &Self::textForAvailable).Required();
  schema.Field("imageForAvailable", &Self::imageForAvailable).Required();
  schema.Field("textPriceSpecStory", &Self::_textPriceSpecStory).Required();

  schema.Field("SpriteForAvailable", &Self::SpriteForAvailable).Required();
  schema.Field("textAvailables", &Self::textAvailables).Required();
  schema.Field("langSpecialText", &Self::langSpecialText).Required();
  schema.Field("langRestartText", &Self::langRestartText).Required();
  schema.Field("langChapterText", &Self::langChapterText).Required();
  schema.Field("langBookText", &Self::langBookText).Required();
  schema.Field("opisnayaHistory", &Self::opisnayaHistory).Required();

  schema.Field("parentForCover", &Self::parentForCover).Required();
  schema.Field("camBlur", &Self::camBlur).Required();
  schema.Field("ParentForStoryStat", &Self::ParentForStoryStat).Required();
  schema.Field("hideScene", &Self::_hideScene).Required();
  schema.Field("CanvasLegkoeZatemnenie", &Self::CanvasLegkoeZatemnenie).Required();
  schema.Field("PanelGlavaVRazrabotke", &Self::PanelGlavaVRazrabotke).Required();
  schema.Field("PanelNehvatkaKluchei", &Self::PanelNehvatkaKluchei).Required();
  schema.Field("PanelNehvatkaEmeralds", &Self::PanelNehvatkaEmeralds).Required();
  schema.Field("PanelRestart", &Self::PanelRestart).Required();
  schema.Field("restartPrices", &Self::_restartPrices).Required();
  schema.Field("panelContentBuy", &Self::panelContentBuy).Required();
  schema.Field("btnEmeralds", &Self::btnEmeralds).Required();
  schema.Field("btnBuy", &Self::btnBuy).Required();
  schema.Field("showPanels", &Self::showPanels).Required();
  schema.Field("hidePanels", &Self::hidePanels).Required();
  schema.Field("messagesPanel", &Self::messagesPanel).Required();
  schema.Field("parentForMessagesPanel", &Self::parentForMessagesPanel).Required();
  schema.Field("newBtnScriptForOpenHistoryScene", &Self::_buttons).Required();
  schema.Field("allObjectInMainMenu", &Self::allObjectInMainMenu).Required();

  schema.Handler("BackToMainMenu", &Self::BackToMainMenu);
  schema.Handler("OpenHistory", &Self::OpenHistory);
  schema.Handler("openWardrobe", &Self::openWardrobe);
  schema.Handler("OpenPanelRestart", &Self::OpenPanelRestart);
  schema.Handler("ClosePanelRestart", &Self::ClosePanelRestart);
  schema.Handler("restartHistoryChapter", &Self::restartHistoryChapter);
  schema.Handler("restartHistoryBook", &Self::restartHistoryBook);
  schema.Handler("openPanelContentBuy", &Self::openPanelContentBuy);
  schema.Handler("ClosePanelContentBuy", &Self::ClosePanelContentBuy);
  schema.Handler("BuyHistForEmeralds", &Self::BuyHistForEmeralds);
  schema.Handler("PovtoritOshibkaSeti", &Self::PovtoritOshibkaSeti);
  schema.Handler("ClosePanelOshibkaSeti", &Self::ClosePanelOshibkaSeti);
  schema.Handler("CloseTechnicalWork", &Self::CloseTechnicalWork);
  schema.Handler("StartOffPanelGlavaVRazrabotke", &Self::StartOffPanelGlavaVRazrabotke);
  schema.Handler("ClosePanelNehvatkaKluchei", &Self::ClosePanelNehvatkaKluchei);
  schema.Handler("ClosePanelNehvatkaEmeralds", &Self::ClosePanelNehvatkaEmeralds);
  schema.Handler("ShowInfoVantel", &Self::ShowInfoVantel);
}

void scriptForHistoryScene::OnStart() {
  _hideScene->SetActive(true);
  // The animator stays off until Open has finished, so that the page is not uncovered half built.
  _hideScene->Get<engine::Animator>()->SetEnabled(false);

  auto& shared = engine::Get<NameSpaceMain>();
  messageContructor.emplace(MessagePlace{messagesPanel, parentForMessagesPanel});
  if (shared.goMusicInMainMenu) shared.goMusicInMainMenu->SetActive(true);
  shared.newAllObjectInMainMenu = allObjectInMainMenu;
  // The three numbers must be set before Open, whose first step loads the slot of numHistory.
  numHistory = shared.numHistoryNow;
  numBook = shared.numBookNow;
  numChapter = shared.numChapterNow;
  BringBackCovers();
  Open();
}

engine::Task<> scriptForHistoryScene::Open() {
  const bool slotIsFresh = co_await RefreshSlot();
  if (IsDestroyed()) co_return;
  // Read only when the slot is fresh; with a stale slot the first branch at the end decides alone.
  bool hasStatPlates = false;
  if (slotIsFresh) {
    // Comes before the texts, because it may correct the book and chapter and it renews the
    // bookChapterNow that ShowStoryTexts displays.
    RewriteBookAndChapterFromInkProgress();
    ShowStoryTexts();
    LayOutButtons();
    hasStatPlates = co_await PlaceStatPlates();
    // PlaceStatPlates also returns false for a destroyed page, so this test must come before that
    // result is taken to mean missing plates.
    if (IsDestroyed()) co_return;
  }
  // Done for a stale slot too, and before ApplyNotificationChoice, which uses the
  // notificationManager that is set here.
  PlaceCurrencyBar();
  co_await ShowCover();
  if (IsDestroyed()) co_return;
  ApplyNotificationChoice();
  if (slotIsFresh) BlockWardrobeButton();
  _hideScene->Get<engine::Animator>()->SetEnabled(true);

  // Nothing may be played from a stale slot: saving it would overwrite the server's.
  if (!slotIsFresh) {
    ShowStoryLoadFailedUi();
    // The retry opens the story page anew, which runs the whole loading sequence again instead of
    // patching this page.
    ShowNetworkError([this] { LeaveFor(scenes::kStoryPage); });
  } else if (!hasStatPlates) {
    // The story can be played without them, once the player has read why they are missing.
    ShowNetworkError([this] { LeaveFor(scenes::kStoryPage); });
  }
}

engine::Task<bool> scriptForHistoryScene::RefreshSlot() {
  try {
    co_await _progressService->LoadSlot(numHistory, CurrentSlot().SlotId);
    // A load that ends without progress or story data counts as failed. The steps that follow a
    // fresh slot rely on this: RewriteBookAndChapterFromInkProgress dereferences Progress without
    // a test.
    if (!CurrentSlot().Progress || !_progressService->GetStoryDataInfo(numHistory).Data)
      throw UnreadableProgressError();
    co_return true;
  } catch (const std::exception& error) {
    engine::LogError("The save slot of story {} cannot be loaded: {}", numHistory, error.what());
    co_return false;
  }
}

// Makes the saved position the authority over the numbers chosen on the way here. A part the
// position lacks counts as 1: if the page came with book 1, chapter 4 and the save names book 2
// without a chapter, the result is book 2, chapter 1. Each changed number is written to the page,
// the slot and NameSpaceMain together, so that the three agree.
void scriptForHistoryScene::RewriteBookAndChapterFromInkProgress() {
  auto& shared = engine::Get<NameSpaceMain>();
  Slot& slot = CurrentSlot();
  const SavedPosition saved = GetBookAndChapterFromInkProgress(slot.Progress->ChapterProgress.value_or(""));
  if (const int book = saved.book.value_or(1); book != numBook) {
    numBook = slot.Book = shared.numBookNow = book;
  }
  if (const int chapter = saved.chapter.value_or(1); chapter != numChapter) {
    numChapter = slot.Chapter = shared.numChapterNow = chapter;
  }
  // Renewed even when neither number has changed, since the text also depends on the current
  // language.
  shared.bookChapterNow = opisnayaHistory->BookAndChapter(numBook, numChapter, _l10nService->CurrentLang());
}

void scriptForHistoryScene::ShowStoryTexts() const {
  const auto& shared = engine::Get<NameSpaceMain>();
  // The state serves as an index, so both authored lists need one entry for each Availability
  // value, in the order of the enum; at() throws when an entry is missing.
  const auto state = static_cast<std::size_t>(StoryAvailability());
  imageForAvailable->sprite = SpriteForAvailable.at(state);
  textForAvailable->SetText(_l10nService->Pick(textAvailables.at(state).textAvailable));
  nameHistoryRichText->SetText(shared.nameHistoryNow);
  ZhanrHistoryRichText->SetText(shared.zhanrNow);
  opisanieHistoryRichText->SetText(shared.opisanieNow);
  bookChapterHistoryRichText->SetText(shared.isSpecialStory ? _l10nService->Pick(langSpecialText)
                                                            : shared.bookChapterNow);
}

void scriptForHistoryScene::LayOutButtons() {
  const bool isSpecial = engine::Get<NameSpaceMain>().isSpecialStory;
  btnBuy->SetActive(isSpecial);
  if (!isSpecial) {
    LayOutByAvailability();
    return;
  }
  // A special story starts out as locked: these buttons stay hidden until CheckSpecial hears that
  // it is unlocked or the player buys it.
  _buttons->BtnStartGame->GetNode().SetActive(false);
  _buttons->ShowWardrobeAndRestart(false);
  // Not awaited, so the page goes on opening while the server is asked.
  CheckSpecial();
}

// Adjusts the buttons to the availability, either directly from LayOutButtons or from ShowUnlocked
// once a special story is open. New centres the start button and hides the others, Completed
// disables the start button, and Playable leaves the layout as it was. NotReleased counts as
// unread only if the story has not been begun; a reader who is waiting for the next chapter keeps
// the wardrobe and restart buttons.
void scriptForHistoryScene::LayOutByAvailability() {
  const Availability state = StoryAvailability();
  DostupnayaSeriya = state == Availability::Playable || state == Availability::New;
  if (state == Availability::Completed) _buttons->BtnStartGame->SetInteractable(false);
  // A story not begun has nothing to restart, be it new or only announced.
  const bool isUnread =
      state == Availability::New ||
      (state == Availability::NotReleased && !HasBegun(_progressService->GetStoryDataInfo(numHistory), CurrentSlot()));
  if (isUnread) {
    engine::Node& start = _buttons->BtnStartGame->GetNode();
    // With its neighbours hidden the start button stands alone, so x becomes 0 while its height is
    // kept.
    start.SetLocalPosition({0, start.LocalPosition().y, 0});
    _buttons->ShowWardrobeAndRestart(false);
  }
}

engine::Task<bool> scriptForHistoryScene::PlaceStatPlates() {
  const auto plates = co_await _assetProvider->Load<engine::Template>(StatPlatesAddress(numHistory));
  if (IsDestroyed()) co_return false;
  if (!plates) {
    engine::LogError("The stat plates of story {} cannot be loaded", numHistory);
    co_return false;
  }
  engine::Instantiate(plates, ParentForStoryStat);
  co_return true;
}

// Links both ways: the page keeps the bar's newBuyInShopResources, through which
// BuyPromoForBrilliants deducts the price, and that object gets a pointer back to this page.
void scriptForHistoryScene::PlaceCurrencyBar() {
  const auto bar = ScriptForShopBarFortuneWell::Place(menubar::kCurrencyOnly);
  newBuyInShopResources = bar->newBuyInShopResources;
  newBuyInShopResources->scriptForHistoryScene = this;
  notificationManager = bar->GetNode().Get<NotificationManager>();
}

// The stored value is inverted: 0 means notifications are on and 1 means off. A device without the
// key gets 0 written and saved, so notifications start enabled. Any other value leaves the manager
// untouched.
void scriptForHistoryScene::ApplyNotificationChoice() {
  auto& prefs = engine::Prefs();
  if (!prefs.HasKey(pref::kNotificationsOff)) {
    prefs.SetInt(pref::kNotificationsOff, 0);
    prefs.Save();
  }
  const int isOff = prefs.GetInt(pref::kNotificationsOff);
  if (isOff == 0 || isOff == 1) notificationManager->EnableNotification(isOff == 0);
}

void scriptForHistoryScene::ShowStoryLoadFailedUi() const {
  textForAvailable->SetKey("storyLoadFailedUnavailable");
  nameHistoryRichText->SetText(_l10nService->Message("storyLoadFailedTitle1") + "\n" +
                               _l10nService->Message("storyLoadFailedTitle2"));
  bookChapterHistoryRichText->SetText("");
  ZhanrHistoryRichText->SetText("");
  opisanieHistoryRichText->SetKey("storyLoadFailedDescription");
  // Keeps the player from starting the story from the stale slot.
  _buttons->BtnStartGame->SetInteractable(false);
  _buttons->ShowWardrobeAndRestart(false);
}

engine::Routine scriptForHistoryScene::BackToMainMenu() {
  // Blocks repeated taps during the delay; LeaveFor enables the button again if the scene does not
  // open.
  _buttons->BtnBackToMainMenu->SetInteractable(false);
  co_await engine::Wait(kLeaveDelay);
  LeaveFor(engine::Prefs().GetString(pref::kReturnScene, scenes::kHome));
}

// Takes the name by value, because the coroutine still needs it after the wait, when a caller's
// string may be gone. The retry captures its own copy and calls this method again, so it can be
// repeated for as long as opening fails.
engine::Task<> scriptForHistoryScene::LeaveFor(std::string scene) {
  // The await binds tighter than the or, so this returns when the scene has opened, or when it has
  // not but the page is gone.
  if (co_await OpenMenuScene(scene) || IsDestroyed()) co_return;
  ShowNetworkError([this, scene] { LeaveFor(scene); });
  _buttons->BtnBackToMainMenu->SetInteractable(true);
}

void scriptForHistoryScene::ShowInfoVantel() const { messageContructor->GetVantelInfo(); }

void scriptForHistoryScene::StartOffPanelGlavaVRazrabotke() {
  // Switches the panel off after 0.3 s without the hidePanels controller that the two shortage
  // panels use.
  SetActiveLater(this, PanelGlavaVRazrabotke, false, kUnreleasedPanelExit);
}

void scriptForHistoryScene::ClosePanelNehvatkaKluchei() const {
  HidePanel(PanelNehvatkaKluchei, hidePanels, kShortagePanelExit);
}

void scriptForHistoryScene::ClosePanelNehvatkaEmeralds() const {
  HidePanel(PanelNehvatkaEmeralds, hidePanels, kShortagePanelExit);
}

void scriptForHistoryScene::ShowShortage(const Node& panel) const {
  // Starts the panel from transparent, whatever alpha its last showing left behind.
  panel->Get<engine::GraphicGroup>()->alpha = 0;
  ShowPanel(panel, showPanels);
}

void scriptForHistoryScene::Dim() const { ShowPanel(CanvasLegkoeZatemnenie, showPanels); }

// Returns a reference, so what RewriteBookAndChapterFromInkProgress writes through it changes the
// slot held by the progress service.
Slot& scriptForHistoryScene::CurrentSlot() const { return _progressService->GetCurrentSlot(numHistory); }

Availability scriptForHistoryScene::StoryAvailability() const {
  // Looked up at each call and not kept in the page, so a change in NameSpaceMain counts from the
  // next call on.
  return engine::Get<NameSpaceMain>().historyAvailable.at(numHistory);
}

}  // namespace game
