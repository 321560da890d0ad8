/*
 * Lets the player pick up an item, drag it and drop it, and tells a mini-game's rule which item
 * lies in which zone. DragAndDropSystem runs each frame through Press, Follow and Release, which
 * share currentDragObject and the offset taken at the press. Optional components on the item
 * change its parent, light it or give it a sound. Meanwhile the trigger zones write the
 * overlapping item into the rule, and Release finally runs the drop action.
 */
#include "game/minigames/DragAndDrop.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(DragAndDropSystem);
REGISTER_COMPONENT(TriggerDragAndDropForRule);
REGISTER_COMPONENT(RuleMiniGameCollisionTrigger);
REGISTER_COMPONENT(BoilerCollisionTrigger);
REGISTER_COMPONENT(ChangeParentPickItem);
REGISTER_COMPONENT(LightEffectDragdeObject);
REGISTER_COMPONENT(StartDragAudioEffect);
REGISTER_COMPONENT(AudioEffectDragdeObject);
REGISTER_COMPONENT(RandomPlaceItemFromTransform);

size_t RandomIndexBelow(size_t count) {
  return static_cast<size_t>(engine::Get<engine::Random>().Int(0, static_cast<int>(count)));
}

// For callers that cannot go on without an item: a node that is none throws with its path instead
// of yielding null.
PickableObject& PickableOf(const engine::Node& node) {
  PickableObject* pickable = node.As<PickableObject>();
  if (!pickable) throw std::invalid_argument(fmt::format("{} is no game item", node.Path()));
  return *pickable;
}

// Null when the item carries no drop sound.
MiniGame::Clip DropSoundOf(const engine::Node& node) {
  const AudioEffectDragdeObject* sound = node.As<AudioEffectDragdeObject>();
  return sound ? sound->clip : nullptr;
}

void DragAndDropSystem::Describe(engine::Schema<DragAndDropSystem>& schema) {
  using Self = DragAndDropSystem;
  schema.Field("draggedObject", &Self::draggedObject).Required();
  schema.Field("speed", &Self::speed);
  schema.Field("isReturnToOriginalCoordinates", &Self::isReturnToOriginalCoordinates);
  schema.Field("isSetBorder", &Self::isSetBorder);
}

void DragAndDropSystem::OnCreate() {
  _dragAndDropAction = DropActionOf(GetNode());
  if (const engine::Ref<engine::Camera> camera = engine::Camera::Main()) {
    const engine::Vec3 at = camera->GetNode().WorldPosition();
    // With the camera at the origin, an orthographicSize of 5 and a view of 16 by 9, the edges lie
    // at 5 and about 8.89 before kBorderShare scales them. Without a main camera both borders keep
    // their initial values.
    const double aspect = camera->ViewSize().x / camera->ViewSize().y;
    borderBottom = static_cast<float>((at.y + camera->orthographicSize) * kBorderShare);
    borderRight = static_cast<float>((at.x + camera->orthographicSize * aspect) * kBorderShare);
  }
}

// The homes are taken on the first frame, so that a shuffle of the start places listed before it counts.
void DragAndDropSystem::OnStart() {
  _audioSource = GetNode().Get<engine::AudioSource>();
  baseCoordinatesVector.clear();
  // Homes stand in the order of draggedObject, so one index serves both lists. Changing that list
  // later without this one would send items to the wrong home.
  for (const auto& each : draggedObject) baseCoordinatesVector.emplace_back(each->WorldPosition());
}

void DragAndDropSystem::OnFrame() {
  if (IgnoresPlayer(GetNode())) return;
  const engine::Input& input = engine::Get<engine::Input>();
  // The order lets a press and a release within one frame still pick the item up and drop it.
  if (input.WasPressed()) Press();
  if (input.IsHeld() && currentDragObject) Follow();
  if (input.WasReleased()) Release();
}

void DragAndDropSystem::Press() {
  if (const engine::Ref<engine::Node> picked = PickableUnderPointer()) {
    currentDragObject = picked;
    const auto found = std::ranges::find(draggedObject, picked);
    // An item outside the list gets -1 and therefore has no home: Release leaves it where it was
    // dropped.
    cuurentIndexObject = found == draggedObject.end() ? -1 : static_cast<int>(found - draggedObject.begin());
    if (const auto parents = picked->Get<ChangeParentPickItem>()) parents->ChangeParentObject(picked, true);
  }
  isDragging = false;
  if (!currentDragObject) return;
  // Keeps the item from jumping to the pointer. An item at x 3 grabbed at 2.5 has an offset of
  // 0.5, so a pointer at 4 aims it at 4.5. As the pointer's z is 0, the offset also carries the
  // item's depth.
  mouseOffset = currentDragObject->WorldPosition() - engine::Vec3(PointerInWorld(), 0);
  if (const auto light = currentDragObject->Get<LightEffectDragdeObject>()) light->EnableLightEffect();
  if (const auto sound = currentDragObject->Get<StartDragAudioEffect>()) MiniGame::Play(_audioSource, sound->clip);
}

void DragAndDropSystem::Follow() {
  isDragging = true;
  engine::Node& held = *currentDragObject;
  const engine::Vec3 target = engine::Vec3(PointerInWorld(), 0) + mouseOffset;
  // Covers a share of the remaining gap each frame, so the item trails the pointer: a speed of 10
  // and a frame of 0.02 seconds give 0.2, a fifth of the way.
  engine::Vec3 place = engine::Lerp(held.WorldPosition(), target, speed * static_cast<float>(engine::DeltaTime()));
  if (isSetBorder) {
    // The place is limited after the step, not the target, so the item stays inside however far
    // the pointer goes. The same border serves both sides of zero.
    place.x = glm::clamp(place.x, -borderRight, borderRight);
    place.y = glm::clamp(place.y, -borderBottom, borderBottom);
  }
  held.SetWorldPosition(place);
}

