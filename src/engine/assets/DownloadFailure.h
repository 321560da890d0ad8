#pragma once

namespace engine {

/// Why a download of content failed, for the player to be told.
struct DownloadFailure {
  enum Kind {
    kNoAnswer,  ///< No reply came: no connection, or a time-out.
    kRefused,   ///< The host answered with an error status.
    kNoRoom,    ///< This device's disk is full.
    kDamaged,   ///< What arrived is not the bundle that was asked for.
  };

  Kind kind = kNoAnswer;
  /// The host's HTTP status when it refused.
  int status = 0;
};

}  // namespace engine
