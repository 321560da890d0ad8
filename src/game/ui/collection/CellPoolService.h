#pragma once

#include <map>
#include <string>

#include "game/core/utils/Singleton.h"
#include "game/ui/collection/iCollectionViewCell.h"

namespace game {

/// Keeps a template for each kind of cell, by its "nib name", and every cell copied from it. It outlives scenes, and
/// parked cells with it.
class CellPoolService : public Singleton<CellPoolService> {
 public:
  /// Replaces the template of that name; the cells already made stay in use.
  void RegisterCell(iCollectionViewCell& cell) { RegisterCellForNib(cell, cell.NibName()); }
  void RegisterCellForNib(iCollectionViewCell& cell, const std::string& nibName) { m_nibs[nibName] = cell; }

  /// The oldest parked cell, or else a new one, switched on under `owner`. Throws for a name without a template.
  iCollectionViewCell& CreateCell(const std::string& nibName, const engine::Ref<engine::Node>& owner);

 private:
  std::map<std::string, engine::Ref<iCollectionViewCell>> m_nibs;
  std::map<std::string, Cells> m_pools;
};

}  // namespace game
