/*
 * Turns the pointer into drags of amulets and hands each drop on a target to AmuletBag, which
 * counts it. Press chooses the amulet, Hold lifts it and moves it, and Release bags it or sends it
 * home; num carries the choice from one to the next. The lists of amulets, glows, truths, targets
 * and bag pictures share one index. When the bag is tied, the number of right drops goes to the
 * story and frames are no longer handled.
 */
#include "game/minigames/games/amulets/MiniGamesDragAndDrop.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/minigames/PickTools.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
constexpr int kRestingOrder = 0;
constexpr int kDraggedOrder = 1;
}  // namespace

REGISTER_COMPONENT(MiniGamesDragAndDrop);

void MiniGamesDragAndDrop::Describe(engine::Schema<MiniGamesDragAndDrop>& schema) {
  using Self = MiniGamesDragAndDrop;
  schema.Field("parentThisMiniGame", &Self::parentThisMiniGame).Required();
  schema.Field("dragObject", &Self::dragObject).Required();
  schema.Field("LightDragObject", &Self::LightDragObject).Required();
  schema.Field("forSuccessDragObject", &Self::forSuccessDragObject).Required();
  schema.Field("vKakuu", &Self::vKakuu).Required();
  schema.Field("Pobeda", &Self::Pobeda).Required();
  schema.Field("tmp", &Self::tmp);
  schema.Field("speed", &Self::speed);
  schema.Field("ZnacheniyaPobeda", &Self::ZnacheniyaPobeda);
  schema.Field("circleGetAmulet", &Self::circleGetAmulet);
  schema.Field("objectInBag", &Self::objectInBag).Required();
  schema.Field("spriteForObjectInBag", &Self::spriteForObjectInBag).Required();
  schema.Field("audioSource", &Self::audioSource);
  schema.Field("audioUpAmulet", &Self::audioUpAmulet);
  schema.Field("audioDownAmulet", &Self::audioDownAmulet);
}

void MiniGamesDragAndDrop::OnStart() {
  RegisterAndStart(parentThisMiniGame, [this] {
    // The other methods index these lists with the same num, so a length mismatch is refused here
    // before any home is recorded.
    const size_t count = dragObject.size();
    if (LightDragObject.size() != count || forSuccessDragObject.size() != count || vKakuu.size() != count ||
        spriteForObjectInBag.size() != count) {
      throw std::invalid_argument("every amulet needs its light, its truth, its target and its picture in the bag");
    }
    for (size_t index = 0; index < count; ++index) {
      vectorDragObject.emplace_back(dragObject[index]->GetNode().WorldPosition());
      _bag.amulets.push_back({.isRight = forSuccessDragObject[index], .target = vKakuu[index]});
    }
  });
}

void MiniGamesDragAndDrop::OnFrame() {
  if (isEndGame || !TakesInput()) return;
  const engine::Input& input = engine::Get<engine::Input>();
  const engine::Vec2 pointer = PointerInWorld();
  // Press goes first so that Hold already works with the newly caught amulet in the same frame.
  if (input.WasPressed()) Press(pointer);
  if (input.IsHeld() || input.WasPressed()) Hold(pointer);
  if (input.WasReleased()) Release();
}

void MiniGamesDragAndDrop::Press(engine::Vec2 pointer) {
  // A press that catches nothing keeps the previous num.
  if (const auto caught = AmuletUnder(vectorDragObject, pointer, circleGetAmulet)) num = *caught;
}

void MiniGamesDragAndDrop::Hold(engine::Vec2 pointer) {
  if (dragObject.empty()) return;
  engine::SpriteRenderer& amulet = *dragObject.at(num);
  // The square is tested only to start the drag. Once isBool is set, the amulet follows the
  // pointer away from its home.
  if (!isBool && IsInsideSquare(vectorDragObject.at(num), pointer, circleGetAmulet)) {
    LightDragObject.at(num)->SetActive(true);
    amulet.sortingOrder = kDraggedOrder;
    isBool = true;
    if (!_bag.amulets.at(num).isInBag) Play(audioSource, audioUpAmulet);
  }
  if (!isBool) return;
  engine::Node& node = amulet.GetNode();
  // Covers a share of the remaining distance each frame: speed 20 at 60 frames a second gives
  // about a third. From 0.05 seconds a frame the share is held at 1, so the amulet lands on the
  // pointer and does not overshoot.
  const float share = glm::clamp(speed * engine::DeltaTime(), 0.0f, 1.0f);
  node.SetWorldPosition(engine::Lerp(node.WorldPosition(), engine::Vec3(pointer, 0), share));
}

// A release over a target bags the amulet, right or wrong; anywhere else it goes back home.
void MiniGamesDragAndDrop::Release() {
  isBool = false;
  if (dragObject.empty()) return;
  // Taken once before the loop, because SendHome moves the node. With two targets and a drop on
  // the second, the first sends the amulet home and the second still sees where it was let go.
  forPobeda = dragObject.at(num)->GetNode().WorldPosition();
  for (size_t target = 0; target < Pobeda.size(); ++target) {
    if (!Pobeda[target]) continue;
    if (IsInsideSquare(forPobeda, Pobeda[target]->WorldPosition(), ZnacheniyaPobeda)) {
      BagAmulet(static_cast<int>(target));
    } else {
      SendHome();
    }
    if (isEndGame) return;
  }
}

void MiniGamesDragAndDrop::BagAmulet(int target) {
  const AmuletBag::Drop drop = _bag.Bag(num, target);
  // A bagged amulet stays num and stays over its target until another is caught, so a further
  // release can reach this point again.
  if (drop == AmuletBag::Drop::AlreadyInBag) return;
  if (drop == AmuletBag::Drop::BaggedRight && tmp) tmp->SetText(std::to_string(_bag.pravilno));
  // The drop point becomes the home, so a SendHome for a later target in the same loop leaves the
  // amulet where it was dropped.
  vectorDragObject.at(num) = forPobeda;
  dragObject.at(num)->GetNode().SetActive(false);
  LightDragObject.at(num)->SetActive(false);
  // Bag has already raised popitki, so the first amulet in goes to slot 0.
  objectInBag.at(_bag.popitki - 1)->sprite = spriteForObjectInBag.at(num);
  Play(audioSource, audioDownAmulet);
  if (!_bag.IsTied(Allowed())) return;
  isEndGame = true;
  EndOnce(_bag.pravilno);
}

void MiniGamesDragAndDrop::SendHome() {
  engine::SpriteRenderer& amulet = *dragObject.at(num);
  amulet.GetNode().SetWorldPosition({vectorDragObject.at(num), 0});
  LightDragObject.at(num)->SetActive(false);
  amulet.sortingOrder = kRestingOrder;
}

// The bag cannot take more than it has slots for: a story that allows more is tied at the last slot.
int MiniGamesDragAndDrop::Allowed() const {
  int allowed = static_cast<int>(objectInBag.size());
  engine::Guarded(this, [&] { allowed = std::min(allowed, _myInk->Vars().Int(InkVar::kMiniGameAttempts)); });
  return allowed;
}

}  // namespace game
