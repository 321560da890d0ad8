#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// Opens the phone's share sheet with an invitation to the game.
class ShareButton : public engine::Component {
 public:
  static void Describe(engine::Schema<ShareButton>& schema);

  engine::Routine ShareButtonClick();

 private:
  std::string filePath;  ///< The Android store's link.
  std::string filePathIos;
};

}  // namespace game
