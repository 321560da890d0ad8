#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Item.h"
#include "engine/base/Data.h"

namespace pack {

/// The files of strings/, merged into one table per folder.
class StringTables {
 public:
  StringTables(const ContentTree& tree, Problems& problems);

  /// Whether any table has the key, or a file defines it with a fault that is told already.
  bool Has(const std::string& key) const;
  /// Adds one item for each table and language.
  void AddItemsTo(std::vector<Item>& items) const;

 private:
  /// For each key, its texts by locale.
  using Table = std::map<std::string, engine::Data>;

  void AddFile(const SourceFile& file, Problems& problems);

  std::map<std::string, Table> _tables;
  /// Its users need not say that it is missing: its own fault tells what to mend.
  std::set<std::string> _toldKeys;
};

}  // namespace pack
