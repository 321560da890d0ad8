#pragma once

#include "engine/async/Task.h"

namespace game {

/// Sends both balances, and then the stored ones for as long as those change meanwhile. They count as unsent until the
/// server has the latest; false when it could not be reached.
engine::Task<bool> UploadBalances(int emeralds, int keys);

}  // namespace game
