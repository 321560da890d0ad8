#pragma once

#include <functional>

#include "game/ui/collection/iCollectionViewCell.h"

namespace game {

/// Decides which items of a collection view have a cell, and moves each cell to its place around the current index.
/// The cells become children of its node. A subclass supplies the places, as functions of `offset`: how many items
/// a cell is to the right of the centre.
class CollectionViewLayout : public engine::Component {
 public:
  using ClickHandler = std::function<void(iCollectionViewCell&)>;

  static void Describe(engine::Schema<CollectionViewLayout>& schema);

  /// Chooses the kind of cell. An empty handler keeps the earlier one.
  void RegisterCell(iCollectionViewCell& cell, ClickHandler onClick);
  void Resize(int maxCells) { m_maxCells = maxCells; }

  /// One pass: parks the cells that have left the window, takes new ones, and moves them all.
  virtual void Layout(const CellItems& data, Cells& cells, bool dragging);

  virtual int TotalCellsNeeded() const { return m_maxCells; }
  /// The items form a ring.
  virtual bool IndexWrap() const { return false; }
  /// From the layout's own position.
  virtual engine::Vec3 Position(float offset, int itemIndex) const = 0;
  virtual engine::Vec3 EulerAngle(float /*offset*/, int /*itemIndex*/) const { return engine::Vec3(0); }
  virtual engine::Vec3 Scale(float /*offset*/, int /*itemIndex*/) const { return engine::Vec3(1); }
  virtual float Alpha(float /*offset*/, int /*itemIndex*/) const { return 1; }

  /// The item at the centre; fractional during a drag.
  float CurrentIndex = 0;
  /// Asks the view for a pass. Like `InstantLayout`, it is cleared by that pass.
  bool RequiresRelayout = false;
  /// The next pass places every cell at once.
  bool InstantLayout = false;

 protected:
  virtual void PreLayout(const CellItems& /*data*/, const Cells& /*cells*/) {}
  virtual void PostLayout(const CellItems& /*data*/, const Cells& /*cells*/) {}

  std::string NibInUse;
  ClickHandler OnCellClick;

 private:
  /// The items that need a cell, in order; a short ring may name one twice.
  std::vector<int> WantedItems(int itemCount) const;
  void PrepareCells(const CellItems& data, Cells& cells) const;
  iCollectionViewCell& TakeCell(int itemIndex) const;
  void MoveCell(iCollectionViewCell& cell, int itemCount, bool dragging) const;

  float m_animTime = 1;
  int m_maxCells = 16;
};

}  // namespace game
