/*
 * Runs two clocks against each other: the approach, which loses the game when it runs out, and the
 * single arrow, which can win it first. OnStart draws a side and starts both the approach and the
 * wait for the crosshair; a press then launches ArrowRoutine. HeadHitOnArrow reports a contact
 * through IsArrowInTarget, and MonsterApproach settles which routine decides the outcome. A miss
 * ends nothing by itself, but leaves the loss to ApproachRoutine. MoveBg stands apart and scrolls
 * a picture.
 */
#include "game/minigames/games/monster/ScriptStory12MiniGame5.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
constexpr std::string_view kHeadName = "Head";
constexpr float kHandleUnitsPerTurn = 100;
}  // namespace

REGISTER_COMPONENT(ScriptStory12MiniGame5);
REGISTER_COMPONENT(HeadHitOnArrow);
REGISTER_COMPONENT(MoveBg);

void ScriptStory12MiniGame5::Describe(engine::Schema<ScriptStory12MiniGame5>& schema) {
  using Self = ScriptStory12MiniGame5;
  schema.Field("ParentThisMiniGame", &Self::ParentThisMiniGame).Required();
  schema.Field("IsShoot", &Self::IsShoot);
  schema.Field("targetMiniGame", &Self::_targetMiniGame).Required();
  schema.Field("monster", &Self::_monster).Required();
  schema.Field("canvasForRedPulse", &Self::_canvasForRedPulse).Required();
  schema.Field("arrow", &Self::_arrow).Required();
  schema.Field("arrowCollider", &Self::_arrowCollider).Required();
  schema.Field("animatorCross", &Self::_animatorCross).Required();
  schema.Field("crossSprite", &Self::_crossSprite).Required();
  schema.Field("blood", &Self::_blood).Required();
  schema.Field("audioShowMonster", &Self::_audioShowMonster);
  schema.Field("audioHitMonster", &Self::_audioHitMonster);
  schema.Field("audioMissMonster", &Self::_audioMissMonster);
  schema.Field("animatorForChooseSide", &Self::_animatorForChooseSide).Required();
  schema.Handler("EndGame", &Self::EndGame);
}

void ScriptStory12MiniGame5::OnStart() {
  const int side = engine::Get<engine::Random>().Int(0, static_cast<int>(_animatorForChooseSide.size()));
  _myInk = MyInk::Find();
  // A musicVklVikl of 0 means that sound is on; the audio nodes are activated with this flag.
  _isSoundInGame = _myInk->musicVklVikl == 0;
  Register(ParentThisMiniGame);
  // Must come before ApproachRoutine, which takes its timing from this animator's state.
  _targetMiniGame->SetController(_animatorForChooseSide.at(side));
  if (_audioShowMonster) _audioShowMonster->SetActive(_isSoundInGame);
  _arrow->SetEnabled(false);
  _arrowCollider->SetEnabled(false);
  _approachRoutine = ApproachRoutine();
  CrosshairRoutine();
}

engine::Routine ScriptStory12MiniGame5::CrosshairRoutine() {
  co_await engine::Wait(WAIT_ACTIVE_SHOOT);
  _animatorCross->GetNode().SetActive(true);
  IsShoot = false;
}

void ScriptStory12MiniGame5::OnFrame() {
  // IsShoot holds back the shot until CrosshairRoutine clears it after 0.5 s, and holds back a
  // second arrow once it is set below.
  if (_isEndGame || IsShoot || !TakesInput() || !engine::Get<engine::Input>().WasPressed()) return;
  IsShoot = true;
  _animatorCross->SetEnabled(false);
  _arrow->GetNode().SetActive(true);
  _arrow->SetEnabled(true);
  ArrowRoutine();
}

