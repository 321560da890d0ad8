/*
 * Turns touches, steps and taps into one fractional current index, which is kept in the layout and
 * not here. Each frame first reads the touches and then lays out, so a move counts in the same
 * frame. SetIndex and SetData mark the view Dirty, and the layout runs only when that or its own
 * RequiresRelayout asks for it. A drag goes from None to Starting on a press over a collider, to
 * Dragging once it has travelled far enough, and back through StopDrag.
 */
#include "game/ui/collection/SwipedCollection.h"

#include "engine/Engine.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {

REGISTER_COMPONENT(SwipedCollection);

void SwipedCollection::Describe(engine::Schema<SwipedCollection>& schema) {
  schema.Field("inputDragLayer", &SwipedCollection::m_inputDragLayer);
  schema.Field("inputCamera", &SwipedCollection::m_inputCamera);
  schema.Field("cell", &SwipedCollection::m_cell);
  schema.Field("layout", &SwipedCollection::m_layout);
  schema.Field("tapSelectEnabled", &SwipedCollection::m_tapSelectEnabled);
  schema.Field("dragEnabled", &SwipedCollection::m_dragEnabled);
  schema.Field("dragSpeed", &SwipedCollection::m_dragSpeed);
  schema.Field("minDragAmount", &SwipedCollection::m_minDragAmount);
  schema.Field("maxDragAmount", &SwipedCollection::m_maxDragAmount);
  schema.Handler("StepLeft", &SwipedCollection::StepLeft);
  schema.Handler("StepRight", &SwipedCollection::StepRight);
  schema.Handler("SetDragEnable", &SwipedCollection::SetDragEnable);
}

void SwipedCollection::SetData(CellItems items) {
  m_data = std::move(items);
  Dirty = true;
  if (m_layout) m_layout->InstantLayout = true;
}

void SwipedCollection::SetLayout(CollectionViewLayout& layout) {
  RegisterCellWith(layout);
  // The old layout must be in m_prevLayout before the takeover, which reads the index from there.
  m_prevLayout = std::exchange(m_layout, layout);
  TakeOverReplacedLayout();
}

void SwipedCollection::StepLeft() {
  if (m_layout->CurrentIndex > 0) {
    SetIndex(m_layout->CurrentIndex - 1);
  } else if (m_layout->IndexWrap()) {
    SetIndex(static_cast<float>(ItemCount() - 1));
  }
}

void SwipedCollection::StepRight() {
  if (m_layout->CurrentIndex < static_cast<float>(ItemCount() - 1)) {
    SetIndex(m_layout->CurrentIndex + 1);
  } else if (m_layout->IndexWrap()) {
    SetIndex(0);
  }
}

void SwipedCollection::OnCreate() {
  // Equal from the start, so that the first frame does not mistake the initial layout for a
  // switched one.
  m_prevLayout = m_layout;
  if (m_layout) RegisterCellWith(*m_layout);
  for (const auto& component : GetNode().Components()) {
    if (auto* layout = dynamic_cast<CollectionViewLayout*>(component.get())) RegisterCellWith(*layout);
  }
}

void SwipedCollection::OnFrame() {
  HandleTouches();
  LayOutIfNeeded();
}

void SwipedCollection::HandleTouches() {
  if (!m_dragEnabled) return;
  const auto& touches = engine::Get<engine::Input>().Touches();
  if (touches.size() != 1) return StopDrag();
  if (!m_layout || ItemCount() == 0) return;

  const engine::Touch& touch = touches.front();
  if (m_dragState == DragState::None) {
    // Only a fresh press starts a drag: when a second finger has ended one, the finger that stays
    // down does not resume it.
    if (touch.phase == engine::TouchPhase::Began) BeginDrag(touch);
  } else if (touch.phase == engine::TouchPhase::Moved) {
    Drag(touch);
  } else if (touch.phase != engine::TouchPhase::Still) {
    StopDrag();
  }
}

void SwipedCollection::LayOutIfNeeded() {
  if (!m_layout) return;
  // Catches a layout assigned straight to the public m_layout, without SetLayout.
  if (m_layout != m_prevLayout) TakeOverReplacedLayout();
  if (!m_data || !(Dirty || m_layout->RequiresRelayout)) return;
  m_layout->Layout(*m_data, m_cells, m_dragState == DragState::Dragging);
  Dirty = false;
}

void SwipedCollection::StopDrag() {
  m_dragState = DragState::None;
  Dirty = true;
  if (!m_layout) return;

  const int nearest = engine::RoundToInt(m_layout->CurrentIndex);
  // With 5 items, 4.6 rounds to 5: it is held at 4, or passed on as 5 for SetIndex to wrap to 0.
  // An empty list gives 0.
  const int held = std::max(0, std::min(nearest, ItemCount() - 1));
  SetIndex(static_cast<float>(m_layout->IndexWrap() ? nearest : held));
}

void SwipedCollection::RegisterCellWith(CollectionViewLayout& layout) {
  if (!m_cell) return;
  layout.RegisterCell(*m_cell, [view = engine::Ref(this)](const iCollectionViewCell& cell) {
    if (view) view->OnCellClickEvent(cell);
  });
}

void SwipedCollection::TakeOverReplacedLayout() {
  if (m_prevLayout) m_layout->CurrentIndex = m_prevLayout->CurrentIndex;
  m_layout->InstantLayout = true;
  m_prevLayout = m_layout;
  Dirty = true;
}

void SwipedCollection::SetIndex(float index) {
  const auto count = static_cast<float>(ItemCount());
  // One turn at most: of 5 items, -1 becomes 4 and 5.3 becomes 0.3. Without wrapping the index is
  // kept as it comes, so a drag can run past either end until StopDrag.
  if (m_layout->IndexWrap() && (index < 0 || index >= count)) index += index < 0 ? count : -count;
  m_layout->CurrentIndex = index;
  Dirty = true;
}

void SwipedCollection::BeginDrag(const engine::Touch& touch) {
  if (!engine::Get<engine::Colliders>().UnderScreenPoint(touch.position, m_inputDragLayer, m_inputCamera)) return;
  m_dragState = DragState::Starting;
  m_totalDrag = engine::Vec2(0);
  m_lastScreenPos = touch.position;
}

void SwipedCollection::Drag(const engine::Touch& touch) {
  // Last minus current, so a finger moving left gives a positive step.
  const engine::Vec2 moved = (m_lastScreenPos - touch.position) / engine::ScreenSize();
  const engine::Vec2 step = glm::clamp(moved, -m_maxDragAmount, m_maxDragAmount);
  m_lastScreenPos = touch.position;

  // Absolute steps add up, so moving back and forth counts as travel too; the index stays put
  // until the threshold is met.
  m_totalDrag += glm::abs(step);
  if (std::max(m_totalDrag.x, m_totalDrag.y) < m_minDragAmount) return;
  m_dragState = DragState::Dragging;
  SetIndex(m_layout->CurrentIndex + step.x * m_dragSpeed);
}

void SwipedCollection::OnCellClickEvent(const iCollectionViewCell& cell) {
  if (!m_tapSelectEnabled || m_dragState == DragState::Dragging || !m_layout) return;
  // Settling comes first, since it rounds the old index and would overwrite the tapped one.
  StopDrag();
  SetIndex(static_cast<float>(cell.Index));
}

}  // namespace game
