#pragma once

#include <optional>

#include "engine/scene/Layer.h"
#include "game/ui/collection/CollectionViewLayout.h"

namespace engine {
class Camera;
struct Touch;
}  // namespace engine

namespace game {

enum class DragState { None = 0, Starting = 1, Dragging = 2 };

/// What all collection views share: a list of items, their cells and a layout, whose current index follows
/// one-finger drags that begin on a collider, and taps on cells. A drag has no momentum: it settles on the nearest
/// item.
class SwipedCollection : public engine::Component {
 public:
  static void Describe(engine::Schema<SwipedCollection>& schema);

  /// Nothing until it is first set.
  const std::optional<CellItems>& Data() const { return m_data; }
  void SetData(CellItems items);
  void Relayout() { Dirty = true; }
  /// The new layout takes over the current index.
  void SetLayout(CollectionViewLayout& layout);
  void StepLeft();
  void StepRight();
  void SetDragEnable(bool dragEnabled) { m_dragEnabled = dragEnabled; }

  engine::Ref<CollectionViewLayout> m_layout;
  Cells m_cells;
  DragState m_dragState = DragState::None;

 protected:
  /// Registers the cell with every layout on the node, so that any of them can be switched in.
  void OnCreate() override;
  /// `HandleTouches`, then `LayOutIfNeeded`.
  void OnFrame() override;

  void HandleTouches();
  void LayOutIfNeeded();
  /// Settles the index. It also runs on every frame without a touch.
  virtual void StopDrag();

 private:
  int ItemCount() const { return m_data ? static_cast<int>(m_data->size()) : 0; }
  void RegisterCellWith(CollectionViewLayout& layout);
  void TakeOverReplacedLayout();
  void SetIndex(float index);
  void BeginDrag(const engine::Touch& touch);
  void Drag(const engine::Touch& touch);
  void OnCellClickEvent(const iCollectionViewCell& cell);

  engine::LayerMask m_inputDragLayer = engine::LayerMask::All();
  /// The main camera, unless given.
  engine::Ref<engine::Camera> m_inputCamera;
  /// The cell to copy: a node that is switched off.
  engine::Ref<iCollectionViewCell> m_cell;
  bool m_tapSelectEnabled = true;
  bool m_dragEnabled = true;
  /// Items for one screen width.
  float m_dragSpeed = 1;
  /// Shares of the screen: how far a press must travel to be a drag, and the most that one frame may count.
  float m_minDragAmount = 0.05f;
  float m_maxDragAmount = 0.2f;

  engine::Vec2 m_lastScreenPos{0};
  engine::Vec2 m_totalDrag{0};
  bool Dirty = false;
  engine::Ref<CollectionViewLayout> m_prevLayout;
  std::optional<CellItems> m_data;
};

}  // namespace game
