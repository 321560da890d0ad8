#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

/// What the player must hear of once the home screen is up: something that start-up repaired or could not save.
/// Each is a title key and a text key of the string tables, and is told once; one without a title is told in
/// passing, by a banner. Reach it with `engine::Get`.
class StartNotices {
 public:
  struct Notice {
    std::string titleKey;
    std::string textKey;
  };

  void Add(std::string titleKey, std::string textKey) {
    for (const Notice& notice : _notices) {
      if (notice.textKey == textKey) return;
    }
    _notices.push_back({std::move(titleKey), std::move(textKey)});
  }

  void AddInPassing(std::string textKey) { Add("", std::move(textKey)); }

  /// Those not told yet, oldest first.
  std::vector<Notice> Take() { return std::exchange(_notices, {}); }

 private:
  std::vector<Notice> _notices;
};

}  // namespace game
