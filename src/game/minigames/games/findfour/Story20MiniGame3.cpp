/*
 * Runs a search for true items in a location wider than the view. MoveLocationWithMouse turns the
 * pointer into sideways drags, while Story20MiniGame3 takes the releases that were not drags as
 * taps and passes them to `_attempt`. The two work together through `IsStart`, `IsMove` and
 * `WasDragging`. An outcome other than Going stops input, then either ends the game or runs
 * ResetRoutine, which clears the looks and gives input back.
 */
#include "game/minigames/games/findfour/Story20MiniGame3.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
/// Only colliders with this tag count as items.
constexpr std::string_view kItemTag = "Player";
constexpr float kPixelsPerMove = 100;
}  // namespace

REGISTER_COMPONENT(MoveLocationWithMouse);
REGISTER_COMPONENT(Story20MiniGame3);

void MoveLocationWithMouse::Describe(engine::Schema<MoveLocationWithMouse>& schema) {
  using Self = MoveLocationWithMouse;
  schema.Field("LeftStop", &Self::LeftStop).Required();
  schema.Field("RightStop", &Self::RightStop).Required();
  schema.Field("speed", &Self::_speed);
  schema.Field("dragThresholdPixels", &Self::_dragThresholdPixels);
}

void MoveLocationWithMouse::OnFrame() {
  if (!IsStart || (Game && !Game->TakesInput())) return;
  const engine::Input& input = engine::Get<engine::Input>();
  const engine::Vec2 pointer = input.PointerPosition();
  if (input.WasPressed()) {
    _startMousePos = _oldPos = pointer;
    // A drag's end may leave `WasDragging` set, and without this the next tap would be taken for a
    // drag.
    _dragStarted = IsMove = WasDragging = false;
  }
  // `WasDragging` outlives the release so that the game can tell this release from a tap. This
  // holds whichever component runs first: the game sees either `IsMove` or `WasDragging`.
  if (input.WasReleased()) _dragStarted = IsMove = false;
  if (!input.IsHeld()) return;
  if (!_dragStarted) {
    if (glm::distance(_startMousePos, pointer) < _dragThresholdPixels) {
      // Following the pointer below the threshold keeps the location from jumping by that distance
      // when the drag starts.
      _oldPos = pointer;
      return;
    }
    _dragStarted = IsMove = WasDragging = true;
  }
  const float way = pointer.x - _oldPos.x;
  // The edges are measured from the middle of the view, wherever the story's camera stands.
  const float middle = CameraS ? CameraS->GetNode().WorldPosition().x : 0;
  // With the camera at x = 20 and a half-width of 9, a left marker at 11 is at -9, right on the
  // edge, so a drag to the right stops.
  _stopMoveleft = way > 0 && LeftStop->WorldPosition().x - middle >= -screenBounds.x;
  if (way < 0 && RightStop->WorldPosition().x - middle <= screenBounds.x) {
    _stopMoveRight = true;
  } else {
    _stopMoveRight = false;
    if (!_stopMoveleft) {
      engine::Node& node = GetNode();
      const engine::Vec3 place = node.WorldPosition();
      // At speed 60 a frame of 1/60 second gives a share of 1, so 50 pixels move the location 0.5
      // units; at 1/120 second it is 0.25. The clamp keeps a long frame from moving it further
      // than the full share.
      const float share = glm::clamp(_speed * static_cast<float>(engine::DeltaTime()), 0.f, 1.f);
      node.SetWorldPosition({place.x + way / kPixelsPerMove * share, place.y, place.z});
    }
  }
  // Updated even when an edge blocks the move, so dragging back responds at once.
  _oldPos = pointer;
}

void Story20MiniGame3::Describe(engine::Schema<Story20MiniGame3>& schema) {
  using Self = Story20MiniGame3;
  schema.Field("ParentThisMiniGame", &Self::ParentThisMiniGame).Required();
  schema.Field("MoveLocationWithMouse", &Self::MoveLocation).Required();
  schema.Field("Items", &Self::Items).Required();
  schema.Field("Items_Light", &Self::Items_Light).Required();
  schema.Field("Items_Froze", &Self::Items_Froze).Required();
  schema.Field("True_Item", &Self::True_Item).Required();
  schema.Field("attempt", &Self::_tapsAllowed);
  schema.Field("ShadowScreen", &Self::ShadowScreen).Required();
  schema.Field("audioSource", &Self::_audioSource);
  schema.Field("audioTapOnItem", &Self::_audioTapOnItem);
  schema.Field("audioFrozenItem", &Self::_audioFrozenItem);
  schema.Handler("EndGame", &Self::EndGame);
  schema.Handler("GoToEndGame", &Self::GoToEndGame);
  schema.Handler("Reset", &Self::Reset);
}

