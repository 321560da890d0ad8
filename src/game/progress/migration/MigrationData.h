#pragma once

#include <string>

namespace game {

/// What the progress load says about the player's old single-document save.
struct MigrationData {
  bool ShouldMigrate = false;
  std::string OldProgress;
  /// The slots of an earlier migration must be tested and repaired.
  bool ShouldCheckMigrationFix = false;
};

}  // namespace game
