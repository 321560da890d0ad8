#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/async/Task.h"
#include "engine/base/Signal.h"
#include "game/server/ApiRequest.h"
#include "game/server/ServerTrouble.h"
#include "game/server/TokenPair.h"

namespace game {

class AccountEndpoint;
class ApiException;
class AuthEndpoint;
class AvatarProfileEndpoint;
class ChapterEndpoint;
class CoversEndpoint;
class CurrencyEndpoint;
class DailyRewardEndpoint;
class EmailEndpoint;
class FortuneWheelEndpoint;
class JigsawsEndpoint;
class LoadingScreenEndpoint;
class LogInfoEndpoint;
class NetworkEndpoint;
class PlayerEndpoint;
class ProgressEndpoint;
class PromoEndpoint;
class WallpaperEndpoint;

/// The game server: one endpoint object per family of scripts, and the requests they send.
///
/// A request that fails throws `ApiException`. One that the server refuses for a stale token is
/// sent once more, with fresh tokens, before its caller hears of it.
class IGameApiClient {
 public:
  virtual ~IGameApiClient() = default;

  // Each of these is one line in GameApiEndpoints.cpp. Include the header of the one you call.
  AccountEndpoint& Account();
  AuthEndpoint& Auth();
  AvatarProfileEndpoint& AvatarProfile();
  ChapterEndpoint& Chapter();
  CoversEndpoint& Covers();
  CurrencyEndpoint& Currency();
  DailyRewardEndpoint& DailyReward();
  EmailEndpoint& Email();
  FortuneWheelEndpoint& FortuneWheel();
  JigsawsEndpoint& Jigsaws();
  LoadingScreenEndpoint& LoadingScreen();
  LogInfoEndpoint& LogInfo();
  NetworkEndpoint& Network();
  PlayerEndpoint& Player();
  ProgressEndpoint& Progress();
  PromoEndpoint& Promo();
  WallpaperEndpoint& Wallpaper();

  /// Yields the reply text as it came; see game/core/ReplyText.h for reading it.
  virtual engine::Task<std::string> Request(ApiRequest request) = 0;

  /// Yields the reply read as JSON, or nothing when it is not a `T`. Text is yielded unread.
  template <class T>
  engine::Task<std::optional<T>> RestRequest(ApiRequest request) {
    std::string body = co_await RestRequestText(std::move(request));
    if constexpr (std::same_as<T, std::string>) {
      co_return body;
    } else {
      std::optional<T> reply = JsonUtils::FromJson<T>(body);
      if (!reply) NoteUnreadableReply();
      co_return reply;
    }
  }

  virtual const std::optional<TokenPair>& GetTokenPair() const = 0;
  virtual void SetTokenPair(std::optional<TokenPair> pair) = 0;

  /// "https:", to put before an address that begins with "//".
  virtual std::string UrlProtocol() const = 0;
  virtual int AndroidSdkVersion() const = 0;

  /// See `IApiClient`.
  virtual int TimedOutSends() const = 0;
  virtual engine::Signal<const ApiRequest&, const ApiException&>& OnError() = 0;
  virtual engine::Signal<const ApiRequest&, bool>& OnRetry() = 0;

 protected:
  virtual engine::Task<std::string> RestRequestText(ApiRequest request) = 0;

 private:
  /// The one endpoint of this kind, made when it is first asked for.
  template <class T>
  T& Endpoint();

  std::map<std::type_index, std::shared_ptr<void>> _endpoints;
};

}  // namespace game