void Story20MiniGame3::OnEnable() {
  if (std::exchange(_isRegistered, true)) return;
  RegisterAndStart(ParentThisMiniGame, [this] {
    const size_t count = Items.size();
    // One tapped index is used in all four lists, so a difference in length has to surface here
    // and not in the middle of play.
    if (Items_Light.size() != count || Items_Froze.size() != count || True_Item.size() != count) {
      throw std::invalid_argument("the items, their lights, frozen looks and truths must be as many");
    }
    _attempt = {.tapsAllowed = _tapsAllowed, .attemptsLeft = _myInk->Vars().Int(InkVar::kMiniGameAttempts)};
    MoveLocation->CameraS = _myInk->cam;
    MoveLocation->Game = this;
    const engine::Vec2 corner = _myInk->cam->ScreenToWorld(engine::ScreenSize());
    // A corner at x = 29 with the camera at 20 gives 9, half the width of the view. The drag
    // subtracts the camera's x from the markers in the same way.
    MoveLocation->screenBounds = {corner.x - _myInk->cam->GetNode().WorldPosition().x, corner.y, 0};
    // Comes last, because the drag reads the camera and the bounds as soon as this is set.
    MoveLocation->IsStart = true;
  });
}

void Story20MiniGame3::OnFrame() {
  if (!TakesInput() || MoveLocation->IsMove || !engine::Get<engine::Input>().WasReleased()) return;
  // Reading the flag also clears it, so one drag swallows one release.
  if (std::exchange(MoveLocation->WasDragging, false)) return;
  const engine::Ref<engine::Collider> hit = ColliderUnderPointer(_myInk->cam);
  if (!hit || hit->GetNode().Tag() != kItemTag) return;
  // The name of the node that holds the collider must be the item's index in the lists.
  TapAt(engine::ParseInt(hit->GetNode().Name()));
}

void Story20MiniGame3::TapAt(int index) {
  // A found item loses its colliders, so it cannot be counted twice in one attempt.
  for (const auto& collider : Items.at(index)->GetAllInTree<engine::Collider>()) collider->SetEnabled(false);
  Items_Light.at(index)->SetActive(true);
  PlayUnlessMuted(_audioSource, _audioTapOnItem);
  const FindFourAttempt::Outcome outcome = _attempt.Tap(True_Item.at(index));
  if (outcome == FindFourAttempt::Outcome::Going) return;
  MoveLocation->IsStart = false;
  EndAttempt(outcome);
}

void Story20MiniGame3::EndAttempt(FindFourAttempt::Outcome outcome) {
  // No item may be hit while the end or the reset plays, or the tap would go into an attempt
  // already decided.
  EnableColliders(false);
  switch (outcome) {
    case FindFourAttempt::Outcome::Going:
      break;
    case FindFourAttempt::Outcome::Won:
      Result = 1;
      EndGame();
      break;
    case FindFourAttempt::Outcome::WonOnTheLast:
      Result = 1;
      FreezeAndEnd();
      break;
    case FindFourAttempt::Outcome::Lost:
      Result = 0;
      FreezeAndEnd();
      break;
    case FindFourAttempt::Outcome::TryAgain:
      ResetRoutine();
      break;
  }
}

void Story20MiniGame3::Reset() {
  // Only the counters of the current attempt are cleared; the attempts left stay as they are.
  _attempt.taps = 0;
  _attempt.trueFound = 0;
  ResetRoutine();
}

void Story20MiniGame3::EnableColliders(bool isEnabled) const {
  for (const auto& each : Items) {
    for (const auto& collider : each->GetAllInTree<engine::Collider>(engine::Search::All))
      collider->SetEnabled(isEnabled);
  }
}

void Story20MiniGame3::PlayFreezeSound() const { PlayUnlessMuted(_audioSource, _audioFrozenItem); }

engine::Routine Story20MiniGame3::FreezeAndEnd() {
  for (size_t index = 0; index < Items.size(); ++index) {
    // Only the wrong items freeze, which leaves the true ones recognisable before the game ends.
    if (!True_Item[index]) Items_Froze[index]->SetActive(true);
  }
  PlayFreezeSound();
  co_await engine::Wait(HALF_DELAY_DARK);
  EndGame();
}

// With a shadow animation of 2 seconds, the frozen looks come at 0.5 seconds, the shadow at 3, the
// clean items at 4, and input at 7.
engine::Routine Story20MiniGame3::ResetRoutine() {
  co_await engine::Wait(HALF_DELAY_DARK);
  for (const auto& frozen : Items_Froze) frozen->SetActive(true);
  PlayFreezeSound();
  co_await engine::Wait(kFreezeBeforeFade);
  ShadowScreen->GetNode().SetActive(true);
  ShadowScreen->Replay();
  co_await engine::Wait(ShadowScreen->StateLength() / 2);
  for (size_t index = 0; index < Items.size(); ++index) {
    Items_Froze[index]->SetActive(false);
    Items_Light[index]->SetActive(false);
  }
  co_await engine::Wait(ShadowScreen->StateLength() + 1);
  // Dragging and tapping come back together at the very end; until then both stay off, as
  // EndAttempt and TapAt left them.
  MoveLocation->IsStart = true;
  EnableColliders(true);
}

}  // namespace game
