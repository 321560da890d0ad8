#pragma once

#include <map>
#include <mutex>
#include <string>

#include "ContentTree.h"
#include "engine/base/Data.h"

namespace pack {

/// The YAML files of the tree, each parsed once, when it is first asked for. Any thread may ask.
class Documents {
 public:
  struct Parsed {
    /// The top-level keys that say how the asset is found; whoever uses the document does not inherit them.
    engine::Data settings;
    engine::Data body;
  };

  explicit Documents(const ContentTree& tree);

  /// Throws a `ContentError` for bad YAML.
  const Parsed& Of(const SourceFile& file);
  /// The body with all that it uses worked in.
  engine::Data Expanded(const SourceFile& file);

 private:
  struct Slot {
    std::mutex mutex;
    std::optional<Parsed> parsed;
  };

  std::map<std::string, const SourceFile*> _byAddress;
  std::map<const SourceFile*, Slot> _slots;
};

}  // namespace pack
