#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

struct NameCover {
  std::vector<std::string> coverNameHistory;
};

class InstantiateCover : public engine::Component {
 public:
  std::optional<std::string> GetCoverAddress(int story) const;

  std::vector<NameCover> coverHistoryName;
};

}  // namespace game
