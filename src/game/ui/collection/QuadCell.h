#pragma once

#include "game/ui/collection/iCollectionViewCell.h"

namespace game {

/// A cell that tints the sprite or mesh on its node with its item's colour.
class QuadCell : public iCollectionViewCell {
 public:
  struct QuadCellData : CellData {
    engine::Color MainColor{0, 0, 0, 0};
  };

  /// Items that take the colours in turn, `groupSize` items to a colour.
  static CellItems ColouredItems(int count, const std::vector<engine::Color>& colours, int groupSize);

  std::string NibName() const override { return "QuadCell"; }
  /// An item of another kind leaves the colour as it is.
  void SetData(CellItem data) override;
};

/// The same, with a pool of its own.
class GuiCell : public QuadCell {
 public:
  std::string NibName() const override { return "GuiCell"; }
};

}  // namespace game
