#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// Opens a web page for a button.
class GoToURL : public engine::Component {
 public:
  static void Describe(engine::Schema<GoToURL>& schema);

  engine::Routine GoToUrlsite(std::string url);
};

}  // namespace game
