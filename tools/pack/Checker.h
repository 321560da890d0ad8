#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Item.h"
#include "StringTables.h"
#include "engine/base/Asset.h"

namespace pack {

/// Builds every asset as the game will, with a single pixel in place of each picture. That finds its faults, and
/// tells what it refers to.
class Checker {
 public:
  Checker(std::vector<Item>& items, const StringTables& strings, Problems& problems);

  /// Fills in each item's `needs`, or marks it as broken.
  void CheckAll();

 private:
  class Answers;

  void Index(Item& item);
  /// Null for a broken item.
  std::shared_ptr<engine::Asset> Checked(Item& item);
  std::shared_ptr<engine::Asset> Build(Item& item, bool checkNames);

  std::vector<Item>& _items;
  const StringTables& _strings;
  Problems& _problems;
  std::map<std::string, Item*> _byAddress;
  std::set<std::string> _labels;
  std::map<const Item*, std::shared_ptr<engine::Asset>> _checked;
  std::set<const Item*> _beingChecked;
};

}  // namespace pack
