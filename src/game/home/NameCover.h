#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
template <class T>
class Schema;
}

namespace game {

/// The addresses of one story's covers. A cover is a template of 10.8 by 24 world units, named like its address.
struct NameCover {
  static void Describe(engine::Schema<NameCover>& schema);

  /// The nearest book's when this one has none; empty when the story has no cover at all.
  std::string OfBook(int book) const {
    if (coverNameHistory.empty()) return {};
    return coverNameHistory[std::clamp<int>(book, 1, std::ssize(coverNameHistory)) - 1];
  }

  std::vector<std::string> coverNameHistory;  ///< Book 1 first.
};

}  // namespace game
