#include "game/server/ServerTrouble.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "game/server/ApiException.h"

namespace game {
namespace {

constexpr int kPayloadTooLarge = 413;
constexpr int kTooManyRequests = 429;
constexpr int kUnavailable = 503;
/// A window opens within a frame or a panel's fade of its request's failure; an older trouble is another request's.
constexpr double kFreshSeconds = 10;

}  // namespace

ServerTrouble TroubleOf(const ApiException& failure, bool isServerOnThisDevice) {
  if (failure.FromNetwork || failure.StatusCode == 0) return ServerTrouble::kNoAnswer;
  const std::string message = failure.Response ? failure.Response->Message : "";
  switch (failure.StatusCode) {
    case kPayloadTooLarge:
      return ServerTrouble::kRoomFull;
    case kUnavailable:
      if (!engine::Contains(message, "disk is full")) return ServerTrouble::kBusy;
      return isServerOnThisDevice ? ServerTrouble::kDeviceDiskFull : ServerTrouble::kDiskFull;
    case kTooManyRequests:
      return engine::Contains(message, "new players") ? ServerTrouble::kTooManyNewPlayers : ServerTrouble::kBusy;
    default:
      return ServerTrouble::kBusy;
  }
}

ServerTrouble TroubleOfContent(int status) {
  if (status == 0) return ServerTrouble::kNoAnswer;
  constexpr int kServerFailures = 500;
  return status < kServerFailures ? ServerTrouble::kWrongAddress : ServerTrouble::kBusy;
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
    case ServerTrouble::kNoAnswer:
      break;
  }
  return std::nullopt;
}

void ServerTroubles::Note(ServerTrouble trouble) {
  _trouble = trouble;
  _notedAt = engine::GameTime();
}

ServerTrouble ServerTroubles::Latest() const {
  return engine::GameTime() - _notedAt <= kFreshSeconds ? _trouble : ServerTrouble::kNoAnswer;
}

}  // namespace game
