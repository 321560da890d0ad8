/*
 * Puts the story's current choices on screen one after another and carries the picked one back
 * into the story. Run starts the build, which marks each choice as paid, stat-gated or advert in
 * flags on the shared controller just before its button is created and reads them. A tap and an
 * expired countdown both end in OnClickChoiceButton, which lets one pick through. After the picked
 * button's animation the story advances, the buttons are destroyed and the choice variables go
 * back to rest before the next line is requested.
 */
#include "game/story/tap/BtnChoiseConstructor.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IGameLogger.h"
#include "game/story/controller/MessageContructor.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/ButtonForInk.h"
#include "game/story/tap/NextInkAfterTap.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/view/AllAnimationForHistory.h"
#include "game/story/view/ForSizeDialogAndChoise.h"
#include "ink/Story.h"

namespace game {
namespace {

constexpr auto kButtonInterval = 0.4s;
constexpr int kCountdownSteps = 50;
constexpr auto kCountdownStepTime = 0.1s;
// Choices are matched by index from 0, so a variable resting at 10 marks no button in a set of up
// to ten.
constexpr int kNoButton = 10;
constexpr int kCountdownButtonAtRest = 4;
constexpr int kHideWalletPlate = 4;

}  // namespace

BtnChoiseConstructor::BtnChoiseConstructor(MyInk& myInk, std::shared_ptr<engine::Template> buttonTemplate)
    : ScenePart(myInk), _buttonTemplate(std::move(buttonTemplate)) {
  // Set on the template before it is instantiated, so each button made from it starts with the
  // controller and the tag.
  _buttonTemplate->Root().Get<ButtonForInk>()->inkScript = myInk;
  _buttonTemplate->Root().SetTag("BtnChoise");
}

void BtnChoiseConstructor::Run() {
  // A box that comes back after a camera move or the wardrobe asks again for buttons that are still up.
  if (!_myInk.btnChoises.empty() && _myInk.btnChoises.front()) return;
  _myInk.btnChoises.clear();
  // Taking a choice leaves both flags set. Without this reset the next set would ignore its taps.
  _isLocked = _isTaken = false;
  if (Vars().Is(InkVar::kWalletPlate, kHideWalletPlate)) _myInk.PlashakAlmaziPriVibore->SetActive(false);
  AddbtnChoise();
}

engine::Routine BtnChoiseConstructor::AddbtnChoise() {
  const std::vector<ink::Choice> choices = _myInk.story->CurrentChoices();
  MakeRoomFor(static_cast<int>(choices.size()));
  for (const ink::Choice& choice : choices) {
    // The flags describe one choice at a time. They must be cleared here, or a plain choice after
    // a paid one would also become paid, and they must be set before CreateChoiceView, whose Show
    // call reads them along with `viborknopky`.
    _myInk.vkluchitBtnPlatnaya = _myInk.vkluchitBtnStat = _myInk.vkluchitBtnReklama = false;
    _myInk.viborknopky = choice.index;
    _myInk.EnableMouseTap->TurnOffTap();
    PaymantButtons(choice.index);
    StatsButtons(choice.index);
    AdsButtons(choice.index);
    CreateChoiceView(engine::Trim(choice.text))->SetLocalPosition(PositionButtons(choice.index));
    _myInk.boolTimer = false;
    // The wait also follows the last button: three choices appear at about 0, 0.4 and 0.8 seconds,
    // and the steps after the loop run at about 1.2.
    co_await engine::Wait(kButtonInterval);
  }
  for (const auto& button : _myInk.btnChoises) button->Get<ButtonForInk>()->EnableIfPlain();
  ShowShade();
  // Started after the last button is up, so building the set takes nothing from the player's time.
  if (Vars().Is(InkVar::kCountdown, 1)) _countdown = RabotaTimera();
}

void BtnChoiseConstructor::PaymantButtons(int index) {
  for (size_t slot = 0; slot < InkVar::kPaidButton.size(); ++slot) {
    if (Vars().Int(InkVar::kPaidButton[slot]) != index) continue;
    _myInk.vkluchitBtnPlatnaya = true;
    _myInk.CenaVibora = Vars().Int(InkVar::kPaidPrice[slot]);
    // Without an id of its own a choice goes by the last one; stored purchases rely on that.
    if (const int id = Vars().Int(InkVar::kPaidId[slot]); id > 0) _myInk.numberOfChoise = id;
    ShowPlate(_myInk.PlashakAlmaziPriVibore);
    _myInk.SkolkoAlmazov->SetText(std::to_string(_myInk.briliant));
    _myInk.PeredatZnacheniyaBriliantovAndKluchey();
  }
}

void BtnChoiseConstructor::StatsButtons(int index) {
  for (size_t slot = 0; slot < InkVar::kStatButton.size(); ++slot) {
    if (Vars().Int(InkVar::kStatButton[slot]) != index) continue;
    _myInk.vkluchitBtnStat = true;
    _myInk.ColvoStat = Vars().Int(InkVar::kStatRequired[slot]);
    _myInk.numStatsprite = Vars().Int(InkVar::kStatNumber[slot]);
    _myInk.numChoiseBtnStat = index;
    // A choice past the end of the plate list is still stat-gated, but shows no plate.
    if (index < std::ssize(_myInk.PlashkaCenStatov)) ShowPlate(_myInk.PlashkaCenStatov[index]);
  }
}

void BtnChoiseConstructor::AdsButtons(int index) {
  for (const auto variable : InkVar::kAdvertButton) {
    if (Vars().Int(variable) != index) continue;
    _myInk.vkluchitBtnReklama = true;
    _myInk.numChoiseBtnReklama = index;
  }
}

void BtnChoiseConstructor::ShowPlate(const engine::Ref<engine::Node>& plate) {
  plate->SetActive(true);
  // Recorded so that Btnchose can hide the plates shown for this set without knowing which kinds
  // they were.
  _myInk.plashkiSoStatamiAndAlmazami.push_back(plate);
}

engine::Ref<engine::Node> BtnChoiseConstructor::CreateChoiceView(const std::string& text) {
  const auto button = engine::Instantiate(_buttonTemplate, _myInk.panelTwo);
  _myInk.btnChoises.push_back(button);
  button->Get<ButtonForInk>()->Show(text);
  return button;
}

const Polozheniyabtn& BtnChoiseConstructor::Layout(bool underPlate) const {
  const ForSizeDialogAndChoise& sizes = *_myInk.forSizeDialogAndChoise;
  const auto& layouts = underPlate ? sizes.polozheniyaBtnPodskazkaList : sizes.polozheniyaBtnList;
  return EntryOrLast(layouts, _myInk.story->CurrentChoices().size());
}

engine::Vec3 BtnChoiseConstructor::PositionButtons(int index) const {
  const ForSizeDialogAndChoise& sizes = *_myInk.forSizeDialogAndChoise;
  const bool underPlate = IsNarratorOrHint(_myInk.Inknm) || _myInk.NameCharacterInPodskazka;
  // The offsets add up as a distance downwards and are negated on return. With a start of 100, a
  // line offset of 20 and a step of 90, the button at index 2 lands at y -300.
  const float drop = (underPlate ? sizes.StartBtnYPodskazka : sizes.StartBtnY) +
                     EntryOrLast(Layout(underPlate).LineCountTransformY, sizes.lineCountForBtnChoise) +
                     static_cast<float>(index) * sizes.YNextBtn;
  return {underPlate ? sizes.StartBtnXPodskazka : sizes.BtnTransformX, -drop, 0};
}

/// Lifts the line when the last button would otherwise leave the screen.
void BtnChoiseConstructor::MakeRoomFor(int count) const {
  engine::Node& panel = *_myInk.panelTwo;
  // Finds the bottom of the last button in the coordinates of the panel's parent. A panel at -200,
  // a last button at -300 and a height of 80 give -580. If the parent ends at -540, the overflow
  // is 40 and the panel rises by 40.
  const float lowest = panel.LocalPosition().y + PositionButtons(count - 1).y - _buttonTemplate->Root().Size().y;
  const float overflow = panel.Parent()->LocalRect().min.y - lowest;
  if (overflow > 0) panel.SetOffset(panel.Offset() + engine::Vec2(0, overflow));
}

void BtnChoiseConstructor::ShowShade() const {
  const ForSizeDialogAndChoise& sizes = *_myInk.forSizeDialogAndChoise;
  const float offset = EntryOrLast(Layout(IsNarratorOrHint(_myInk.Inknm)).ZeniTransformY, sizes.lineCountForBtnChoise);
  _myInk.Zeni->SetLocalPosition({sizes.ZeniTransformX, _myInk.panelTwo->LocalPosition().y + offset, 0});
  _myInk.Zeni->SetActive(true);
}

engine::Routine BtnChoiseConstructor::RabotaTimera() {
  _myInk.GOCircleTimer->fillAmount = 0;
  _myInk.GOTimer->SetActive(true);
  for (int step = 0; step <= kCountdownSteps;) {
    co_await engine::Wait(kCountdownStepTime);
    // A locked tick still waits but does not advance `step`, which is how the countdown stands
    // still. The loop ends once `step` reaches 51, about 5.1 seconds unlocked, and the minimum
    // keeps the last tick's 51/50 at a full circle.
    if (!IsLocked()) _myInk.GOCircleTimer->fillAmount = std::min(1.f, static_cast<float>(++step) / kCountdownSteps);
  }
  _myInk.messageContructor->CloseNotEnoughStats();
  _myInk.GOTimer->SetActive(false);
  // OnClickChoiceButton stops `_countdown`. Letting go of the handle first keeps that call from
  // stopping this routine while it is still running.
  _countdown = {};
  OnClickChoiceButton(Vars().Int(InkVar::kCountdownButton));
}

void BtnChoiseConstructor::SetLocked(bool locked) {
  _isLocked = locked;
  // Asks IsLocked and not the argument: once a choice is taken, unlocking after a purchase or an
  // advert must not revive the buttons.
  for (const auto& button : _myInk.btnChoises) button->Get<ButtonForInk>()->SetUsable(!IsLocked());
}

void BtnChoiseConstructor::OnClickChoiceButton(int index) {
  if (_isTaken) return;
  _myInk.viborknopky = index;
  // An index without a button, such as 3 in a set of three, is logged before `_isTaken` is set, so
  // the player can still pick another.
  if (index < 0 || index >= std::ssize(_myInk.btnChoises)) {
    _logger->Error(fmt::format(
        "BtnChoiseConstructor.OnClickChoiceButton. StoryID: {}, Book: {}, Chapter: {}, Location: {}, Num Vibora: {}",
        _myInk.LVL, Vars().Text(InkVar::kBook), Vars().Text(InkVar::kChapter), _myInk.numLocation, index));
    return;
  }
  // Set ahead of the animation that Btnchose waits for, so a second tap during it is dropped.
  _isTaken = true;
  SetLocked(true);
  _countdown.Stop();
  Btnchose(index);
}

engine::Routine BtnChoiseConstructor::Btnchose(int index) {
  _myInk.boolTimer = false;
  FadeOtherButtons(index);
  co_await _myInk.btnChoises[index]->Get<engine::Animator>()->PlayAndWait(_myInk.allAnimationForHistory->Button2);

  // The story moves only now, because the fade and the animation still need the buttons of the old
  // set.
  _myInk.story->Choose(index);
  _myInk.vkluchitBtnPlatnaya = false;
  _myInk.otkritiMenu = false;
  for (const auto& plate : std::exchange(_myInk.plashkiSoStatamiAndAlmazami, {})) plate->SetActive(false);
  _myInk.GOTimer->SetActive(false);
  _myInk.Zeni->SetActive(false);
  StartRefreshBtn();
}

void BtnChoiseConstructor::FadeOtherButtons(int taken) const {
  const AllAnimationForHistory& animations = *_myInk.allAnimationForHistory;
  engine::Controller fade = animations.Button1;
  if (_myInk.vklucheniPlatnie || _myInk.vklucheniReklama) fade = animations.Button3;
  // Checked last, so the stat animation wins when paid or advert choices are also present.
  if (_myInk.vklucheniStati) fade = animations.ButtonStat;
  for (const auto& button : _myInk.btnChoises) {
    if (button != _myInk.btnChoises[taken]) button->Get<engine::Animator>()->SetController(fade);
  }
}

void BtnChoiseConstructor::StartRefreshBtn() {
  for (const auto& button : std::exchange(_myInk.btnChoises, {})) {
    button->SetActive(false);
    button->Destroy();
  }
  _myInk.platnieKnopki.clear();
  _myInk.vklucheniPlatnie = _myInk.vklucheniStati = _myInk.vklucheniReklama = false;
  // Must come before NextInk: the next line may set these variables for choices of its own, and a
  // later reset would wipe them.
  ResetChoiceVariables();

  _myInk.afterBTnChoise = true;
  _myInk.NextInkAfterTap->NextInk();
  Vars().Set(InkVar::kSaveGate, 0);
  _myInk.SaveFilejson();
  _myInk.GetproverkaTelefonaInGame();
}

void BtnChoiseConstructor::ResetChoiceVariables() const {
  const InkVariables vars = Vars();
  vars.Set(InkVar::kCountdown, 0);
  vars.Set(InkVar::kCountdownButton, kCountdownButtonAtRest);
  for (const auto& family : {InkVar::kPaidButton, InkVar::kStatButton, InkVar::kAdvertButton}) {
    for (const auto variable : family) vars.Set(variable, kNoButton);
  }
  for (const auto& family : {InkVar::kPaidPrice, InkVar::kStatNumber, InkVar::kStatRequired}) {
    for (const auto variable : family) vars.Set(variable, 0);
  }
}

}  // namespace game
