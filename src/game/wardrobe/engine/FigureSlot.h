#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Ref.h"
#include "engine/base/Time.h"

namespace engine {
class Template;
}

namespace game {

class MyInk;

/// The layers that are filled from loaded templates: the hero's, and the character in the shop of looks.
enum class FigureLayer { Face, Hair, Dress, Jewelry, Accessory, LockedAccessory, ShopNpc };

/// One layer of a figure, which holds at most one instance. Get it from `InventoryScrypt::Layer`.
///
/// The latest request wins, in whatever order the loads end. A failed load is logged and changes nothing. The tasks
/// need not be awaited; they yield whether their item was placed.
class FigureSlot : public std::enable_shared_from_this<FigureSlot> {
 public:
  FigureSlot(engine::Ref<MyInk> myInk, FigureLayer layer) : _myInk(std::move(myInk)), _layer(layer) {}

  /// Shows an item for the time being: a preview, or one that the script forces on the hero.
  engine::Task<bool> Show(std::string address);
  /// Shows it, no sooner than `delay`, as the hero's own: the item that comes back when a lock ends.
  engine::Task<bool> Wear(std::string address, engine::Seconds delay = {});
  /// Shows a template that is at hand. Does nothing for null.
  void Place(std::shared_ptr<engine::Template> item);
  /// The same for the hero's own item, unless that is what was asked for last.
  void Restore(std::shared_ptr<engine::Template> own);
  /// Empties the layer and releases its load.
  void Clear();

  /// Nothing while the layer is empty; the address is also empty after `Place`.
  const std::shared_ptr<engine::Template>& Shown() const { return _shown; }
  const std::string& ShownAddress() const { return _shownAddress; }

 private:
  engine::Task<bool> Load(std::string address, bool isOwn, engine::Seconds delay);
  engine::Task<std::shared_ptr<engine::Template>> Fetch(std::string address);
  void Instantiate(std::shared_ptr<engine::Template> item);
  void RememberAsOwn(const std::shared_ptr<engine::Template>& item, const std::string& address);

  engine::Ref<MyInk> _myInk;
  FigureLayer _layer;
  std::shared_ptr<engine::Template> _shown;
  std::string _shownAddress;
  int _latestRequest = 0;
  int _latestOwnRequest = 0;
};

}  // namespace game
