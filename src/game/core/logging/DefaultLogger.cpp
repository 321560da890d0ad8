/*
 * Sends each message to the console function for its level; levels other than error and warning go
 * out as info.
 */
#include "game/core/logging/DefaultLogger.h"

#include "engine/base/Log.h"

namespace game {

void DefaultLogger::Write(Level level, std::string_view message, LogFields /*extra*/, CallSite /*site*/) {
  if (level == Level::Error) {
    engine::LogError("{}", message);
  } else if (level == Level::Warning) {
    engine::LogWarning("{}", message);
  } else {
    engine::LogInfo("{}", message);
  }
}

}  // namespace game
