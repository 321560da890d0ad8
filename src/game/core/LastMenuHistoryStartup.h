#pragma once

namespace game {

/// The story list that the home screen opens with.
enum class LastMenuHistoryStartup {
  AllHorizontal = 0,
  Available = 1,
  AllVertical = 2,
  Finished = 3,
  AllSpec = 4,  ///< The special stories.
};

}  // namespace game
