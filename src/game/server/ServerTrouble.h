#pragma once

#include <deque>
#include <exception>
#include <optional>

namespace engine {
struct DownloadFailure;
}

namespace game {

class ApiException;

/// Why a server did not do what was asked, as the player is told it.
enum class ServerTrouble {
  kNoAnswer,            ///< No reply came: no connection, or a time-out.
  kDiskFull,            ///< The server's disk is full, and it takes no changes for now.
  kDeviceDiskFull,      ///< The same, of the game's own server: its disk is this device's.
  kTooManyNewPlayers,   ///< Too many new players came from this network of late.
  kBusy,                ///< Any other refusal or failure that the server answered with.
  kRoomFull,            ///< The player's progress fills all the room that the server keeps for one player.
  kWrongAddress,        ///< A content host answered, but what the game asked for is not there.
  kNoRoomForDownloads,  ///< This device's disk has no room for what the game downloads.
  kDamaged,             ///< A download arrived, but not as it was sent.
};

/// Read from the reply's status and the server's own message.
ServerTrouble TroubleOf(const ApiException& failure, bool isOwnServer = false);
/// A content host's answer, an HTTP status; 0 when none came.
ServerTrouble TroubleOfContent(int status);
/// Why a download of the game's content failed.
ServerTrouble TroubleOfDownload(const engine::DownloadFailure& failure);

/// The string keys of a window that tells a trouble.
struct TroubleKeys {
  const char* title;
  const char* description;
};

/// Nothing for no answer, which the windows' own texts tell: check the connection.
std::optional<TroubleKeys> KeysOf(ServerTrouble trouble);

/// The trouble that the last failed request met. The windows that tell it open after their request has failed, by
/// many roads that do not carry the failure, so they read it here, as long as it is fresh. So that a window reads its
/// own request's trouble, every failed request that a window may tell notes what it met, a lost connection too, and a
/// request whose failure no window tells (an upload in the background, a call whose reply nobody reads) withdraws
/// its note. `engine::Get` reaches the world's one instance.
class ServerTroubles {
 public:
  /// `requestId` names the request for a later `Withdraw`; 0 for one that never withdraws.
  void Note(ServerTrouble trouble, int requestId = 0);
  /// The failure is no window's to tell. Anything but a failed request is let be.
  void Withdraw(const std::exception& failure);
  /// What was noted last in the last few seconds of the game's time and not withdrawn, or no answer.
  ServerTrouble Latest() const;
  /// The keys of the latest trouble, when it is one that the server answered with.
  std::optional<TroubleKeys> LatestKeys() const { return KeysOf(Latest()); }

 private:
  struct Noted {
    ServerTrouble trouble = ServerTrouble::kNoAnswer;
    int requestId = 0;
    double at = 0;
  };
  /// The newest last. A withdrawn note leaves the one before it in force, which a window that opens at that moment
  /// may be telling.
  std::deque<Noted> _noted;
};

}  // namespace game
