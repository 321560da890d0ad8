#pragma once

namespace game {

/// How the wait for a rewarded advert ended: it became ready, the tries ran out, or the player gave up.
enum class AdWaitingDialogStatus { LOADED = 0, NOT_LOADED = 1, CLOSED = 2 };

}  // namespace game
