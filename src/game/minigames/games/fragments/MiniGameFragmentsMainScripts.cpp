/*
 * Runs a guessing game in which one fragment is right and each wrong tap breaks a fragment and
 * uses up a try. OnEnable restores the board from the slot, then either reports a decided board at
 * once or opens the taps after a pause. OnFrame finds the tapped fragment, and TapFragment lets
 * _board judge it, saves the slot, and ends the game or reopens the taps. _tapsOpen and the
 * colliders are closed together between taps. A second, small component passes pose and sound
 * calls on to an animator and an audio source.
 */
#include "game/minigames/games/fragments/MiniGameFragmentsMainScripts.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/progress/Slot.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
constexpr std::string_view kTrueFragment = "whatChooseTrueFragments";
constexpr std::string_view kHintVariable = "TextForAttempt";
// Hints for 1 to 3 tries left come from story variables named with the count, such as
// "TextForAttempt2".
constexpr int kHintsFromScript = 3;
// Preference keys that delPopitki removes; the board itself is kept in the slot.
constexpr std::string_view kOldTries = "FragmentsPopitki";
constexpr std::string_view kOldChoices = "WhatFragmentsWasChoose";
}  // namespace

REGISTER_COMPONENT(MiniGameFragmentsMainScripts);
REGISTER_COMPONENT(MiniGameFragmentsParentAnimatorMessage);

void MiniGameFragmentsMainScripts::Describe(engine::Schema<MiniGameFragmentsMainScripts>& schema) {
  using Self = MiniGameFragmentsMainScripts;
  schema.Field("goFragments", &Self::goFragments);
  schema.Field("textAfterPopitki", &Self::textAfterPopitki);
  schema.Field("goTextTmp", &Self::goTextTmp);
  schema.Field("audioSource", &Self::audioSource);
  schema.Field("wrongToogleClip", &Self::wrongToogleClip);
  schema.Field("rightToggleClip", &Self::rightToggleClip);
  schema.Field("isGame", &Self::isGame);
  schema.Field("isGameWin", &Self::isGameWin);
  schema.Field("animForWin", &Self::animForWin);
  schema.Handler("EndGame", &Self::EndGame);
}

void MiniGameFragmentsMainScripts::OnEnable() {
  _tapsOpen = false;
  PopitokWasDoing = 0;
  if (isGame) {
    // Has to come before ReadHints, which already uses _myInk. Without isGame nothing is
    // registered, so _myInk is looked up instead.
    Register(GetNode());
    ReadHints();
  } else {
    _myInk = MyInk::Find();
  }
  if (isGameWin) {
    // In this mode only the pose is set, from the stored result; the board is neither read nor
    // changed.
    if (animForWin) animForWin->SetParameter(POSE, static_cast<float>(_myInk->Vars().Int(InkVar::kMiniGameResult)));
    return;
  }
  Slot& slot = _myInk->CurrentSlot();
  // Runs without isGame as well, so broken fragments are switched off there too, but the taps stay
  // closed.
  RestoreBoard(slot);
  if (!isGame) return;
  if (_board.IsOver()) {
    // Coming back to a board already decided: nothing is left to tap, and the story gets what was stored.
    SwitchColliders(false);
    EndOnce(_board.found);
    return;
  }
  ShowHint(_board.triesLeft);
  vkluchitColliderOnStart();
}

void MiniGameFragmentsMainScripts::ShowHint(int triesLeft) const {
  // The index is the number of tries left; a count with no entry leaves the text as it is.
  if (goTextTmp && triesLeft >= 0 && triesLeft < std::ssize(textAfterPopitki))
    goTextTmp->SetText(textAfterPopitki[triesLeft]);
}

void MiniGameFragmentsMainScripts::ReadHints() {
  for (std::string& hint : textAfterPopitki) hint = _l10n->Message(hint);
  // Entry 3 needs a list of at least four. Entry 0 keeps its localised text, while the loop below
  // overwrites 1 to 3.
  if (std::ssize(textAfterPopitki) <= kHintsFromScript) textAfterPopitki.resize(kHintsFromScript + 1);
  for (int left = 1; left <= kHintsFromScript; ++left) {
    textAfterPopitki[left] = _myInk->Vars().Text(fmt::format("{}{}", kHintVariable, left));
  }
}

void MiniGameFragmentsMainScripts::RestoreBoard(Slot& slot) {
  const InkVariables vars = _myInk->Vars();
  std::optional<FragmentBoard> stored;
  try {
    stored = FragmentBoard::Parse(slot.Progress->MiniGameFragmentsData);
  } catch (const std::invalid_argument& error) {
    // Text that Parse rejects is treated like an empty slot: `stored` stays empty and a new board
    // is set up below.
    engine::LogError("[Fragments] The stored board is dropped: {}", error.what());
  }
  if (!stored) {
    slot.Progress->MiniGameFragmentsData = std::string(FragmentBoard::kNothingStored);
    _board = {.triesLeft = vars.Int(InkVar::kMiniGameAttempts)};
    vars.Set(InkVar::kMiniGameResult, 0);
  } else {
    _board = *stored;
    vars.Set(InkVar::kMiniGameResult, _board.found);
    // Both tests are needed: a board with fragment 3 found on the last try also has 0 tries left,
    // but it is a win.
    if (_board.found == 0 && _board.triesLeft <= 0) vars.Set(InkVar::kMiniGameAttempts, -1);
  }
  kolvoPopitok = _board.triesLeft;
  whatObjectOnOff = _board.broken;
  for (int index = 0; index < std::ssize(goFragments); ++index) {
    // whatObjectOnOff has five entries, so a sixth node in goFragments would make at() throw.
    if (whatObjectOnOff.at(index) == 1) goFragments[index]->SetActive(false);
  }
  const int fromScript = vars.Int(kTrueFragment);
  // Needs the restored board, since a broken fragment cannot be the true one. If the script says 2
  // and 2 is broken, another is drawn and written back, so that the script and the game agree.
  numTrueFragments = _board.TrueFragment(fromScript, engine::Get<engine::Random>());
  if (numTrueFragments != fromScript) vars.Set(kTrueFragment, numTrueFragments);
}

