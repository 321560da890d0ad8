/*
 * Runs a pouring puzzle: the first tap on the centre potion tips it, later taps pour its colour,
 * and a tap on the flask compares the pours with the recipe. OnFrame hands a press to Pickup,
 * which goes on to ChangePotionState, and PourInto then decides which layer animators change.
 * Action swaps a dragged potion into the centre and resets ClickCount, so the new one has to be
 * tipped before it pours. PotionInAFlask lives on across swaps.
 */
#include "game/minigames/games/flask/RuleMiniGameVNPotion.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {
// kHide and kShow index _colorsAnimator and the next three index _potionAnimator, so the authored
// lists must keep this order.
constexpr int kHide = 0;
constexpr int kShow = 1;
constexpr int kTipped = 0;
constexpr int kPouring = 1;
constexpr int kBackToRest = 2;
constexpr int kColours = 4;
}  // namespace

REGISTER_COMPONENT(CurrentPotionColor);
REGISTER_COMPONENT(RuleMiniGameVNPotion);

void CurrentPotionColor::Describe(engine::Schema<CurrentPotionColor>& schema) {
  schema.Field("currentColor", &CurrentPotionColor::currentColor);
}

void RuleMiniGameVNPotion::Describe(engine::Schema<RuleMiniGameVNPotion>& schema) {
  using Self = RuleMiniGameVNPotion;
  schema.Field("WaterOption", &Self::WaterOption);
  schema.Field("PotionsObject", &Self::PotionsObject);
  schema.Field("PotionsOnTable", &Self::PotionsOnTable).Required();
  schema.Field("AudioSource", &Self::AudioSource);
  schema.Field("CurrentCenterPotion", &Self::CurrentCenterPotion).Required();
  schema.Field("RightRecipe", &Self::RightRecipe).Required();
  schema.Field("Flask", &Self::Flask).Required();
  schema.Field("WaterDrop", &Self::WaterDrop);
  schema.Field("PotionDown", &Self::PotionDown);
  schema.Field("colorsAnimator", &Self::_colorsAnimator).Required();
  schema.Field("potionAnimator", &Self::_potionAnimator).Required();
  schema.Field("flaskAnimator", &Self::_flaskAnimator).Required();
}

void RuleMiniGameVNPotion::OnEnable() {
  _dragAndDropSystem = GetNode().Get<DragAndDropSystem>();
  PickableOf(*CurrentCenterPotion).isPickable = false;
  CurrentColorNumber = CurrentCenterPotion->Get<CurrentPotionColor>()->currentColor;
}

void RuleMiniGameVNPotion::OnStart() {
  RegisterAndStart(&GetNode(), [this] {
    // Both lists are indexed by FlaskColor values 0 to 3, so a shorter one would make at() throw
    // in the middle of play.
    if (std::ssize(PotionsOnTable) < kColours || std::ssize(_flaskAnimator) < kColours) {
      throw std::invalid_argument("the flask game needs a potion and a layer of each colour");
    }
  });
}

void RuleMiniGameVNPotion::OnFrame() {
  if (TakesInput() && IsClick && engine::Get<engine::Input>().WasPressed()) Pickup();
}

// Only the centre potion and the flask count: they are the items that cannot be dragged.
void RuleMiniGameVNPotion::Pickup() {
  const engine::Ref<engine::Collider> hit = ColliderUnderPointer();
  if (!hit) return;
  engine::Node& node = hit->GetNode();
  const PickableObject* pickable = node.As<PickableObject>();
  if (!pickable || pickable->isPickable) return;
  // Closed before the flask check: a tap on the flask returns without ClickDelay, so no later
  // press is taken.
  IsClick = false;
  if (&node == Flask.Get()) return EndGame();
  ClickDelay();
  ++ClickCount;
  if (&node == CurrentCenterPotion.Get()) ChangePotionState();
}

// Pickup does not wait for this, so the potion reacts at once while IsClick stays false for half a
// second.
engine::Routine RuleMiniGameVNPotion::ClickDelay() {
  co_await engine::Wait(kTapPause);
  IsClick = true;
}

// PotionsOnTable must follow the order of FlaskColor: Gold takes entry 2.
engine::Animator& RuleMiniGameVNPotion::PotionAnimator(FlaskColor colour) const {
  return *PotionsOnTable.at(static_cast<int>(colour));
}

void RuleMiniGameVNPotion::SetCentreBox(engine::Vec2 offset, engine::Vec2 size) const {
  if (const auto box = CurrentCenterPotion->Get<engine::BoxArea>()) {
    box->SetCenter(offset);
    box->SetSize(size);
  }
}

