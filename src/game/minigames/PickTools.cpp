/*
 * Reads the pointer each frame and turns it into picks and sideways swipes for the game on the
 * same node. `PickupItem` remembers the item under a press and runs the game's drop action at the
 * release, while `SwipeMoveLocation` moves the scene. The two are linked only through the node's
 * position: once the scene has moved since the press, the pick is dropped. Both stand still while
 * `IgnoresPlayer` holds.
 */
#include "game/minigames/PickTools.h"

#include "engine/Engine.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/minigames/DragAndDrop.h"
#include "game/minigames/MiniGame.h"

namespace game {
namespace {
/// Closer than this, two places count as one.
constexpr float kSamePlace = 9.99999944e-11f;

// Compares the squared distance, so a threshold of about 1e-10 means about 0.00001 units. A shift
// of 0.001 squares to 0.000001 and counts as a move.
bool SamePlace(engine::Vec3 first, engine::Vec3 second) {
  const engine::Vec3 apart = first - second;
  return glm::dot(apart, apart) < kSamePlace;
}
}  // namespace

REGISTER_COMPONENT(PickableObject);
REGISTER_COMPONENT(BobmObject);
REGISTER_COMPONENT(newSpeedForMiniGame);
REGISTER_COMPONENT(PickupItem);
REGISTER_COMPONENT(SwipeMoveLocation);

void PickableObject::Describe(engine::Schema<PickableObject>& schema) {
  schema.Field("isPickable", &PickableObject::isPickable);
  schema.Field("isAction", &PickableObject::isAction);
  schema.Field("indexItem", &PickableObject::indexItem);
}

void BobmObject::Describe(engine::Schema<BobmObject>& schema) { schema.Field("index", &BobmObject::index); }

void newSpeedForMiniGame::Describe(engine::Schema<newSpeedForMiniGame>& schema) {
  schema.Field("speed", &newSpeedForMiniGame::speed);
  schema.Handler("getNewSpeed", &newSpeedForMiniGame::getNewSpeed);
}

engine::Ref<engine::Node> PickableUnderPointer() {
  const engine::Ref<engine::Collider> hit = MiniGame::ColliderUnderPointer();
  // Only the one collider returned is looked at: if it is not pickable, an item behind it is not
  // picked.
  if (!hit) return {};
  const engine::Ref<PickableObject> pickable = hit->GetNode().Get<PickableObject>();
  if (!pickable || !pickable->isPickable) return {};
  return &hit->GetNode();
}

engine::Vec2 PointerInWorld() {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  const engine::Vec2 pointer = engine::Get<engine::Input>().PointerPosition();
  // Without a main camera the screen position is returned unconverted.
  return camera ? camera->ScreenToWorld(pointer) : pointer;
}

IDragAndDropAction* DropActionOf(const engine::Node& root) { return root.As<IDragAndDropAction>(); }

bool IgnoresPlayer(const engine::Node& root) {
  const MiniGame* game = root.As<MiniGame>();
  // A root that carries no `MiniGame` never ignores the player.
  return game && !game->TakesInput();
}

void PickupItem::Describe(engine::Schema<PickupItem>& schema) {
  schema.Field("currentPickObject", &PickupItem::currentPickObject);
}

void PickupItem::OnCreate() { _dragAndDropAction = DropActionOf(GetNode()); }

void PickupItem::OnFrame() {
  // Also drops a pick in progress and its glow, so a press made before the game stopped listening
  // cannot end in an action.
  if (IgnoresPlayer(GetNode())) return Forget();
  const engine::Input& input = engine::Get<engine::Input>();
  if (input.WasPressed()) {
    currentPickTransform = GetNode().WorldPosition();
    Pickup();
    EnableLightEffectItem(true);
  }
  // Stands before the release check, so a press that has become a swipe leaves nothing for the
  // action to take.
  if (input.IsHeld() && !SamePlace(GetNode().WorldPosition(), currentPickTransform)) Forget();
  if (input.WasReleased()) {
    if (currentPickObject && _dragAndDropAction) _dragAndDropAction->Action();
    // Must follow the action, which reads `currentPickObject`.
    Forget();
  }
}

void PickupItem::Pickup() {
  if (engine::Ref<engine::Node> picked = PickableUnderPointer()) currentPickObject = picked;
}

void PickupItem::EnableLightEffectItem(bool isEnable) const {
  if (!currentPickObject) return;
  const engine::Ref<LightEffectDragdeObject> light = currentPickObject->Get<LightEffectDragdeObject>();
  if (!light) return;
  if (isEnable) {
    light->EnableLightEffect();
  } else {
    light->DisableLightEffect();
  }
}

void PickupItem::Forget() {
  // The glow goes off first, since it is found through the reference cleared next.
  EnableLightEffectItem(false);
  currentPickObject = {};
  currentPickTransform = engine::Vec3(0);
}

void SwipeMoveLocation::Describe(engine::Schema<SwipeMoveLocation>& schema) {
  schema.Field("isNew", &SwipeMoveLocation::isNew);
  schema.Field("maxX", &SwipeMoveLocation::maxX);
  schema.Field("minX", &SwipeMoveLocation::minX);
}

void SwipeMoveLocation::OnFrame() {
  if (IgnoresPlayer(GetNode())) {
    // A drag cut off here does not resume by itself; it takes a new press.
    isDragging = false;
    return;
  }
  const engine::Input& input = engine::Get<engine::Input>();
  engine::Node& node = GetNode();
  if (input.WasPressed()) {
    isDragging = true;
    // Keeps the grabbed point under the finger: with the scene at x 2 and the pointer at 5 the
    // offset is -3, so moving the pointer to 6 puts the scene at 3.
    offset = node.WorldPosition() - engine::Vec3(PointerInWorld(), 0);
  } else if (input.WasReleased()) {
    isDragging = false;
  }
  if (!isDragging) return;
  // Only sideways: the scene keeps its height and depth.
  const engine::Vec3 now = node.WorldPosition();
  node.SetWorldPosition({PointerInWorld().x + offset.x, now.y, now.z});
  KeepWithinLimits();
}

void SwipeMoveLocation::KeepWithinLimits() const {
  engine::Node& node = GetNode();
  if (isNew) {
    const engine::Vec3 local = node.LocalPosition();
    // These limits apply to the local x, unlike the world limits below. `std::max` keeps the upper
    // bound from falling under the lower, which `glm::clamp` needs: minX 2 with maxX 0 pins x at
    // 2.
    node.SetLocalPosition({glm::clamp(local.x, minX, std::max(minX, maxX)), local.y, local.z});
    return;
  }
  const engine::Vec3 world = node.WorldPosition();
  node.SetWorldPosition({glm::clamp(world.x, -kOldLimit, kOldLimit), world.y, world.z});
}

}  // namespace game
