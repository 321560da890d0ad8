/*
 * Takes the story from its last line to the reward screen. A chapter's end is saved and leads
 * straight to `StartShowGarderoby`; a story's end is saved, shows its own canvas first, and
 * reaches the reward screen through `startEndHistoryStats`. Both stop reading before they save,
 * and a failed save opens an error window in place of the ending. The bonus is then counted up on
 * labels, by a routine that relies on the balance already holding it. Mini-games pass through the
 * same overlay routine.
 */
#include "game/story/controller/MyInk.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/home/NameSpaceMain.h"
#include "game/minigames/MiniGamesConstructor.h"
#include "game/progress/ChapterEndpoint.h"
#include "game/server/IGameApiClient.h"
#include "game/server/ServerTrouble.h"
#include "game/story/assets/ExpectedPosition.h"
#include "game/story/controller/EndChapterConstructor.h"
#include "game/story/controller/EndStoryConstructor.h"
#include "game/story/controller/EndingRules.h"
#include "game/story/controller/MessageContructor.h"
#include "game/story/controller/StoryKeys.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/view/HideText.h"

namespace game {
namespace {

constexpr auto kUntilDark = 0.6s;
constexpr auto kBackdropAlone = 0.5s;
constexpr auto kBeforeStoryEnd = 0.6s;
constexpr auto kCountStep = 0.2s;
/// A story's bonus is large.
constexpr auto kQuickCountStep = 0.05s;

/// False when the script is not fit for an ending.
engine::Task<bool> Succeeds(engine::Task<> saving) {
  // Turns a `std::exception` into a plain false, so that the ending routines can choose the error
  // window.
  try {
    co_await saving;
    co_return true;
  } catch (const std::exception& failure) {
    engine::LogError("The ending could not be recorded: {}", failure.what());
  }
  co_return false;
}

}  // namespace

void MyInk::DescribeEndings(engine::Schema<MyInk>& schema) {
  schema.Field("PanelSohranenie", &MyInk::PanelSohranenie).Required();
  schema.Field("FonKonecIstorii", &MyInk::FonKonecIstorii).Required();
  schema.Field("PanelExit", &MyInk::PanelExit).Required();
  schema.Field("ZapuskImageReklama", &MyInk::ZapuskImageReklama).Required();
  schema.Field("textKonecIgriBriliant", &MyInk::textKonecIgriBriliant).Required();
  schema.Field("textKonecAddIgriBriliant", &MyInk::textKonecAddIgriBriliant).Required();
  schema.Field("textKonecIgrikeys", &MyInk::textKonecIgrikeys).Required();
  schema.Handler("ZapuskDobalenieIzumrudovVKonceGkavi", &MyInk::ZapuskDobalenieIzumrudovVKonceGkavi);
}

void MyInk::netSetVKonceGlavi() {
  // Comes before the save, so that no tap or running timer moves the story on while the save is
  // awaited.
  StopReading();
  SohranenieVKonceGlavi();
}

void MyInk::netSeInEndGameHistory() {
  StopReading();
  SohranenieInEndGameHistory();
}

void MyInk::StopReading() {
  EnableMouseTap->TurnOffTap();
  boolTimer = false;
  if (spritePlayer) spritePlayer->color = {1, 1, 1, 0};
}

void MyInk::CloseChapter() {
  Vars().Set(InkVar::kExit, 0);
  // Lifts the lock that `ShowEndBackdrop` put on this button; taps stay off.
  BtnGarderobActive->SetInteractable(true);
  EnableMouseTap->TurnOffTap();
  perehodNaSleduushuuGlavu = true;
}

engine::Routine MyInk::SohranenieVKonceGlavi() {
  // A story can open on its ending, before the balances have been taken over.
  co_await engine::WaitUntil([this] { return isEndStartStory; });
  if (!co_await Succeeds(endChapterConstructor->SaveData())) co_return messageContructor->ErrorInLoadInk();
  // Not awaited, unlike the save before it: the end screen does not depend on the upload's result.
  IzmenitDanniePlayer();
  co_await GetproverkaTelefonaInGame();
  StartShowGarderoby(Overlay::ChapterEnd);
}

engine::Routine MyInk::SohranenieInEndGameHistory() {
  co_await engine::WaitUntil([this] { return isEndStartStory; });
  if (!co_await Succeeds(EndStoryConstructor->SaveData())) co_return messageContructor->ErrorInLoadInk();
  ShowEndHistory();
}

engine::Routine MyInk::ShowEndHistory() {
  co_await engine::Wait(kBeforeStoryEnd);
  PanelSohranenie->SetActive(false);
  PutMenuAway();
  // The blur lasts until `ShowStoryEndScreen` switches it off.
  SetBlurredView(true);
  allobjectInGames.CanvasEndHistory->SetActive(true);
}

void MyInk::startEndHistoryStats() {
  allobjectInGames.BtnNextChapter->SetActive(false);
  EnableMouseTap->TurnOffTap();
  FadeInDarkening();
  StartShowGarderoby(Overlay::StoryEnd);
}

engine::Routine MyInk::StartShowGarderoby(Overlay numgard) {
  if (panel->ChildCount() > 0) hideText->Hide();
  RemoveChildren();
  co_await engine::Wait(timerShowGarderoby);
  // The delay holds for one overlay. A value set beforehand is used up by the wait above, and the
  // next overlay gets the usual one again.
  timerShowGarderoby = kOverlayDelay;

  // Awaited, so that the figure's animator is switched off and the darkening cleared only after
  // the chapter's screen is up.
  if (numgard == Overlay::ChapterEnd) co_await ShowChapterEndScreen();
  if (numgard == Overlay::StoryEnd) ShowStoryEndScreen();
  if (numgard == Overlay::MiniGame) MiniGamesConstructor->StartMiniGames();

  pers->Get<engine::Animator>()->SetController(nullptr);
  pers->Get<engine::Animator>()->SetEnabled(false);
  disableActivePanelZatembenie();
  PeredatZnacheniyaBriliantovAndKluchey();
}

engine::Routine MyInk::ShowChapterEndScreen() {
  PanelSohranenie->SetActive(false);
  FadeInDarkening();
  // The backdrop is swapped in after 0.6 seconds of darkening, which hides the change. It stands
  // alone for 0.5 seconds more before the panel appears.
  co_await engine::Wait(kUntilDark);
  ShowEndBackdrop();
  co_await engine::Wait(kBackdropAlone);
  ActivePanelZatemnenie->SetActive(false);
  PanelExit->SetActive(true);

  if (const int bonus = ShowReward(); bonus > 0) PayEndBonus(bonus);
  // Needed when the bonus is zero, since only `PayEndBonus` would otherwise have written the
  // preferences out.
  engine::Prefs().Save();
  UdalitBundlLocacii();
}

void MyInk::ShowStoryEndScreen() {
  engine::LogInfo("End His ----------------------");
  PanelSohranenie->SetActive(false);
  allobjectInGames.CanvasEndHistory->SetActive(false);
  SetBlurredView(false);
  ShowEndBackdrop();
  PanelExit->SetActive(true);

  // This bonus has been paid with the story's record.
  if (const int bonus = ShowReward(); bonus > 0) CountBonus(bonus);
  UdalitBundlLocacii();
}

void MyInk::ShowEndBackdrop() {
  StopReading();
  StopIdleHint();
  PutMenuAway();
  // The end screen's key timer sits where the phone's button would.
  HideBtnPhone();
  otkritiMenu = true;
  BtnGarderobActive->SetInteractable(false);
  GOrawImage->SetActive(false);
  raspolozhenieLocacii->SetLocalPosition({0, 0, 0});
  FonKonecIstorii->SetActive(true);
}

/// Sets the advert offer, and yields the bonus to show.
int MyInk::ShowReward() {
  const EndingReward reward = RewardOf({.story = LVL,
                                        .type = proshliGlavu,
                                        .isReplay = SeriyaProidena,
                                        .isSpecialStory = engine::Get<NameSpaceMain>().isSpecialStory,
                                        .advertWasWatched = engine::Prefs().GetInt(pref::kChapterEndAdvert) == 1});
  ZapuskImageReklama->SetActive(reward.offersAdvert);
  // Clears the "+5" or the like that an earlier count left behind.
  textKonecAddIgriBriliant->SetText("");
  return reward.emeralds;
}

void MyInk::PayEndBonus(int bonus) {
  // The order of these three matters. `CountBonus` takes the bonus off the balance to find its
  // starting number, so the balance is raised first: 100 plus 5 gives 105, and the count starts at
  // 100. The save comes last, because its refresh skips the end label only while the count is
  // running.
  briliant += bonus;
  CountBonus(bonus);
  SaveBriliant();
}

void MyInk::ZapuskDobalenieIzumrudovVKonceGkavi() {
  ZapuskImageReklama->SetActive(true);
  // Shows the last bonus again without paying it again: the balance is not changed here.
  CountBonus(BriliantBonusKonexIgri);
}

/// The balance holds the bonus already.
void MyInk::CountBonus(int bonus) {
  BriliantBonusKonexIgri = bonus;
  scolkoDolzhnoBitAlmazov = briliant;
  // Two counts would write to the same labels in turn, so the one under way ends first.
  _bonusCount.Stop();
  _bonusCount = DobalenieIzumrudovVKonceGkavi();
}

engine::Routine MyInk::DobalenieIzumrudovVKonceGkavi() {
  // Read once before the waits, because `CloseChapter` can reset the variable while the count
  // runs, and both the pace and the final save depend on it.
  const bool endsStory = Vars().Is(InkVar::kExit, StoryExit::Story);
  // With a balance of 105 and a chapter bonus of 5, the total shows 100 while "+1" to "+5" appear
  // over one second. It then climbs from 101 to 105 in half a second.
  const int before = scolkoDolzhnoBitAlmazov - BriliantBonusKonexIgri;
  textKonecIgriBriliant->SetText(std::to_string(before));
  for (int counted = 1; counted <= BriliantBonusKonexIgri; ++counted) {
    co_await engine::Wait(endsStory ? kQuickCountStep : kCountStep);
    textKonecAddIgriBriliant->SetText(fmt::format("+{}", counted));
  }
  // The total runs twice as fast as a chapter's bonus.
  for (int total = before + 1; total <= scolkoDolzhnoBitAlmazov; ++total) {
    co_await engine::Wait(kCountStep / 2);
    textKonecIgriBriliant->SetText(std::to_string(total));
  }
  // Ends on the live balance, which may have moved since the target was taken.
  textKonecIgriBriliant->SetText(std::to_string(briliant));
  PeredatZnacheniyaBriliantovAndKluchey();
  // A story's bonus came with its record, so only a chapter's count ends by storing and uploading
  // the balance.
  if (!endsStory) SaveBriliant();
}

engine::Task<> MyInk::SendEndChapterStatistic(int storyId, int book, int chapter) {
  // A failure is logged and goes no further, so a caller that awaits this carries on as after a
  // success.
  try {
    co_await _apiClient->Chapter().SendEndChapterStatistic(storyId, book, chapter);
    engine::LogInfo("stat send 2");
  } catch (const std::exception& failure) {
    engine::Get<ServerTroubles>().Withdraw(failure);  // No window tells it.
    engine::LogInfo("stat no send 1");
  }
}

engine::Task<> MyInk::SendEndLog(std::string text) {
  return SendDiagnosticLine(std::move(text), "log info false no send 1");
}

}  // namespace game
