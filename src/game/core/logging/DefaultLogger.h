#pragma once

#include "game/core/IGameLogger.h"

namespace game {

/// Writes the bare message to the console.
class DefaultLogger : public IGameLogger {
 protected:
  void Write(Level level, std::string_view message, LogFields extra, CallSite site) override;
};

}  // namespace game
