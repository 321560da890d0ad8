/*
 * Sorts failed requests, content statuses and failed downloads into kinds of trouble, and maps
 * each kind to the text keys of a window. `ApiClient::Send` notes the trouble of a request that
 * has failed for good under that request's id, and a window later reads the newest note through
 * `Latest`. In between, `Withdraw` can take the note back by the id that the exception carries.
 */
#include "game/server/ServerTrouble.h"

#include "engine/assets/DownloadFailure.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "game/server/ApiException.h"

namespace game {
namespace {

constexpr int kNotFound = 404;
constexpr int kGone = 410;
constexpr int kPayloadTooLarge = 413;
constexpr int kTooManyRequests = 429;
constexpr int kUnavailable = 503;
/// A window opens within a frame or a panel's fade of its request's failure; an older trouble is another request's.
constexpr double kFreshSeconds = 10;
/// Enough for the failures of one moment; older ones are stale anyway.
constexpr std::size_t kNotesKept = 8;

}  // namespace

ServerTrouble TroubleOf(const ApiException& failure, bool isOwnServer) {
  if (failure.FromNetwork || failure.StatusCode == 0) return ServerTrouble::kNoAnswer;
  // Without a parsed reply the message is empty and matches neither phrase below, so a bare 503 or
  // 429 counts as busy.
  const std::string message = failure.Response ? failure.Response->Message : "";
  switch (failure.StatusCode) {
    case kPayloadTooLarge:
      return ServerTrouble::kRoomFull;
    case kUnavailable:
      // The status alone does not tell a full disk from an overload; the server's wording does. If
      // that wording changes, the case falls back to busy.
      if (!engine::Contains(message, "disk is full")) return ServerTrouble::kBusy;
      return isOwnServer ? ServerTrouble::kDeviceDiskFull : ServerTrouble::kDiskFull;
    case kTooManyRequests:
      return engine::Contains(message, "new players") ? ServerTrouble::kTooManyNewPlayers : ServerTrouble::kBusy;
    default:
      return ServerTrouble::kBusy;
  }
}

ServerTrouble TroubleOfContent(int status) {
  if (status == 0) return ServerTrouble::kNoAnswer;
  // Only a missing file says that the address is wrong: a host that asks to wait, or refuses for a while, is busy.
  return status == kNotFound || status == kGone ? ServerTrouble::kWrongAddress : ServerTrouble::kBusy;
}

ServerTrouble TroubleOfDownload(const engine::DownloadFailure& failure) {
  switch (failure.kind) {
    case engine::DownloadFailure::kNoAnswer:
      return ServerTrouble::kNoAnswer;
    case engine::DownloadFailure::kRefused:
      // The status decides further: 404 becomes a wrong address, 500 busy, and 0 no answer.
      return TroubleOfContent(failure.status);
    case engine::DownloadFailure::kNoRoom:
      return ServerTrouble::kNoRoomForDownloads;
    case engine::DownloadFailure::kDamaged:
      return ServerTrouble::kDamaged;
  }
  return ServerTrouble::kNoAnswer;
}

std::optional<TroubleKeys> KeysOf(ServerTrouble trouble) {
  switch (trouble) {
    case ServerTrouble::kDiskFull:
      return TroubleKeys{"ServerDiskFullTitle", "ServerDiskFull"};
    case ServerTrouble::kDeviceDiskFull:
      return TroubleKeys{"DeviceDiskFullTitle", "DeviceDiskFull"};
    case ServerTrouble::kTooManyNewPlayers:
      return TroubleKeys{"TooManyNewPlayersTitle", "TooManyNewPlayers"};
    case ServerTrouble::kBusy:
      return TroubleKeys{"ServerBusyTitle", "ServerBusy"};
    case ServerTrouble::kRoomFull:
      return TroubleKeys{"PlayerRoomFullTitle", "PlayerRoomFull"};
    case ServerTrouble::kWrongAddress:
      return TroubleKeys{"WrongContentAddressTitle", "WrongContentAddress"};
    case ServerTrouble::kNoRoomForDownloads:
      return TroubleKeys{"DeviceDiskFullTitle", "DeviceDiskFullText"};
    case ServerTrouble::kDamaged:
      return TroubleKeys{"DamagedDownloadTitle", "DamagedDownload"};
    case ServerTrouble::kNoAnswer:
      break;
  }
  return std::nullopt;
}

void ServerTroubles::Note(ServerTrouble trouble, int requestId) {
  _noted.push_back({.trouble = trouble, .requestId = requestId, .at = engine::GameTime()});
  // One note is added per call, so dropping one is enough to return from nine to eight.
  if (_noted.size() > kNotesKept) _noted.pop_front();
}

void ServerTroubles::Withdraw(const std::exception& failure) {
  const auto* request = dynamic_cast<const ApiException*>(&failure);
  // Id 0 is shared by notes that never withdraw, such as the one from `WithinOneRequest`, so
  // matching on it would erase them all.
  if (!request || request->RequestId == 0) return;
  std::erase_if(_noted, [&](const Noted& noted) { return noted.requestId == request->RequestId; });
}

ServerTrouble ServerTroubles::Latest() const {
  // Notes stand in order of time, so when the last is stale the earlier ones are too. One noted at
  // 100 still counts at 110, but not at 110.5.
  if (_noted.empty() || engine::GameTime() - _noted.back().at > kFreshSeconds) return ServerTrouble::kNoAnswer;
  return _noted.back().trouble;
}

}  // namespace game
