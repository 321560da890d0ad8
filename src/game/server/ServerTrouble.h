#pragma once

#include <limits>
#include <optional>

namespace game {

class ApiException;

/// Why a server did not do what was asked, as the player is told it.
enum class ServerTrouble {
  kNoAnswer,           ///< No reply came: no connection, or a time-out.
  kDiskFull,           ///< The server's disk is full, and it takes no changes for now.
  kDeviceDiskFull,     ///< The same, of a server that runs on this device, as the game's own does: its disk is ours.
  kTooManyNewPlayers,  ///< Too many new players came from this network of late.
  kBusy,               ///< Any other refusal or failure that the server answered with.
  kRoomFull,           ///< The player's progress fills all the room that the server keeps for one player.
  kWrongAddress,       ///< A content host answered, but what the game asked for is not there.
};

/// Read from the reply's status and the server's own message.
ServerTrouble TroubleOf(const ApiException& failure, bool isServerOnThisDevice = false);
/// A content host's answer, an HTTP status; 0 when none came.
ServerTrouble TroubleOfContent(int status);

/// The string keys of a window that tells a trouble.
struct TroubleKeys {
  const char* title;
  const char* description;
};

/// Nothing for no answer, which the windows' own texts tell: check the connection.
std::optional<TroubleKeys> KeysOf(ServerTrouble trouble);

/// The trouble that the last failed request met. The windows that tell it open after their request has failed, by
/// many roads that do not carry the failure, so they read it here, as long as it is fresh. `engine::Get` reaches the
/// world's one instance.
class ServerTroubles {
 public:
  void Note(ServerTrouble trouble);
  /// What was noted in the last few seconds of the game's time, or no answer.
  ServerTrouble Latest() const;
  /// The keys of the latest trouble, when it is one that the server answered with.
  std::optional<TroubleKeys> LatestKeys() const { return KeysOf(Latest()); }

 private:
  ServerTrouble _trouble = ServerTrouble::kNoAnswer;
  double _notedAt = -std::numeric_limits<double>::infinity();
};

}  // namespace game
