/*
 * Runs a brewing game from the dropped ingredients to the result. RuleMiniGamePotionMaking counts
 * drops in Action, brings out the stick after the last ingredient, and judges the counts in
 * EndGame. MixingValueIncrease compares the stick's position between frames, adds time while it
 * moves and recolours the rule's water layers. When the value reaches its end, it sets the rule's
 * `isEnd` and calls EndGame, in that order. LimitMovementInCircle separately corrects the position
 * of its own node.
 */
#include "game/minigames/games/cauldron/RuleMiniGamePotionMaking.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {
constexpr float kSamePlace = 1e-10f;
constexpr int kPlainWater = 0;
constexpr int kBrew = 3;
/// The brew's value is a percentage of its alpha.
constexpr float kValuePerAlpha = 100;
}  // namespace

REGISTER_COMPONENT(RuleMiniGamePotionMaking);
REGISTER_COMPONENT(MixingValueIncrease);
REGISTER_COMPONENT(LimitMovementInCircle);

void RuleMiniGamePotionMaking::Describe(engine::Schema<RuleMiniGamePotionMaking>& schema) {
  using Self = RuleMiniGamePotionMaking;
  schema.Field("waterOption", &Self::waterOption).Required();
  schema.Field("currentItems", &Self::currentItems);
  schema.Field("recipeOne", &Self::recipeOne).Required();
  schema.Field("recipeTwo", &Self::recipeTwo).Required();
  schema.Field("enableWater", &Self::enableWater).Required();
  schema.Field("disableWater", &Self::disableWater).Required();
  schema.Field("audioSource", &Self::audioSource);
  schema.Field("parentThisMiniGame", &Self::parentThisMiniGame).Required();
}

void RuleMiniGamePotionMaking::OnStart() {
  dragAndDropSystem = GetNode().Get<DragAndDropSystem>();
  // An empty field keeps the five zero counts. A filled one needs at least five entries for the
  // lookup in Action, and as many as a recipe has, since vectors of different length do not
  // compare equal.
  if (!currentItems.empty()) _brewing.currentItems = currentItems;
  _brewing.recipeOne = recipeOne;
  _brewing.recipeTwo = recipeTwo;
  // The last ingredient starts with its action off; Action turns it on when ingredient 3 goes in.
  PickableOf(Item(Brewing::kLast)).isAction = IsAction::NotAction;
  Register(parentThisMiniGame);
}

engine::Node& RuleMiniGamePotionMaking::Item(int index) const { return *dragAndDropSystem->draggedObject.at(index); }

void RuleMiniGamePotionMaking::OnFrame() {
  if (!dragAndDropSystem->isDragging || dragAndDropSystem->cuurentIndexObject != Brewing::kStick) return;
  engine::Node& stick = Item(Brewing::kStick);
  const engine::Vec3 place = stick.WorldPosition();
  // Only the height is capped: a stick dragged to y = -1 goes back to -2 with its x and z kept.
  if (place.y >= kStickTop) stick.SetWorldPosition({place.x, kStickTop, place.z});
}

void RuleMiniGamePotionMaking::Action() {
  if (!item || isEnd) return;
  const int index = PickableOf(*item).indexItem;
  // Indices 0 to 4 are counted and 5 starts the stirring. The stick, 6, matches neither branch, so
  // dropping it changes nothing.
  if (index >= 0 && index < Brewing::kIngredients) {
    ++_brewing.currentItems.at(index);
    EnableAudioEffect();
    ChangeWaterColor(index);
    if (index == Brewing::kOnceOnly) {
      Item(Brewing::kOnceOnly).SetActive(false);
      Item(Brewing::kLast).SetActive(true);
      PickableOf(Item(Brewing::kLast)).isAction = IsAction::Action;
    }
  } else if (index == Brewing::kLast) {
    EnableAudioEffect();
    Item(Brewing::kLast).SetActive(false);
    Item(Brewing::kStick).SetActive(true);
    // The counts are final from here, so the ingredients are locked before the stirring that leads
    // to EndGame.
    for (int ingredient = 0; ingredient < Brewing::kIngredients; ++ingredient) {
      PickableObject& pickable = PickableOf(Item(ingredient));
      pickable.isAction = IsAction::NotAction;
      pickable.isPickable = false;
      if (const auto box = Item(ingredient).Get<engine::BoxArea>()) box->SetEnabled(false);
    }
    // Stirring sets the layer colours directly, so the animators that changed them so far are
    // switched off.
    for (const auto& layer : waterOption) {
      if (const auto animator = layer->GetNode().Get<engine::Animator>()) animator->SetEnabled(false);
    }
  }
}

void RuleMiniGamePotionMaking::EnableAudioEffect() {
  if (item) Play(audioSource, DropSoundOf(*item));
}

// The comparison is exact, so a layer in the middle of a fade still counts as showing.
bool RuleMiniGamePotionMaking::IsShowing(const engine::SpriteRenderer& layer) { return layer.color.a != 0; }

void RuleMiniGamePotionMaking::Lend(const engine::SpriteRenderer& layer,
                                    const engine::Ref<engine::Animator>& holder) const {
  if (const auto animator = layer.GetNode().Get<engine::Animator>()) animator->SetController(holder->GetController());
}

