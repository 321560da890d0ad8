#pragma once

#include "engine/di/Container.h"

namespace game {

/// The composition root: the list of the game's services. Once all are bound, the container starts
/// it and it enters the first state.
class BootstrapInstaller : public engine::IStartable {
 public:
  static void InstallBindings(engine::Container& container);

  void Initialize() override;
};

}  // namespace game
