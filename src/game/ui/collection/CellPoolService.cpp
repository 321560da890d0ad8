/*
 * Hands out collection cells from one pool per nib name, reusing a parked cell before it copies
 * the registered template.
 */
#include "game/ui/collection/CellPoolService.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(CellPoolService);

iCollectionViewCell& CellPoolService::CreateCell(const std::string& nibName, const engine::Ref<engine::Node>& owner) {
  const auto nib = m_nibs.find(nibName);
  if (nib == m_nibs.end()) throw std::out_of_range("no cell is registered for the nib \"" + nibName + "\"");

  Cells& pool = m_pools[nibName];
  std::erase(pool, nullptr);  // Cells that were in use have gone with their scene.
  const auto parked = std::ranges::find_if(pool, [](const auto& cell) { return !cell->IsActive; });
  // The result refers to the cell itself, not to its slot, so it outlasts a growing pool.
  iCollectionViewCell& cell = parked != pool.end() ? **parked : *pool.emplace_back(nib->second->CreateCell());
  cell.SetActive(true, owner);
  return cell;
}

}  // namespace game
