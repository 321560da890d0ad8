#pragma once

namespace game {

/// How long a line waits before its box is made.
enum class DelayType { Zero, ContinueText, AfterChangeLocation };

/// In seconds.
constexpr float GetFloatValue(DelayType delay) {
  switch (delay) {
    case DelayType::ContinueText:
      return 0.1f;
    case DelayType::AfterChangeLocation:
      return 0.5f;
    default:
      return 0;
  }
}

}  // namespace game
