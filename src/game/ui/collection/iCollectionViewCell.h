#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace game {

/// The base of whatever a collection view lists.
struct CellData {
  virtual ~CellData() = default;
};
using CellItem = std::shared_ptr<CellData>;

/// Where a layout wants a cell: its position in the world, and its local angles and scale.
struct CellPose {
  engine::Vec3 position;
  engine::Vec3 angles;
  engine::Vec3 scale;
};

/// One reusable view of an item. It is either handed out to a layout or parked in the pool. Give it a collider to
/// make it tappable.
class iCollectionViewCell : public engine::Component, public engine::ClickListener {
 public:
  static void Describe(engine::Schema<iCollectionViewCell>& schema);

  /// Names this kind of cell in the pool.
  virtual std::string NibName() const = 0;
  virtual void SetData(CellItem data) { Data = std::move(data); }
  /// Parks the cell.
  virtual void OnCellDestroy();
  virtual void OnCellReuse();

  /// Takes the cell into use, under `owner` if there is one, or parks it.
  void SetActive(bool active, const engine::Ref<engine::Node>& owner);
  engine::Ref<iCollectionViewCell> CreateCell() const;

  void OnClick() { OnClickEvent.Emit(*this); }
  void OnPointerClick(engine::PointerEvent& /*event*/) override { OnClick(); }

  /// Three ways to a pose: at once, by one step of a damped follow, or by a tween.
  void JumpTo(const CellPose& pose);
  void Follow(const CellPose& pose, float seconds);
  void TweenTo(const CellPose& pose, float seconds);

  engine::Signal<iCollectionViewCell&> OnClickEvent;
  int Index = 0;
  /// The next layout pass places it at once.
  bool Snap = false;
  /// How far it was from the layout's current index at the last pass.
  float FlowIndexOffset = 0;
  bool IsActive = false;
  CellItem Data;

 private:
  struct Motion {
    engine::Routine tween;
    engine::Vec3 tweenTarget{0};
    engine::Vec3 velocity{0};
  };

  /// For position, angles and scale.
  std::array<Motion, 3> _motions;
};

using CellItems = std::vector<CellItem>;
using Cells = std::vector<engine::Ref<iCollectionViewCell>>;

}  // namespace game
