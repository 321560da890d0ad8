/*
 * Runs a bubble-tapping game in which the height of a bar is the score. After a delayed start, one
 * routine sends pooled bubbles up random lanes and another raises the bar as time passes, while
 * taps and escapes move it as well. Each frame the background eases towards the bar, and the game
 * ends when an end marker enters the view. Children of the rod node are the free bubbles: spawning
 * moves one under a lane, and a tap or an escape brings it back. The tap count sets the pace of
 * spawning, drift and rise.
 */
#include "game/minigames/games/bubbles/GamePuzuri.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/minigames/PickTools.h"

namespace game {
namespace {
/// The lanes stand this share of the screen's width apart.
constexpr float kLaneShare = 16.0f / 100;
constexpr engine::Seconds kRetryLane{0.01};
}  // namespace

REGISTER_COMPONENT(GamePuzuri);
REGISTER_COMPONENT(Underwater_Bubble_Move);
REGISTER_COMPONENT(ScriptOnPuzir);
REGISTER_COMPONENT(ScriptOnDisableParticlePuzir);

void GamePuzuri::Describe(engine::Schema<GamePuzuri>& schema) {
  using Self = GamePuzuri;
  schema.Field("parentThisMiniGame", &Self::parentThisMiniGame).Required();
  schema.Field("upPointForEnd", &Self::upPointForEnd).Required();
  schema.Field("downPointForEnd", &Self::downPointForEnd).Required();
  schema.Field("startPoint", &Self::startPoint).Required();
  schema.Field("rod", &Self::rod).Required();
  schema.Field("Planka", &Self::Planka).Required();
  schema.Field("BG", &Self::BG).Required();
  schema.Field("speedBg", &Self::speedBg);
  schema.Field("trueParticlPuzir", &Self::trueParticlPuzir).Required();
  schema.Field("falseParticlPuzir", &Self::falseParticlPuzir).Required();
  schema.Field("objectForDanger", &Self::objectForDanger);
  schema.Field("mySpeedForMiniGames", &Self::mySpeedForMiniGames).Required();
  schema.Field("_speedNew", &Self::_speedNew).Required();
  schema.Field("_speedForSpawn", &Self::_speedForSpawn).Required();
}

// Registered at once, so that a game that cannot start, or ends before its start step, gives the story back.
void GamePuzuri::OnStart() {
  RegisterAndStart(parentThisMiniGame, [this] {
    // The spawn routine draws a lane index from this list, so it cannot run on an empty one.
    if (startPoint.empty()) throw std::invalid_argument("the bubbles have no lane to rise in");
    // Copies at most six values; a shorter list leaves the remaining stages at 0.
    std::copy_n(_speedNew.begin(), std::min<size_t>(_speedNew.size(), BubblePace::kStages), _pace._speedNew.begin());
    std::copy_n(_speedForSpawn.begin(), std::min<size_t>(_speedForSpawn.size(), BubblePace::kStages),
                _pace._speedForSpawn.begin());
    StartRoutine();
  });
}

engine::Routine GamePuzuri::StartRoutine() {
  co_await engine::WaitRealTime(kWaitBeforeStart);
  StartOrLose([this] { StartStep(); });
}

void GamePuzuri::StartStep() {
  RebuildPool();
  cameraS = engine::Camera::Main();
  // The absolute corner serves as half the view's width and height, which relies on the camera
  // being centred on the origin.
  const engine::Vec2 corner = cameraS->ScreenToWorld(cameraS->PixelSize());
  screenBounds = {std::abs(corner.x), std::abs(corner.y), 0};
  const float spacing = screenBounds.x * 2 * kLaneShare;
  // With a half width of 5 the spacing is 1.6, and the lanes stand at -3.4, -1.8, 0, 1.8 and 3.4.
  const std::array<float, 5> lanes{-(screenBounds.x - spacing), -(screenBounds.x - 2 * spacing), 0,
                                   screenBounds.x - 2 * spacing, screenBounds.x - spacing};
  for (int index = 0; index < std::ssize(startPoint) && index < std::ssize(lanes); ++index) {
    const engine::Vec3 at = startPoint[index]->WorldPosition();
    startPoint[index]->SetWorldPosition({lanes[index], at.y, 0});
  }
  engine::LogInfo("[Bubbles] lanes {} apart within {} x {}", spacing, screenBounds.x, screenBounds.y);
  _drift = DriftRoutine();
  _spawn = SpawnRoutine();
}

void GamePuzuri::RebuildPool() {
  bubbles.clear();
  // A bubble in flight hangs under its lane, not under the rod, and so drops out of the list here.
  for (const auto& child : rod->ChildList()) bubbles.emplace_back(child.get());
}

void GamePuzuri::OnFrame() {
  if (isEndGame || HasEnded()) return;
  // Play goes on while the top marker is at or above the view's top edge and the bottom one at or
  // below its bottom edge. Before StartStep the bounds are zero, so the markers need only lie on
  // either side of height 0.
  const bool isRunning =
      upPointForEnd->WorldPosition().y >= screenBounds.y && downPointForEnd->WorldPosition().y <= -screenBounds.y;
  if (!isRunning) {
    isEndGame = true;
    _spawn.Stop();
    _drift.Stop();
    EndGame();
    return;
  }
  if (TakesInput() && engine::Get<engine::Input>().WasPressed() && cameraS) {
    const engine::Vec2 point = cameraS->ScreenToWorld(engine::Get<engine::Input>().PointerPosition());
    for (const auto& collider : engine::Get<engine::Colliders>().AllAt(point)) {
      engine::Node& bubble = collider->GetNode();
      // Other colliders under the pointer are passed over, and the break below lets one press take
      // a single bubble even where several overlap.
      if (!bubble.Get<Underwater_Bubble_Move>()) continue;
      goForDestroi = &bubble;
      const bool isTrue = bubble.Tag() == TRUE_TAG;
      ReturnToPool(bubble);
      // False bubbles count too, so every tapped bubble speeds the game up.
      ++forSpeed;
      MoveBar(isTrue ? -BubblePace::kTapStep : BubblePace::kTapStep);
      if (isTrue) {
        Burst(trueParticlPuzir, numTruePart, point);
      } else {
        Burst(falseParticlPuzir, numFalsePart, point);
      }
      break;
    }
  }
  // At speed 2, a frame of 0.1 seconds closes a fifth of the gap. The clamp keeps a frame longer
  // than half a second from carrying the background past the bar.
  const float share = std::clamp(speedBg * engine::DeltaTime(), 0.0f, 1.0f);
  BG->SetWorldPosition(glm::mix(BG->WorldPosition(), Planka->WorldPosition(), share));
}

void GamePuzuri::ReturnToPool(engine::Node& bubble) {
  bubble.SetParent(rod, engine::Keep::World);
  // Hiding the bubble also triggers its OnDisable, which stops the rise and the sway.
  bubble.SetActive(false);
}

void GamePuzuri::Escaped() { MoveBar(BubblePace::kEscapeStep); }

void GamePuzuri::MoveBar(float by) const { Planka->SetWorldPosition({0, Planka->WorldPosition().y + by, 0}); }

void GamePuzuri::Burst(std::vector<engine::Ref<engine::Node>>& bursts, int& next, engine::Vec2 at) const {
  if (bursts.empty()) return;
  const engine::Ref<engine::Node>& burst = bursts.at(next);
  burst->SetWorldPosition({at.x, at.y, 0});
  burst->SetActive(true);
  // Takes the bursts in turn, so that quick taps use different nodes while earlier bursts still
  // show: with three, 0, 1, 2, then 0 again.
  next = (next + 1) % static_cast<int>(bursts.size());
}

engine::Routine GamePuzuri::SpawnRoutine() {
  auto& random = engine::Get<engine::Random>();
  for (;;) {
    const int lane = random.Int(0, static_cast<int>(startPoint.size()));
    // Two cycles in a row never use the same lane; a repeat is drawn again after a short wait. The
    // previous lane starts as 0, so the first bubble rises elsewhere.
    if (lane == numPreviouseBubble) {
      RebuildPool();
      co_await engine::WaitRealTime(kRetryLane);
      co_await engine::NextFrame();
      continue;
    }
    // With every bubble in flight, this cycle spawns nothing.
    if (!bubbles.empty()) {
      const engine::Ref<engine::Node> bubble = bubbles.at(random.Int(0, static_cast<int>(bubbles.size())));
      if (!bubble->IsActiveSelf()) {
        // The bubble must be in place before it is activated, because its OnEnable takes the local
        // position as the start of the rise and the sway.
        bubble->SetParent(startPoint[lane], engine::Keep::Local);
        bubble->SetLocalPosition({0, 0, 0});
        bubble->SetActive(true);
      }
      RebuildPool();
    }
    numPreviouseBubble = lane;
    // Advancing after the spawn means that a new rise time first applies to the next bubble.
    const BubblePace::Step step = _pace.Advance(forSpeed);
    if (step.danger && objectForDanger) objectForDanger->SetParameter(DANGER_POSE, 1);
    if (step.riseTime) mySpeedForMiniGames->speed = *step.riseTime;
    // An offset of 0.4 gives 0.6 seconds between cycles here and 1.6 seconds between the bar's
    // steps in DriftRoutine.
    co_await engine::WaitRealTime(engine::Seconds(1 - _pace.c));
    co_await engine::NextFrame();
  }
}

engine::Routine GamePuzuri::DriftRoutine() {
  for (;;) {
    co_await engine::Wait(engine::Seconds(2 - _pace.c));
    MoveBar(BubblePace::kTapStep);
  }
}

void GamePuzuri::EndGame() {
  engine::LogInfo("Конец Игры");
  // Bubbles in flight are children of the lanes and vanish with them.
  for (const auto& lane : startPoint) lane->SetActive(false);
  // Only the top marker is tested, so if both are in view the game counts as won.
  valueForWin = upPointForEnd->WorldPosition().y < screenBounds.y ? 1 : 0;
  engine::LogInfo("{}", valueForWin == 1 ? "Победа" : "Проиграл");
  EndOnce(valueForWin);
}

void Underwater_Bubble_Move::Describe(engine::Schema<Underwater_Bubble_Move>& schema) {
  using Self = Underwater_Bubble_Move;
  schema.Field("_distance", &Self::_distance);
  schema.Field("_Xdistance", &Self::_Xdistance);
  schema.Field("_Xduration", &Self::_Xduration);
  schema.Field("mySpeedForMiniGames", &Self::mySpeedForMiniGames).Required();
}

void Underwater_Bubble_Move::OnStart() {
  // OnEnable does nothing until this has run, so a bubble that begins active is hidden without
  // first starting to rise.
  if (std::exchange(_started, true)) return;
  GetNode().SetActive(false);
}

void Underwater_Bubble_Move::OnEnable() {
  if (!_started) return;
  // Read once per flight: a change of pace leaves bubbles already rising at their old speed.
  _duration = mySpeedForMiniGames->speed;
  const float swayTo = engine::Get<engine::Random>().Float(-_Xdistance, _Xdistance);
  const engine::Ref<engine::Node> node = &GetNode();
  const engine::Vec3 from = node->LocalPosition();
  // This tween and the sway each read the current position and write back only their own axis;
  // storing a whole saved position would undo the other's movement.
  engine::Tween(node, engine::Seconds(_duration), engine::Ease::Linear, [node, from, to = _distance](float share) {
    engine::Vec3 at = node->LocalPosition();
    at.y = from.y + (to - from.y) * share;
    node->SetLocalPosition(at);
  });
  engine::YoYo(node, engine::Seconds(_Xduration), engine::Ease::InOutSine, [node, from, swayTo](float share) {
    engine::Vec3 at = node->LocalPosition();
    at.x = from.x + (swayTo - from.x) * share;
    node->SetLocalPosition(at);
  });
}

// Tweens left running would go on moving a pooled bubble and compete with those of its next
// flight.
void Underwater_Bubble_Move::OnDisable() { engine::StopTweens(GetNode()); }

void ScriptOnPuzir::Describe(engine::Schema<ScriptOnPuzir>& schema) {
  schema.Field("gamePuzuri", &ScriptOnPuzir::gamePuzuri).Required();
}

void ScriptOnPuzir::OnOverlapBegin(engine::Collider& other) {
  engine::Node& bubble = other.GetNode();
  if (!bubble.Get<Underwater_Bubble_Move>() || !gamePuzuri) return;
  // A false bubble that escapes goes back to the pool without moving the bar.
  if (bubble.Tag() == GamePuzuri::TRUE_TAG) gamePuzuri->Escaped();
  gamePuzuri->ReturnToPool(bubble);
}

void ScriptOnDisableParticlePuzir::Describe(engine::Schema<ScriptOnDisableParticlePuzir>& schema) {
  schema.Field("setTimerToDestroi", &ScriptOnDisableParticlePuzir::setTimerToDestroi);
}

void ScriptOnDisableParticlePuzir::OnEnable() { HideLater(); }

engine::Routine ScriptOnDisableParticlePuzir::HideLater() {
  co_await engine::Wait(engine::Seconds(setTimerToDestroi));
  GetNode().SetActive(false);
}

}  // namespace game
