#pragma once

#include "game/server/ApiEndpoint.h"

namespace game {

/// The first question of every start: is the server there, and is it open?
class LoadingScreenEndpoint : public ApiEndpoint {
 public:
  static constexpr int DEFAULT_PARAM = 1;

  using ApiEndpoint::ApiEndpoint;

  /// The support address, "#####" and the maintenance flag. A time-out is not sent again: the start's window offers
  /// that.
  engine::Task<std::string> LoadSupportEmailAndMaintanance() const {
    constexpr int kRetries = 3;
    return _apiClient.Request(ApiRequest::Create("0211Php/LoadSupportEmail.php")
                                  .AddParam("id", DEFAULT_PARAM)
                                  .MaxRetryCount(kRetries)
                                  .RetryOnTimeout(false)
                                  .Build());
  }
};

}  // namespace game
