#pragma once

#include "engine/di/Container.h"

namespace game {

class ProgressService;

/// Gives the debug console its command "rstmigr".
class AdminService {
 public:
  void Init();
  void ResetMigrationFlag();

 private:
  engine::Inject<ProgressService> _progressService;
};

}  // namespace game
