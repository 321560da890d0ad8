/*
 * Makes lists of coloured items and paints a cell's drawable in the colour of the item handed to
 * it.
 */
#include "game/ui/collection/QuadCell.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Schema.h"

namespace game {

REGISTER_COMPONENT(QuadCell);
REGISTER_COMPONENT(GuiCell);

CellItems QuadCell::ColouredItems(int count, const std::vector<engine::Color>& colours, int groupSize) {
  CellItems items;
  for (int index = 0; index < count; ++index) {
    auto item = std::make_shared<QuadCellData>();
    // With a groupSize of 2 and three colours, items 0 and 1 take colour 0, and item 6 wraps back
    // to it.
    if (!colours.empty()) item->MainColor = colours[index / std::max(groupSize, 1) % colours.size()];
    items.push_back(std::move(item));
  }
  return items;
}

void QuadCell::SetData(CellItem data) {
  Data = std::move(data);
  const auto* item = dynamic_cast<const QuadCellData*>(Data.get());
  auto* renderer = GetNode().As<engine::Drawable>();
  if (item && renderer) renderer->material.color = item->MainColor;
}

}  // namespace game