void DragAndDropSystem::Release() {
  isDragging = false;
  if (const engine::Ref<engine::Node> held = currentDragObject) {
    if (isReturnToOriginalCoordinates && cuurentIndexObject >= 0) {
      const engine::Vec2 home = baseCoordinatesVector.at(cuurentIndexObject);
      // Homes hold only x and y, so the depth is taken from the item.
      held->SetWorldPosition({home, held->WorldPosition().z});
    }
    if (const auto parents = held->Get<ChangeParentPickItem>()) parents->ChangeParentObject(held, false);
    if (const auto light = held->Get<LightEffectDragdeObject>()) light->DisableLightEffect();
  }
  // Runs after the item has gone home, so a position set by the action is not overwritten here. It
  // also runs when nothing was held, and currentDragObject is cleared only afterwards.
  if (_dragAndDropAction) _dragAndDropAction->Action();
  currentDragObject = {};
}

void TriggerDragAndDropForRule::Describe(engine::Schema<TriggerDragAndDropForRule>& schema) {
  schema.Field("ruleMiniGameItem", &TriggerDragAndDropForRule::ruleMiniGameItem).Required();
  schema.Field("index", &TriggerDragAndDropForRule::index);
}

void TriggerDragAndDropForRule::OnOverlap(engine::Collider& other) {
  // An item that cannot be picked was not dropped here: the flask game's centre potion stands in its own zone.
  const PickableObject* pickable = other.GetNode().As<PickableObject>();
  if (!pickable || pickable->isAction != IsAction::Action || !pickable->isPickable) return;
  ruleMiniGameItem->item = &other.GetNode();
  // Only a rule that handles several zones is also told which one was entered. Others get just the
  // item.
  if (auto* zones = dynamic_cast<IRuleMiniGameMoreTriggers*>(ruleMiniGameItem.Get())) {
    zones->indexTrigger = index;
    zones->currentTrigger = &GetNode();
  }
}

void TriggerDragAndDropForRule::OnOverlapEnd(engine::Collider& /*other*/) {
  if (ruleMiniGameItem) ruleMiniGameItem->item = {};
}

// Adds no fields of its own and takes the rule and the index from the base, as does
// BoilerCollisionTrigger.
void RuleMiniGameCollisionTrigger::Describe(engine::Schema<RuleMiniGameCollisionTrigger>& schema) {
  schema.Extends<TriggerDragAndDropForRule>();
}

void BoilerCollisionTrigger::Describe(engine::Schema<BoilerCollisionTrigger>& schema) {
  schema.Extends<TriggerDragAndDropForRule>();
}

void ChangeParentPickItem::Describe(engine::Schema<ChangeParentPickItem>& schema) {
  schema.Field("baseLayerObject", &ChangeParentPickItem::baseLayerObject);
  schema.Field("dragLayerObject", &ChangeParentPickItem::dragLayerObject);
}

// A missing parent is only logged. ChangeParentObject then skips that move, and the item stays
// under its present parent.
void ChangeParentPickItem::OnStart() {
  if (!baseLayerObject || !dragLayerObject) engine::LogError("{} lacks a parent to rest or to be dragged in", Path());
}

void ChangeParentPickItem::ChangeParentObject(const engine::Ref<engine::Node>& currentItem, bool isDragLayer) const {
  const engine::Ref<engine::Node>& parent = isDragLayer ? dragLayerObject : baseLayerObject;
  // Keeping the world position means that the item does not shift on screen when it changes
  // layers.
  if (parent) currentItem->SetParent(parent, engine::Keep::World);
}

void LightEffectDragdeObject::Describe(engine::Schema<LightEffectDragdeObject>& schema) {
  schema.Field("lightEffect", &LightEffectDragdeObject::lightEffect);
}

void LightEffectDragdeObject::EnableLightEffect() const {
  if (lightEffect) lightEffect->SetActive(true);
}

void LightEffectDragdeObject::DisableLightEffect() const {
  if (lightEffect) lightEffect->SetActive(false);
}

void StartDragAudioEffect::Describe(engine::Schema<StartDragAudioEffect>& schema) {
  schema.Field("clip", &StartDragAudioEffect::clip);
}

// Read by DropSoundOf for the drop, whereas the clip of StartDragAudioEffect is played by Press.
void AudioEffectDragdeObject::Describe(engine::Schema<AudioEffectDragdeObject>& schema) {
  schema.Field("clip", &AudioEffectDragdeObject::clip);
}

void RandomPlaceItemFromTransform::Describe(engine::Schema<RandomPlaceItemFromTransform>& schema) {
  schema.Field("placeCor", &RandomPlaceItemFromTransform::placeCor).Required();
  schema.Field("itemsTransfrom", &RandomPlaceItemFromTransform::itemsTransfrom).Required();
}

void RandomPlaceItemFromTransform::OnStart() { SetRandomPlace(); }

void RandomPlaceItemFromTransform::SetRandomPlace() {
  // Checked first, because the loop below reads one place for each item and would run past the
  // end.
  if (placeCor.size() < itemsTransfrom.size()) throw std::invalid_argument("fewer places than items");
  // Shuffling the places and dealing them out in order gives no entry twice. With 5 places and 3
  // items, the first three after the shuffle are used and two stay free.
  Shuffle(placeCor);
  for (size_t index = 0; index < itemsTransfrom.size(); ++index) {
    itemsTransfrom[index]->SetLocalPosition({placeCor[index], 0});
  }
}

}  // namespace game
