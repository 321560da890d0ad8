#pragma once

#include "engine/async/Task.h"

namespace game {

class ScripForSettings;

/// A cruder way to clear downloads than the settings screen's own: it goes through every story, started or not.
class CleanCacheConstructor {
 public:
  explicit CleanCacheConstructor(ScripForSettings& settings) : _settings(settings) {}
  const engine::Object& Owner() const;

  /// Starts the pass, which ends with the screen's confirmation.
  void WaitLoading() { LoadResources(); }

 private:
  engine::Routine LoadResources();

  ScripForSettings& _settings;
};

}  // namespace game