void RuleMiniGameVNPotion::ChangePotionState() {
  engine::Animator& potion = PotionAnimator(CurrentColorNumber);
  // The first tap pours nothing, so three taps on a red potion append 0 twice.
  if (ClickCount == 1) {
    potion.SetController(_potionAnimator.at(kTipped));
    SetCentreBox(kTippedOffset, kTippedSize);
    return;
  }
  if (potion.GetController() != _potionAnimator.at(kPouring)) {
    potion.SetController(_potionAnimator.at(kPouring));
  } else {
    potion.Replay();
  }
  if (!PotionInAFlask.empty()) _lastIndex = PotionInAFlask.back();
  // Appended before the flask changes, because PourInto looks for the previous colour one place
  // before the end.
  PotionInAFlask.push_back(static_cast<int>(CurrentColorNumber));
  Play(AudioSource, WaterDrop);
  ChangeFlaskAnimationByPotionIndex(CurrentColorNumber);
}

bool RuleMiniGameVNPotion::IsFullyShown(FlaskColor colour) const {
  const auto layer = _flaskAnimator.at(static_cast<int>(colour))->GetNode().Get<engine::SpriteRenderer>();
  // Only an alpha of exactly 1 counts, so a layer still fading neither blocks a purple mix nor
  // gets hidden by DisableLastColorFlask.
  return layer && layer->color.a == 1;
}

void RuleMiniGameVNPotion::ChangeFlaskAnimationByPotionIndex(FlaskColor currentColor) {
  std::array<bool, kColours> fullyShown{};
  for (int colour = 0; colour < kColours; ++colour) fullyShown[colour] = IsFullyShown(static_cast<FlaskColor>(colour));
  const FlaskChange change = PourInto(PotionInAFlask, fullyShown, currentColor);
  // For blue after red, the purple layer gets the show controller; then red, if fully shown, gets
  // the hide controller and blue is left alone.
  if (change.show) _flaskAnimator.at(static_cast<int>(*change.show))->SetController(_colorsAnimator.at(kShow));
  if (change.keepOnly) DisableLastColorFlask(*change.keepOnly);
}

void RuleMiniGameVNPotion::DisableLastColorFlask(FlaskColor kept) {
  for (int colour = 0; colour < kColours; ++colour) {
    const auto each = static_cast<FlaskColor>(colour);
    if (each != kept && IsFullyShown(each)) _flaskAnimator[colour]->SetController(_colorsAnimator.at(kHide));
  }
}

void RuleMiniGameVNPotion::Action() {
  if (!item || item == CurrentCenterPotion || IsEnd) return;
  // Must run while CurrentCenterPotion still names the outgoing potion, whose box may have been
  // widened by tipping.
  SetCentreBox({0, 0}, kRestingSize);
  // Both positions are read before either node moves, since each is the other's target.
  const engine::Vec3 centre = CurrentCenterPotion->WorldPosition();
  const engine::Vec3 dropped = item->WorldPosition();
  const engine::Ref<engine::Node> old = CurrentCenterPotion;
  PickableObject& oldPickable = PickableOf(*old);
  old->SetWorldPosition(dropped);
  oldPickable.isPickable = true;
  // indexItem counts from 1, so item 3 updates entry 2. Both entries change so that the stored
  // coordinates match the swapped places.
  _dragAndDropSystem->baseCoordinatesVector.at(oldPickable.indexItem - 1) = engine::Vec2(dropped);

  CurrentCenterPotion = item;
  PickableObject& newPickable = PickableOf(*item);
  newPickable.isPickable = false;
  item->SetWorldPosition(centre);
  _dragAndDropSystem->baseCoordinatesVector.at(newPickable.indexItem - 1) = engine::Vec2(centre);
  // CurrentColorNumber still holds the outgoing colour here, so this has to come before the next
  // assignment.
  if (ClickCount > 0) PotionAnimator(CurrentColorNumber).SetController(_potionAnimator.at(kBackToRest));
  CurrentColorNumber = item->Get<CurrentPotionColor>()->currentColor;
  ClickCount = 0;
  item = {};
}

void RuleMiniGameVNPotion::EnableAudioEffect() {
  if (item) Play(AudioSource, DropSoundOf(*item));
}

void RuleMiniGameVNPotion::EndGame() {
  IsEnd = true;
  _dragAndDropSystem->SetEnabled(false);
  // Order and length both count: the recipe {0, 1} is missed by {1, 0} and by {0, 1, 1}.
  _result = PotionInAFlask == RightRecipe ? MiniGamesResult::WIN : MiniGamesResult::LOSE;
  EndOnce(_result);
}

}  // namespace game
