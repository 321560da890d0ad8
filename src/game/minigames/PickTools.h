#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace game {

class MiniGame;

/// Whether the drop zones of a drag game take an item: only `Action` counts.
enum class IsAction { Action = 0, ActionWithoutIndex = 1, NotAction = 2 };
constexpr auto EnumNames(IsAction) { return std::array{"Action", "ActionWithoutIndex", "NotAction"}; }

/// The one operation that a game offers to its input components: run when a drag or a pick ends.
class IDragAndDropAction {
 public:
  virtual ~IDragAndDropAction() = default;
  virtual void Action() = 0;
};

/// Marks an item that a tap may pick or a finger drag, with its index in the game's lists.
class PickableObject : public engine::Component {
 public:
  static void Describe(engine::Schema<PickableObject>& schema);

  bool isPickable = true;
  IsAction isAction = IsAction::Action;
  int indexItem = 0;
};

/// A second index of a pickable item: its slot among the tunnel game's finds.
class BobmObject : public engine::Component {
 public:
  static void Describe(engine::Schema<BobmObject>& schema);

  int index = 0;
};

/// One speed that a game and its moving parts share; authored bindings change it.
class newSpeedForMiniGame : public engine::Component {  // NOLINT(readability-identifier-naming): scenes name it so.
 public:
  static void Describe(engine::Schema<newSpeedForMiniGame>& schema);

  void getNewSpeed(float NewSpeed) { speed = NewSpeed; }  // NOLINT(readability-identifier-naming)

  float speed = 10;
};

/// The pickable item under the pointer that a press hit, or none.
engine::Ref<engine::Node> PickableUnderPointer();
/// The pointer in the world, as the main camera sees it.
engine::Vec2 PointerInWorld();
/// The drop action of a game's root, or none.
IDragAndDropAction* DropActionOf(const engine::Node& root);
/// Whether the game on that root is still appearing or has decided its outcome: its input then counts for nothing.
bool IgnoresPlayer(const engine::Node& root);

/// Turns a press and release on a pickable item into one drop action of the game on the same node. A press that
/// becomes a swipe of the scene picks nothing.
class PickupItem : public engine::Component {
 public:
  static void Describe(engine::Schema<PickupItem>& schema);

  engine::Ref<engine::Node> currentPickObject;
  engine::Vec3 currentPickTransform{0};

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Pickup();
  void EnableLightEffectItem(bool isEnable) const;
  void Forget();

  IDragAndDropAction* _dragAndDropAction = nullptr;
};

/// Lets the player drag the game's scene sideways, within limits.
class SwipeMoveLocation : public engine::Component {
 public:
  static void Describe(engine::Schema<SwipeMoveLocation>& schema);

  /// World x stays within these when `isNew` is false.
  static constexpr float kOldLimit = 5;

  bool isDragging = false;
  engine::Vec3 offset{0};
  bool isNew = false;
  float maxX = 0;
  float minX = 0;

 protected:
  void OnFrame() override;

 private:
  void KeepWithinLimits() const;
};

}  // namespace game
