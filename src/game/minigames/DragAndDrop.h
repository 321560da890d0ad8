#pragma once

#include <memory>
#include <vector>

#include "engine/input/Collider.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/PickTools.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A game whose rules react to a dropped item. Its drop zones say which item lies over them.
class RuleMiniGame : public MiniGame {
 public:
  /// The item over a drop zone right now, or none.
  engine::Ref<engine::Node> item;

  /// Plays the drop sound of `item`, when it has one.
  virtual void EnableAudioEffect() {}
  /// Decides and reports the result.
  virtual void EndGame() = 0;
};

/// What a game with several drop zones learns from them: the zone an item lies over, and its index.
class IRuleMiniGameMoreTriggers {
 public:
  virtual ~IRuleMiniGameMoreTriggers() = default;

  engine::Ref<engine::Node> currentTrigger;
  int indexTrigger = 0;
};

/// Lets the player drag the game's items with a finger, and runs the game's drop action at every release.
class DragAndDropSystem : public engine::Component {
 public:
  static void Describe(engine::Schema<DragAndDropSystem>& schema);

  /// The share of the screen's half-height and half-width that a held item may reach.
  static constexpr double kBorderShare = 0.8;

  engine::Ref<engine::Node> currentDragObject;
  std::vector<engine::Ref<engine::Node>> draggedObject;
  /// The home place of each item, in the world; games give an item a new home.
  std::vector<engine::Vec2> baseCoordinatesVector;
  engine::Vec3 mouseOffset{0};
  float speed = 100;
  int cuurentIndexObject = -1;  ///< Sic: the index of the item in `draggedObject`.
  bool isDragging = false;
  bool isReturnToOriginalCoordinates = false;
  bool isSetBorder = false;
  float borderBottom = 0;
  float borderRight = 0;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void Press();
  void Follow();
  void Release();

  IDragAndDropAction* _dragAndDropAction = nullptr;
  engine::Ref<engine::AudioSource> _audioSource;
};

/// A drop zone: tells its game which takeable item lies over it and, with several zones, which zone this is.
class TriggerDragAndDropForRule : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Schema<TriggerDragAndDropForRule>& schema);

  void OnOverlap(engine::Collider& other) override;
  void OnOverlapEnd(engine::Collider& other) override;

  engine::Ref<RuleMiniGame> ruleMiniGameItem;
  int index = 0;
};

/// The same zone, as the flask table's centre names it.
class RuleMiniGameCollisionTrigger : public TriggerDragAndDropForRule {
 public:
  static void Describe(engine::Schema<RuleMiniGameCollisionTrigger>& schema);
};
/// The same zone, as the cauldron names it.
class BoilerCollisionTrigger : public TriggerDragAndDropForRule {
 public:
  static void Describe(engine::Schema<BoilerCollisionTrigger>& schema);
};

/// Gives an item another parent while it is dragged.
class ChangeParentPickItem : public engine::Component {
 public:
  static void Describe(engine::Schema<ChangeParentPickItem>& schema);

  /// Keeps the item's place in the world.
  void ChangeParentObject(const engine::Ref<engine::Node>& currentItem, bool isDragLayer) const;

  engine::Ref<engine::Node> baseLayerObject;
  engine::Ref<engine::Node> dragLayerObject;

 protected:
  void OnStart() override;
};

/// A glow around an item while it is held.
class LightEffectDragdeObject : public engine::Component {
 public:
  static void Describe(engine::Schema<LightEffectDragdeObject>& schema);

  void EnableLightEffect() const;
  void DisableLightEffect() const;

  engine::Ref<engine::Node> lightEffect;
};

/// A sound when a drag of the item starts.
class StartDragAudioEffect : public engine::Component {
 public:
  static void Describe(engine::Schema<StartDragAudioEffect>& schema);
  MiniGame::Clip clip;
};

/// A sound that the game plays when the item is dropped onto a zone, or picked.
class AudioEffectDragdeObject : public engine::Component {
 public:
  static void Describe(engine::Schema<AudioEffectDragdeObject>& schema);
  MiniGame::Clip clip;
};

/// Shuffles the start places of a set of items.
class RandomPlaceItemFromTransform : public engine::Component {
 public:
  static void Describe(engine::Schema<RandomPlaceItemFromTransform>& schema);

  void SetRandomPlace();

  std::vector<engine::Vec2> placeCor;
  std::vector<engine::Ref<engine::Node>> itemsTransfrom;

 protected:
  void OnStart() override;
};

/// A whole number from 0 up to but not including `count`, from the run's random source.
size_t RandomIndexBelow(size_t count);

/// Shuffles in place with the run's random source, from the last entry down.
template <class T>
void Shuffle(std::vector<T>& list) {
  for (size_t count = list.size(); count > 1; --count) std::swap(list[count - 1], list[RandomIndexBelow(count)]);
}

/// The item of a pickable node, or throws for a node that is none.
PickableObject& PickableOf(const engine::Node& node);
/// The drop sound of an item, or none.
MiniGame::Clip DropSoundOf(const engine::Node& node);

}  // namespace game
