/*
 * Keeps a cell for each item near `CurrentIndex` and sends it to the pose that the subclass gives
 * for its offset. `Layout` first matches the cells to the wanted items, then runs the subclass's
 * hooks around the moves, and clears both request flags last. `MoveCell` chooses between jumping,
 * following a drag and tweening.
 */
#include "game/ui/collection/CollectionViewLayout.h"

#include <algorithm>

#include "game/ui/collection/CellPoolService.h"

namespace game {

void CollectionViewLayout::Describe(engine::Schema<CollectionViewLayout>& schema) {
  schema.Field("animTime", &CollectionViewLayout::m_animTime);
  schema.Field("maxCells", &CollectionViewLayout::m_maxCells);
  schema.Field("currentIndex", &CollectionViewLayout::CurrentIndex);
}

void CollectionViewLayout::RegisterCell(iCollectionViewCell& cell, ClickHandler onClick) {
  CellPoolService::Instance()->RegisterCell(cell);
  NibInUse = cell.NibName();
  if (onClick) OnCellClick = std::move(onClick);
}

void CollectionViewLayout::Layout(const CellItems& data, Cells& cells, bool dragging) {
  PrepareCells(data, cells);
  // The hook sees the final set of cells, and what it works out is ready when `MoveCell` asks for
  // poses.
  PreLayout(data, cells);
  for (const auto& cell : cells) MoveCell(*cell, static_cast<int>(data.size()), dragging);
  PostLayout(data, cells);
  RequiresRelayout = false;
  InstantLayout = false;
}

std::vector<int> CollectionViewLayout::WantedItems(int itemCount) const {
  if (itemCount == 0) return {};
  const int count = std::min(TotalCellsNeeded(), itemCount);
  const int centre = engine::RoundToInt(CurrentIndex);
  int first = centre - count / 2;
  int last = centre + count / 2;

  // With 100 items and room for 16, centre 20 gives items 12 to 28. Centre 2 would give -6 to 10
  // and is shifted to 0 to 16; centre 97 ends at 99 and starts at 83.
  if (!IndexWrap() && first < 0) {
    first = 0;
    last = count;
  }
  if (!IndexWrap() && last >= itemCount) {
    last = itemCount - 1;
    first = std::max(0, last - m_maxCells);
  }

  std::vector<int> items;
  // The double remainder brings negative positions into the ring: of 10 items, position -1 is item
  // 9.
  for (int position = first; position <= last; ++position)
    items.push_back((position % itemCount + itemCount) % itemCount);
  return items;
}

void CollectionViewLayout::PrepareCells(const CellItems& data, Cells& cells) const {
  const std::vector<int> wanted = WantedItems(static_cast<int>(data.size()));
  for (const auto& cell : cells) {
    if (!cell) continue;
    cell->Snap = false;
    if (std::ranges::count(wanted, cell->Index) == 0) cell->OnCellDestroy();
  }
  std::erase_if(cells, [](const auto& cell) { return !cell || !cell->IsActive; });

  for (const int item : wanted) {
    // An item named twice finds the cell added for it a moment ago, so it gets only one.
    const auto kept = std::ranges::find(cells, item, [](const auto& cell) { return cell->Index; });
    iCollectionViewCell& cell = kept != cells.end() ? **kept : *cells.emplace_back(TakeCell(item));
    // A kept cell goes on showing its old item, even when the list has been replaced.
    if (!cell.Data) cell.SetData(data[item]);
  }
}

iCollectionViewCell& CollectionViewLayout::TakeCell(int itemIndex) const {
  iCollectionViewCell& cell = CellPoolService::Instance()->CreateCell(NibInUse, GetNode());
  cell.GetNode().SetLocalPosition(engine::Vec3(0));
  cell.Snap = true;
  cell.Index = itemIndex;
  if (OnCellClick) cell.OnClickEvent.Add(OnCellClick);
  return cell;
}

void CollectionViewLayout::MoveCell(iCollectionViewCell& cell, int itemCount, bool dragging) const {
  float offset = static_cast<float>(cell.Index) - CurrentIndex;
  bool crossedSeam = false;
  if (IndexWrap()) {
    const float halfRing = std::floor(static_cast<float>(itemCount) / 2);
    // Takes the shorter way round: with 10 items and the current index at 9, item 0 has offset -9,
    // which becomes 1.
    if (std::abs(offset) > halfRing) offset -= std::copysign(static_cast<float>(itemCount), offset);
    // A cell that goes from offset 5 to -4 in that ring has changed ends, and jumps rather than
    // sweeping across the view.
    crossedSeam = std::abs(cell.FlowIndexOffset - offset) > halfRing;
  }
  cell.FlowIndexOffset = offset;

  const CellPose pose{GetNode().WorldPosition() + Position(offset, cell.Index), EulerAngle(offset, cell.Index),
                      Scale(offset, cell.Index)};
  if (InstantLayout || cell.Snap || crossedSeam) {
    cell.JumpTo(pose);
  } else if (dragging) {
    cell.Follow(pose, m_animTime);
  } else {
    cell.TweenTo(pose, m_animTime);
  }
}

}  // namespace game
