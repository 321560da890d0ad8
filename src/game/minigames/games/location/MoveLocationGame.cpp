/*
 * Turns presses into pans and taps, and taps into finds. OnFrame uses `a` to count the frames of a
 * press while Pan moves the location; at the release, a low count sends the press on to TapAt.
 * LocationPan decides whether the location may move and LocationFinds keeps what was tapped, so
 * the code here ties them to the camera, the colliders and the story. The game ends by itself when
 * the story's number of taps is used up.
 */
#include "game/minigames/games/location/MoveLocationGame.h"

#include "engine/Engine.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/extras/PanelInk.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryKeys.h"

namespace game {

REGISTER_COMPONENT(MoveLocationGame);

void MoveLocationGame::Describe(engine::Schema<MoveLocationGame>& schema) {
  using Self = MoveLocationGame;
  schema.Field("parentThisMiniGame", &Self::parentThisMiniGame).Required();
  schema.Field("leftStop", &Self::leftStop).Required();
  schema.Field("rightStop", &Self::rightStop).Required();
  schema.Field("speed", &Self::speed);
  schema.Field("variablesInInk", &Self::variablesInInk).Required();
  schema.Field("ShowAnimation", &Self::ShowAnimation).Required();
  schema.Handler("EndGame", &Self::EndGame);
}

void MoveLocationGame::OnStart() {
  Register(parentThisMiniGame);
  _ownCollider = GetNode().Get<engine::Collider>();
  if (!_ownCollider) {
    // Registered, so that the story still gets its screen back.
    engine::LogError("The location has no box that catches the finger");
    EndGame();
    return;
  }
  // Remembered so that OnDestroy puts back only a blur that was lifted here.
  _wasBlurred = _myInk->nameLayer == kBlurredLayer;
  if (_wasBlurred) _myInk->SetBlurredView(false);
  _finds = LocationFinds(static_cast<int>(variablesInInk.size()));
  const engine::Camera& camera = *_myInk->cam;
  // The screen's far corner in the world less the camera's middle is half the width; Pan lays it
  // off on both sides of the camera's current x.
  _halfScreen = camera.ScreenToWorld(engine::ScreenSize()).x - camera.GetNode().WorldPosition().x;
}

void MoveLocationGame::OnFrame() {
  if (!TakesInput()) return;
  const engine::Input& input = engine::Get<engine::Input>();
  const engine::Vec2 pointer = input.PointerPosition();
  if (input.WasPressed()) {
    a = 0;
    _oldPos = pointer;
    _isHeld = true;
  }
  if (_isHeld && input.IsHeld()) Pan(pointer);
  if (!input.WasReleased()) return;
  _isHeld = false;
  if (a <= kFramesOfATap) TapAt();
}

void MoveLocationGame::Pan(engine::Vec2 pointer) {
  ++a;
  const float drag = pointer.x - _oldPos.x;
  _oldPos = pointer;
  const float middle = _myInk->cam->GetNode().WorldPosition().x;
  const std::optional<float> way = _pan.Step(drag, leftStop->WorldPosition().x, rightStop->WorldPosition().x,
                                             middle - _halfScreen, middle + _halfScreen);
  if (!way) return;
  engine::Node& location = GetNode();
  const engine::Vec3 place = location.WorldPosition();
  // With a speed of 10 and a frame of 0.02 s the share is 0.2, so a way of -0.5 moves the location
  // by -0.1. The cap at 1 keeps a long frame from overshooting the way.
  const float share = glm::clamp(speed * static_cast<float>(engine::DeltaTime()), 0.f, 1.f);
  location.SetWorldPosition({place.x + *way * share, place.y, place.z});
}

void MoveLocationGame::TapAt() {
  // The location's own box lies behind every object, and would answer first where an object is thin.
  _ownCollider->SetEnabled(false);
  const engine::Ref<engine::Collider> hit = ColliderUnderPointer(_myInk->cam);
  _ownCollider->SetEnabled(true);
  if (hit) {
    engine::Node& object = hit->GetNode();
    const bool isValuable = object.Tag() == kValuableTag;
    // Object "3" has index 2. The tag is tested before the name is parsed, so only tagged objects
    // need a number for a name.
    if ((isValuable || object.Tag() == kWorthlessTag) &&
        _finds.Reveal(engine::ParseInt(object.Name()) - 1, isValuable)) {
      if (const auto animator = object.Get<engine::Animator>()) animator->SetController(ShowAnimation);
      a = 0;
    }
  }
  // Checked after a tap on nothing too, but such a tap is free: popitki grows only when an object
  // is first revealed.
  if (_finds.IsOver(PanelInk(*_myInk->story).Int(InkVar::kMiniGameAttempts))) EndGame();
}

void MoveLocationGame::OnDestroy() {
  // When the whole scene goes, the controller goes with it.
  if (_wasBlurred && _myInk && _myInk->IsRunning()) _myInk->SetBlurredView(true);
}

void MoveLocationGame::AfterResultTaken() {
  const PanelInk ink(*_myInk->story);
  for (size_t index = 0; index < variablesInInk.size(); ++index) {
    ink.Set(variablesInInk[index], _finds.allobjectsForTap[index]);
  }
}

}  // namespace game