engine::Routine ScriptStory12MiniGame5::ArrowRoutine() {
  if (_audioShowMonster) _audioShowMonster->SetActive(false);
  co_await engine::Wait(engine::Seconds(_arrow->StateLength()));
  // Enabled only after the flight animation has run its length, so a head crossed on the way does
  // not count. The 0.1 s that follows leaves time for the overlap to reach ArrowInTarget before
  // the shot is judged.
  _arrowCollider->SetEnabled(true);
  co_await engine::Wait(WAIT_AFTER_SHOOT);
  if (_isEndGame) co_return;
  if (!_approach.ArrowLands(IsArrowInTarget)) {
    // ArrowLands is also false when the game is already decided; an outcome that is still Open
    // means a real miss.
    if (_approach.outcome != MonsterApproach::Outcome::Open) co_return;
    if (_audioMissMonster) _audioMissMonster->SetActive(_isSoundInGame);
    _result = 0;
    _crossSprite->SetEnabled(false);
    _arrowCollider->SetEnabled(false);
    // The arrow goes on past the head rather than hang where it would have struck.
    _arrow->SetParameter(MISSED, 1);
    _monster->SetParameter(POSE, kPoseAttacks);
    co_return;
  }
  // Otherwise the approach could still bring up its red warning while the monster dies.
  _approachRoutine.Stop();
  if (_audioHitMonster) _audioHitMonster->SetActive(_isSoundInGame);
  _crossSprite->SetEnabled(false);
  _arrow->SetEnabled(false);
  _targetMiniGame->SetEnabled(false);
  _monster->SetParameter(POSE, kPoseDies);
  _result = 1;
  co_await engine::Wait(WAIT_AFTER_START_DIE_MONSTER_ANIMATION);
  _blood->SetActive(true);
  co_await engine::Wait(WAIT_TO_CLOSE_GAME);
  EndGame();
}

// An approach of 10 s shows the warning after 6 s and loses the game 4 s later.
engine::Routine ScriptStory12MiniGame5::ApproachRoutine() {
  const engine::Seconds length{_targetMiniGame->StateLength()};
  co_await engine::Wait(length * MonsterApproach::kWarningAt);
  if (IsArrowInTarget) co_return;
  _canvasForRedPulse->SetActive(true);
  co_await engine::Wait(length * (1 - MonsterApproach::kWarningAt));
  // The arrow may have touched the head while ArrowRoutine still waits out its last 0.1 s; that
  // hit stands, and ArrowRoutine settles the game.
  if (IsArrowInTarget || !_approach.ApproachEnds()) co_return;
  _isEndGame = true;
  _result = 0;
  _crossSprite->SetEnabled(false);
  _monster->SetParameter(POSE, kPoseAttacks);
  co_await engine::Wait(WAIT_LOSE_ANIMATION);
  EndGame();
}

void ScriptStory12MiniGame5::EndGame() {
  // A repeated call must not tint the panel again. As _result starts at 0, a call before a hit
  // counts as a loss and tints it red.
  if (HasEnded()) return;
  if (const auto darkening = _myInk->ActivePanelZatemnenie) {
    if (const auto image = darkening->Get<engine::Image>()) image->color = _result == 1 ? WHITE_COLOR : RED_COLOR;
  }
  EndOnce(_result, WAIT_TO_CLOSE_GAME);
}

void HeadHitOnArrow::Describe(engine::Schema<HeadHitOnArrow>& schema) {
  schema.Field("scriptStory12MiniGame5", &HeadHitOnArrow::scriptStory12MiniGame5).Required();
}

void HeadHitOnArrow::OnOverlapBegin(engine::Collider& other) {
  if (other.GetNode().Name() != kHeadName || !scriptStory12MiniGame5) return;
  engine::LogInfo("Target");
  scriptStory12MiniGame5->ArrowInTarget();
}

void MoveBg::Describe(engine::Schema<MoveBg>& schema) {
  schema.Field("BgImage", &MoveBg::_BgImage).Required();
  schema.Field("handle", &MoveBg::_handle).Required();
}

// A handle at a local y of 25 gives an offset of 0.25; 100 units change it by 1.
void MoveBg::OnFrame() { _BgImage->material.offset = {0, _handle->LocalPosition().y / kHandleUnitsPerTurn}; }

}  // namespace game
