/*
 * Runs the tapping side of a flower-order puzzle on the story's screen. OnStart binds the five
 * buttons through kFlowerRows, and Choose changes the tapped button's look, records the pick in
 * _order and starts two independent routines. ProverkaOtveta reports a complete answer through
 * OtpravkaOtveta, which hands control back to the story. proverkaA fades a hint in when the latest
 * pick is out of place, and ZakritError and ZatuhanieError hold it and fade it out. Hint routines
 * running at the same time share izmeneniya and izmeneniya2.
 */
#include "game/minigames/games/flowers/Game.h"

#include <array>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/minigames/Buttons.h"
#include "game/story/controller/MyInk.h"
#include "game/story/scene/HistoryScript.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"

namespace game {
namespace {

using Flower = FlowerOrder::Flower;

/// A flower's button, its picked look and the operation that picks it.
struct FlowerRow {
  Flower flower;
  engine::Ref<engine::Node> Game::* button;
  std::shared_ptr<engine::Sprite> Game::* picked;
  void (Game::*choose)();
};

// RowOf uses the Flower value as an index, so the rows must stay in the enum's order.
constexpr std::array kFlowerRows = {
    FlowerRow{Flower::Romashka, &Game::btnRomashka, &Game::spritebtnRomashka, &Game::ChooseRomashka},
    FlowerRow{Flower::Shalfey, &Game::btnShalfey, &Game::spritebtnShalfey, &Game::ChooseShalfey},
    FlowerRow{Flower::Rose, &Game::btnRose, &Game::spritebtnRose, &Game::ChooseRose},
    FlowerRow{Flower::Narcis, &Game::btnNarcis, &Game::spritebtnNarcis, &Game::ChooseNarcis},
    FlowerRow{Flower::Mint, &Game::btnMint, &Game::spritebtnMint, &Game::ChooseMint},
};

const FlowerRow& RowOf(Flower flower) { return kFlowerRows.at(static_cast<size_t>(flower)); }

constexpr engine::Color kHintPaper{1, 1, 1};
constexpr engine::Color kHintWords{0, 0, 0};

}  // namespace

REGISTER_COMPONENT(Game);

void Game::Describe(engine::Schema<Game>& schema) {
  using Self = Game;
  schema.Field("btnNarcis", &Self::btnNarcis).Required();
  schema.Field("btnMint", &Self::btnMint).Required();
  schema.Field("btnRomashka", &Self::btnRomashka).Required();
  schema.Field("btnRose", &Self::btnRose).Required();
  schema.Field("btnShalfey", &Self::btnShalfey).Required();
  schema.Field("spritebtnNarcis", &Self::spritebtnNarcis);
  schema.Field("spritebtnMint", &Self::spritebtnMint);
  schema.Field("spritebtnRomashka", &Self::spritebtnRomashka);
  schema.Field("spritebtnRose", &Self::spritebtnRose);
  schema.Field("spritebtnShalfey", &Self::spritebtnShalfey);
  schema.Field("trueOtvet", &Self::trueOtvet);
  schema.Field("inkScript", &Self::inkScript);
  schema.Field("Game0", &Self::Game0).Required();
  schema.Field("historyScript", &Self::historyScript);
  schema.Field("panelErrrorGame", &Self::panelErrrorGame);
  schema.Field("Panel", &Self::Panel).Required();
  schema.Field("txtinPanel", &Self::txtinPanel).Required();
  schema.Field("ImageName", &Self::ImageName).Required();
  schema.Field("txtNamePanel", &Self::txtNamePanel).Required();
  schema.Field("izmeneniya", &Self::izmeneniya);
  schema.Field("izmeneniya2", &Self::izmeneniya2);
  schema.Field("wonText", &Self::wonText).Required();
  schema.Field("lostText", &Self::lostText).Required();
  schema.Handler("ChooseNarcis", &Self::ChooseNarcis);
  schema.Handler("ChooseMint", &Self::ChooseMint);
  schema.Handler("ChooseRomashka", &Self::ChooseRomashka);
  schema.Handler("ChooseRose", &Self::ChooseRose);
  schema.Handler("ChooseShalfey", &Self::ChooseShalfey);
}

void Game::Show() {
  if (!_hasAnswered) {
    Game0->SetActive(true);
    if (inkScript) _view.Widen(inkScript->cam, *Game0);
    return;
  }
  engine::LogWarning("The story asks for the flower game again, which has no second round");
  // _hasAnswered is set only for a complete order, and Pick refuses further flowers, so this gives
  // the same answer as the first time.
  GiveBackTaps(*inkScript, _order.Answer());
}

void Game::GiveBackTaps(MyInk& myInk, std::string_view answer) {
  // Both variables are written before the taps come back, so the next tap already finds the
  // request cleared and the answer set.
  myInk.Vars().Set(InkVar::kFlowerGame, "");
  myInk.Vars().Set(InkVar::kFlowerGameAnswer, answer);
  myInk.EnableMouseTap->SetLineWaiting(true);
  myInk.EnableMouseTap->TurnOnTap();
  myInk.boolTimer = true;
}

void Game::OnStart() {
  // An authored inkScript is kept; the search is only a fallback.
  if (!inkScript) inkScript = MyInk::Find();
  if (const engine::Ref<engine::Node> camera = engine::FindTagged("MainCamera")) {
    historyScript = camera->Get<HistoryScript>();
  }
  // _order works on its own copy, so changing trueOtvet after this point does not affect the game.
  _order.trueOtvet = trueOtvet;
  for (const FlowerRow& row : kFlowerRows) {
    engine::Event& click = (this->*row.button)->Get<Buttons>()->OnButtonClick;
    // Cleared first, so that a handler already on the button does not run beside the one added
    // here.
    click.Clear();
    click.Add(*this, [this, choose = row.choose] { (this->*choose)(); });
  }
}

void Game::Choose(Flower flower) {
  if (_order.IsPicked(flower)) return;
  const FlowerRow& row = RowOf(flower);
  const engine::Ref<engine::Node>& button = this->*row.button;
  // A flower with no picked sprite keeps its look, but its pick still counts.
  if (const std::shared_ptr<engine::Sprite>& picked = this->*row.picked) {
    button->Get<engine::SpriteRenderer>()->sprite = picked;
    // A second tap on a picked flower shows its pressed look, and then this one rather than the unpicked one.
    button->Get<Buttons>()->Normalimg = picked;
  }
  // Recorded before the two routines start, because they read _order when they wake rather than
  // taking the pick as an argument.
  _order.Pick(flower);
  inkScript->Vars().Set(InkVar::kFlowerGame, "");
  ProverkaOtveta();
  proverkaA();
}

engine::Routine Game::proverkaA() {
  co_await engine::Wait(kHintStep);
  // Each step looks at the latest pick again: one made in place on the way stops the hint where it stands.
  while (!_order.LastPickInPlace()) {
    // Alpha climbs by 0.04 a step, so from 0 the hint is full after about 25 steps. The sum may
    // pass 1, so full alpha is set outright, and the counter returns to 0 for the next hint.
    if (izmeneniya >= 1) {
      SetHintAlpha(1);
      izmeneniya = 0;
      ZakritError();
      co_return;
    }
    SetHintAlpha(izmeneniya);
    izmeneniya += kHintFade;
    co_await engine::Wait(kHintStep);
  }
}

engine::Routine Game::ZakritError() {
  co_await engine::Wait(kHintTime);
  ZatuhanieError();
}

engine::Routine Game::ZatuhanieError() {
  co_await engine::Wait(kHintStep);
  // From 1 the last alpha drawn here is about 0.08; the next value, about 0.04, ends the loop and
  // the hint is set to 0. A start at or below 0.05 skips the loop, and the hint goes at once.
  while (izmeneniya2 > kHintFadeOutEnd) {
    SetHintAlpha(izmeneniya2);
    izmeneniya2 -= kHintFade;
    co_await engine::Wait(kHintStep);
  }
  SetHintAlpha(0);
  izmeneniya2 = 1;
}

// One alpha for all four parts makes the hint fade as a whole; only txtinPanel is black.
void Game::SetHintAlpha(float alpha) const {
  Panel->color = kHintPaper.WithAlpha(alpha);
  ImageName->color = kHintPaper.WithAlpha(alpha);
  txtNamePanel->color = kHintPaper.WithAlpha(alpha);
  txtinPanel->color = kHintWords.WithAlpha(alpha);
}

engine::Routine Game::ProverkaOtveta() {
  co_await engine::Wait(kCheckDelay);
  // Read after the wait and not at the tap, so the routine of the fourth pick can also find five
  // picks when the last one follows quickly.
  if (_order.IsComplete()) OtpravkaOtveta();
}

// Completeness is tested before the flag is exchanged. The other way round, a call made too early
// would set _hasAnswered and block the real answer.
void Game::OtpravkaOtveta() {
  // Two quick last taps both come here; the story hears once.
  if (!_order.IsComplete() || std::exchange(_hasAnswered, true)) return;
  const std::string_view answer = _order.Answer();
  // Without a HistoryScript only the pop-up is left out; the story still gets its answer and its
  // taps.
  if (historyScript) {
    historyScript->ZapuskVsplivausheeOkno(kPopUpTime);
    historyScript->txtVsplivausheeOkno->SetText(_l10n->Message(answer == FlowerOrder::kWon ? wonText : lostText));
  }
  // Nothing else would give the story its taps back.
  GiveBackTaps(*inkScript, answer);
  _view.Restore();
  Game0->SetActive(false);
}

}  // namespace game