void MiniGameFragmentsMainScripts::OnFrame() {
  if (!isGame || !_tapsOpen || !TakesInput() || !engine::Get<engine::Input>().WasReleased()) return;
  const engine::Ref<engine::Collider> hit = ColliderUnderPointer();
  if (!hit) return;
  for (const auto& fragment : goFragments) {
    // The collider must sit on the fragment's own node; a hit on a child's collider matches
    // nothing.
    if (&hit->GetNode() != fragment.Get()) continue;
    // The number comes from the node's name, while TapFragment takes the node at number - 1. The
    // names must therefore run from "1" in list order. A name that is no number is ignored.
    if (const std::optional<int> number = engine::TryParseInt(fragment->Name())) TapFragment(*number);
    return;
  }
}

void MiniGameFragmentsMainScripts::TapFragment(int number) {
  // Counts ignored taps too; the tries that matter are those in _board.
  ++PopitokWasDoing;
  const FragmentBoard::Tap tap = _board.Pick(number, numTrueFragments);
  if (tap == FragmentBoard::Tap::Ignored) return;
  // Comes after the check for an ignored tap, which has to leave the taps open because nothing
  // would reopen them.
  _tapsOpen = false;
  SwitchColliders(false);
  const engine::Ref<engine::Node>& fragment = goFragments.at(number - 1);
  const auto animator = fragment->Get<engine::Animator>();
  Slot& slot = _myInk->CurrentSlot();
  if (tap == FragmentBoard::Tap::Found) {
    Play(audioSource, rightToggleClip);
    if (animator) animator->SetParameter(POSE, kPoseRight);
    // Saved before the end is reported, so a later opening finds the decided board and reports the
    // same number.
    Store(slot);
    endGames(number);
    return;
  }
  Play(audioSource, wrongToogleClip);
  if (animator) animator->SetParameter(POSE, kPoseBroken);
  const int left = _board.triesLeft;
  ShowHint(left);
  whatObjectOnOff = _board.broken;
  // Saved after each wrong tap, so reopening the game brings back neither the try nor the
  // fragment.
  Store(slot);
  if (left == 0) {
    // Fragments are numbered from 1, so 0 stands for none found.
    endGames(0);
  } else {
    ZapuskColliderTrue(number - 1);
  }
}

void MiniGameFragmentsMainScripts::Store(Slot& slot) const {
  slot.Progress->MiniGameFragmentsData = _board.Format();
  _myInk->SaveFilejson();
}

void MiniGameFragmentsMainScripts::SwitchColliders(bool isOn) const {
  for (const auto& fragment : goFragments) {
    for (const auto& collider : fragment->GetAllInTree<engine::Collider>(engine::Search::All))
      collider->SetEnabled(isOn);
  }
}

// Closes the colliders at once and opens the taps only after the wait; OnEnable does not wait for
// it.
engine::Routine MiniGameFragmentsMainScripts::vkluchitColliderOnStart() {
  SwitchColliders(false);
  co_await engine::Wait(kWaitBeforeTaps);
  SwitchColliders(true);
  _tapsOpen = true;
}

// Takes a zero-based index, so broken fragment 2 arrives as 1. It stays in place during the wait
// and is switched off once the colliders are back on, before taps are accepted.
engine::Routine MiniGameFragmentsMainScripts::ZapuskColliderTrue(int index) {
  co_await engine::Wait(kWaitAfterWrong);
  SwitchColliders(true);
  goFragments.at(index)->SetActive(false);
  _tapsOpen = true;
}

// The delay leaves time for the last pose and sound; OnEnable reports a decided board without it.
void MiniGameFragmentsMainScripts::endGames(int rezult) { EndOnce(rezult, kWaitBeforeEnd); }

void MiniGameFragmentsMainScripts::EndGame(int rezult) { endGames(rezult); }

void MiniGameFragmentsMainScripts::delPopitki() {
  engine::Prefs().DeleteKey(kOldTries);
  // The old choices carry the suffixes 0 to 4, unlike the fragments, which count from 1.
  for (int index = 0; index < FragmentBoard::kFragments; ++index) {
    const std::string key = fmt::format("{}{}", kOldChoices, index);
    if (engine::Prefs().HasKey(key)) engine::Prefs().DeleteKey(key);
  }
}

void MiniGameFragmentsParentAnimatorMessage::Describe(engine::Schema<MiniGameFragmentsParentAnimatorMessage>& schema) {
  using Self = MiniGameFragmentsParentAnimatorMessage;
  schema.Field("anim", &Self::anim);
  schema.Field("sound", &Self::sound);
  schema.Field("broken", &Self::broken);
  schema.Field("right", &Self::right);
  schema.Handler("ChangePose", &Self::ChangePose);
  schema.Handler("PlaySound", &Self::PlaySound);
}

void MiniGameFragmentsParentAnimatorMessage::ChangePose(int value) {
  if (anim) anim->SetParameter(MiniGameFragmentsMainScripts::POSE, static_cast<float>(value));
}

void MiniGameFragmentsParentAnimatorMessage::PlaySound(int index) {
  // Index 0 plays the broken sound and any other value the right one.
  MiniGame::Play(sound, index == 0 ? broken : right);
}

}  // namespace game
