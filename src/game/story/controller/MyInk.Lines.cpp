/*
 * Brings a story line onto the screen: stores its text and speaker, shows the speaking figure,
 * moves the previous text box aside and creates the new one after a delay that suits the scene.
 * The variants that wait for a prop, a layer or a darkening end in the same pair of calls,
 * CreateTextWithCharacter and then StartSound. They differ in the delay they pass and in the story
 * variables they reset.
 */
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryRules.h"
#include "game/story/tap/CreateContentConstructor.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/view/CreateCharacterInitializer.h"
#include "game/wardrobe/data/NonReplaceableThingsConstructor.h"

namespace game {
namespace {

constexpr auto kOldBoxLifetime = 0.15s;
constexpr auto kMelodyAfterTyping = 0.1s;
// Serves twice in PosleAvtobusa: as the delay of the new line and as the wait before the prop is
// marked as in place.
constexpr float kPropMoveSeconds = 3.5f;
constexpr float kLayerChangeSeconds = 1;

// At transition speed: how long a darkening is waited out, and how much later its line comes.
constexpr float kDarkeningWait = 1;
constexpr float kCutSceneDarkeningWait = 2.5f;
constexpr float kShortTextDelay = 0.5f;
constexpr float kLongTextDelay = 1.5f;
constexpr float kQuickDarkeningWait = 2;

}  // namespace

void MyInk::CreateContentView(std::string text) {
  // Kept in a member because ShowLineOverDim, which receives no text, passes it on to ShowEkran2.
  NewText = WithoutLineBreak(text);
  names = Vars().Speaker();
  CreateContentConstructor->Locations();
}

void MyInk::ForPhoneCreateText() {
  // Only raises the flag: when neither variable is 1, the earlier value stays.
  if (Vars().HasAndIs(InkVar::kPhoneCall, 1) || Vars().HasAndIs(InkVar::kPhoneMessage, 1)) IsNotShowDialog = true;
}

void MyInk::viborPoyavleniyaPersongei() {
  NonReplaceableThingsConstructor->Check();
  // The hero is tested first. Another speaker gets a figure only when it is neither narrator nor
  // hint and the camera rests.
  if (Vars().HeroSpeaks()) {
    ShowHeroFigure();
  } else if (!IsNarratorOrHint(Vars().Speaker()) && Vars().CameraAtRest()) {
    createCharacterInitializer->CreateCharacter(CREATE_NPC);
  }
}

void MyInk::ShowHeroFigure() {
  // "3,5" gives 3 and 5, while a lone "3" gives 3 for both.
  const InkFields emotions = Vars().Fields(InkVar::kHeroEmotion, ",");
  emociya = emotions.Int(0);
  emociyaSecond = emotions.Count() > 1 ? emotions.Int(1) : emociya;

  if (Inknm == Vars().Text(InkVar::kHeroName) && !afterShop) {
    // Two different emotions never count as kept: with 3 showing, "3" returns early but "3,5" goes
    // on.
    const bool keepsExpression = emociya == NumEmotionOfPlayerNow && emociyaSecond == emociya;
    if (keepsExpression || !Vars().CameraAtRest()) return;
    // The flag is lowered only when the figure is really created anew, so the early return above
    // leaves it set for a later line.
    if (!smenaLocaciiForPlayer) return createCharacterInitializer->CharacterContinuesTalk(CREATE_GG);
    smenaLocaciiForPlayer = false;
  }
  createCharacterInitializer->CreateCharacter(CREATE_GG);
  afterShop = false;
}

void MyInk::ChooseWhoSayLeftRight() {
  if (!ChapterPosition{LVL, Book, seria}.GamePlacesLeftNpc()) return;
  const InkVariables vars = Vars();
  // With the hero absent and side 0, an ordinary speaker is copied as the left character, while
  // narrator, hint and hero leave the old value. The other three combinations of 0 and 1 clear it,
  // and any further value changes nothing.
  const std::pair sides(vars.Int(InkVar::kNpcSide), vars.Int(InkVar::kHeroPresent));
  if (sides == std::pair(0, 1) || sides == std::pair(1, 1) || sides == std::pair(1, 0)) {
    vars.Set(InkVar::kLeftNpc, "");
  } else if (sides == std::pair(0, 0) && !IsNarratorOrHint(vars.Speaker()) && !vars.HeroSpeaks()) {
    vars.Copy(InkVar::kSpeaker, InkVar::kLeftNpc);
  }
}

void MyInk::ZapuskTextFind() {
  // The panel takes panelTwo's offset before it receives the old box. From then on the box is
  // among the children that RemoveChildren destroys.
  panel->SetOffset(panelTwo->Offset());
  FindeText = FindTextNew;
  storyTextMyOld = storyTextMy;
  storyTextMy->SetParent(panel);
  EnableMouseTap->SetLineWaiting(true);
  boolTimer = true;
}

engine::Routine MyInk::RemoveChildren() {
  if (!FindeText) co_return;
  co_await engine::Wait(kOldBoxLifetime);
  // Takes every child the panel has by now, including one added during the wait.
  panel->DestroyChildren();
}

void MyInk::PutLinesAway() {
  // Blurred with the scene, a box keeps its shape but loses its words, and would stand there empty.
  for (const NodeRef& words :
       {panel, panelTwo, PanelEpigraf, CanvasZapusknachalaGlavi, panelInputname, PlashakAlmaziPriVibore}) {
    if (words) words->SetActive(false);
  }
  HideBtnPhone();
}

engine::Routine MyInk::PosleAvtobusa(std::string text) {
  CreateContentConstructor->CreateTextWithCharacter(text, kPropMoveSeconds);
  CreateContentConstructor->StartSound();
  co_await engine::Wait(kPropMoveSeconds);
  // Set only after the full wait, although the line and its sound were started before it.
  Vars().Set(InkVar::kPropAppearance, static_cast<int>(PropState::InPlace));
}

engine::Routine MyInk::StartTextAfterShowHideLayer(std::string text) {
  if (text.empty()) co_return;  // A darkening brings this line on.
  startPoyavleniePersaNPC = true;
  CreateContentConstructor->CreateTextWithCharacter(text, Vars().Float(InkVar::kTextDelay) + kLayerChangeSeconds);
  CreateContentConstructor->StartSound();
}

engine::Routine MyInk::ShowEkran2(std::string text) {
  const float textDelay = ZnachenieVvodaImeni ? kShortTextDelay : kLongTextDelay;
  // At speed 2 with a text delay of 0.5, one second becomes 1 / 2 + 0.5 = 1 second. The story
  // variable is read anew at each call.
  const auto delayed = [this](float seconds) {
    return seconds / speedZatemnenieLocKat + Vars().Float(InkVar::kTextDelay);
  };
  if (!KatscenaperedSmenoiLocacii) {
    co_await engine::Wait(delayed(kDarkeningWait));
    RememberDarkeningAlpha();
  }
  // Tested again instead of using an else: the flag may be raised while the first wait runs, and
  // then both waits pass.
  if (KatscenaperedSmenoiLocacii) {
    co_await engine::Wait(delayed(kCutSceneDarkeningWait));
    KatscenaperedSmenoiLocacii = false;
  }
  Vars().Set(InkVar::kDarkening, 0);
  CreateContentConstructor->CreateTextWithCharacter(text, delayed(textDelay));
  CreateContentConstructor->StartSound();
  // Must follow the creation of the line, whose delay still reads this variable.
  Vars().Set(InkVar::kTextDelay, "0");
}

/// Called by the two dimming animations, which have no other way to bring the line on.
void MyInk::ShowLineOverDim() { ShowEkran2(NewText); }

void MyInk::ShowEkranaAfterNewZatemnenie(std::string text) {
  Vars().Set(InkVar::kTextDelay, "0");
  // The story's own text delay plays no part here: at speed 2 the line comes after 2 / 2 + 0.5 =
  // 1.5 seconds.
  CreateContentConstructor->CreateTextWithCharacter(text, kQuickDarkeningWait / speedZatemnenie + kShortTextDelay);
  CreateContentConstructor->StartSound();
}

engine::Routine MyInk::ZapuskMelodiTExt() {
  co_await engine::Wait(kMelodyAfterTyping);
  CreateContentConstructor->MusicAndSoundConstructor.SwitchMelody();
}

}  // namespace game