// Ingredient 4 brings out colour 2: that layer borrows the controller of `enableWater`, plain
// water that of `disableWater`, and layer 1 fades as well if it shows. Another ingredient of the
// same colour does nothing while the layer is showing.
void RuleMiniGamePotionMaking::ChangeWaterColor(int index) {
  const int colour = Brewing::ColourLayerOf(index);
  if (colour == 0 || IsShowing(*waterOption.at(colour))) return;
  const int other = colour == 1 ? 2 : 1;
  Lend(*waterOption[colour], enableWater);
  Lend(*waterOption[kPlainWater], disableWater);
  if (IsShowing(*waterOption.at(other))) Lend(*waterOption[other], disableWater);
}

bool RuleMiniGamePotionMaking::FirstPotion() {
  if (_brewing.currentItems != _brewing.recipeOne) return false;
  endValue = 1;
  return true;
}

bool RuleMiniGamePotionMaking::SecondPotion() {
  if (_brewing.currentItems != _brewing.recipeTwo) return false;
  endValue = 2;
  return true;
}

void RuleMiniGamePotionMaking::EndGame() {
  // The caller must set `isEnd` first, or the call has no effect.
  if (!isEnd) return;
  // The two tests also set `endValue`. The first match stops the chain, so the first recipe wins
  // if both are equal.
  if (!FirstPotion() && !SecondPotion()) OtherPotion();
  EndOnce(endValue);
  // The stick can still be held when stirring completes, so it is hidden and the drag let go.
  if (dragAndDropSystem->currentDragObject) {
    dragAndDropSystem->currentDragObject->SetActive(false);
    dragAndDropSystem->currentDragObject = {};
  }
}

void MixingValueIncrease::Describe(engine::Schema<MixingValueIncrease>& schema) {
  using Self = MixingValueIncrease;
  schema.Field("startValue", &Self::startValue);
  schema.Field("endValue", &Self::endValue);
  schema.Field("duration", &Self::duration);
  schema.Field("audioSource", &Self::audioSource);
}

void MixingValueIncrease::OnStart() {
  // The value starts at 0 whatever `startValue` is, so `endValue` must be above 0 or the first
  // frame already counts as done.
  _stirring = {.startValue = startValue, .endValue = endValue, .duration = duration};
  dragAndDropSystem = GetNode().Get<DragAndDropSystem>();
  ruleMiniGame = GetNode().Get<RuleMiniGamePotionMaking>();
  lastPosition = dragAndDropSystem->baseCoordinatesVector.at(Brewing::kStick);
}

void MixingValueIncrease::OnFrame() {
  const engine::Vec2 place(dragAndDropSystem->draggedObject.at(Brewing::kStick)->WorldPosition());
  const engine::Vec2 moved = place - lastPosition;
  // The dot product is the squared distance, so the limit stands for a move of about 0.00001
  // units.
  if (glm::dot(moved, moved) < kSamePlace) {
    if (audioSource) audioSource->Pause();
  } else if (_stirring.currentTime < _stirring.duration) {
    // Time is added and not distance, so slow stirring gets on as fast as quick stirring.
    _stirring.Stir(static_cast<float>(engine::DeltaTime()));
    ChangeEndWaterColor();
    if (audioSource && !audioSource->IsPlaying()) audioSource->Play();
  }
  // `isEnd` is tested and set here so that the ending runs once, though the value stays at its end
  // on later frames.
  if (!ruleMiniGame->isEnd && _stirring.IsDone()) {
    ruleMiniGame->isEnd = true;
    if (audioSource) audioSource->Stop();
    ruleMiniGame->EndGame();
  }
  lastPosition = place;
}

void MixingValueIncrease::ChangeEndWaterColor() const {
  // A value of 40 gives the brew an alpha of 0.4 and each layer still showing 0.6.
  const float alpha = _stirring.smoothedValue / kValuePerAlpha;
  const auto& layers = ruleMiniGame->waterOption;
  layers.at(kBrew)->color = engine::Color(1, 1, 1, alpha);
  for (int layer = 0; layer < kBrew; ++layer) {
    // A layer with alpha 0 is skipped, or the early part of the stirring would bring up a colour
    // that was not brewed.
    if (layers.at(layer)->color.a != 0) layers[layer]->color = engine::Color(1, 1, 1, 1 - alpha);
  }
}

void LimitMovementInCircle::Describe(engine::Schema<LimitMovementInCircle>& schema) {
  schema.Field("center", &LimitMovementInCircle::center).Required();
  schema.Field("radius", &LimitMovementInCircle::radius);
}

void LimitMovementInCircle::OnLateFrame() {
  engine::Node& node = GetNode();
  const engine::Vec2 middle(center->WorldPosition());
  engine::Vec3 place = node.WorldPosition();
  const engine::Vec2 away = engine::Vec2(place) - middle;
  // Around (0, 0) with radius 1, a node at (3, 4) is 5 away and goes to (0.6, 0.8). With a radius
  // of 0 or more, the test also keeps a zero vector out of normalize.
  if (glm::length(away) > radius) place = {middle + glm::normalize(away) * radius, place.z};
  // The floor comes after the circle, so it has the last word where the two disagree.
  if (place.y <= kFloor) place = {place.x, kFloor, 0};
  node.SetWorldPosition(place);
}

}  // namespace game
