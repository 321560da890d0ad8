#pragma once

#include <string>
#include <string_view>

#include "Documents.h"
#include "Item.h"

namespace pack {

/// The type of a document that is only there to be used by others.
inline constexpr std::string_view kFragmentType = "Fragment";

/// Turns source files into items: finds their kind and settings, and renders or expands them. Any thread may use it.
class ItemReader {
 public:
  explicit ItemReader(const ContentTree& tree) : _tree(tree), _documents(tree) {}

  /// Fills in an item that has its `source`. Throws for a faulty file, but only after the item has its address.
  void Read(Item& item);

 private:
  void ApplyFolderSettings(Item& item) const;
  void ApplySettingsFile(Item& item, const std::string& path) const;
  void ReadDocument(Item& item);

  const ContentTree& _tree;
  Documents _documents;
};

}  // namespace pack
