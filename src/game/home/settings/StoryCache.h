#pragma once

#include "engine/async/Task.h"

namespace game {

/// Deletes the downloaded bundles of each story from 1 to `storyCount` that was started on this device. A story whose
/// catalogue cannot be fetched stays marked for the next time.
engine::Task<> ClearStartedStories(int storyCount);

}  // namespace game
