#pragma once

#include <string_view>

#include "game/core/Device.h"
#include "game/server/ApiEndpoint.h"

namespace game {

/// An account's standing, and its recovery by e-mail. `emaiID` is the device id.
class AccountEndpoint : public ApiEndpoint {
 public:
  using ApiEndpoint::ApiEndpoint;

  // The player waits for these two under the dimmed screen, and on a time-out is offered to try again: they are not
  // sent again by themselves.

  /// "3" for a blocked account.
  engine::Task<std::string> CheckAccountBlock(int id, const std::string& emaiID) const {
    return _apiClient.Request(ApiRequest::Create("0211Php/LoadBlockAccount.php")
                                  .AddParams({{"id", id}, {"OurId", emaiID}})
                                  .RetryOnTimeout(false)
                                  .Build());
  }

  /// A `DeviceState` as a number, or "null", or nothing.
  engine::Task<std::string> CheckHowSigin(int id) const {
    return _apiClient.Request(
        ApiRequest::Create("0211Php/LoadProverkatelefona.php").AddParam("id", id).RetryOnTimeout(false).Build());
  }

  /// Has a one-time token mailed to the address: "true", or a word that says why not. The server lets each device ask
  /// only a few times, so it is told which device asks; and it writes the letter in `lang`, "en" or "ru".
  engine::Task<std::string> SendToAccountRecovery(int id, const std::string& email, std::string_view lang) const {
    return Post("0211Php/accountRecovery/GetSetAccountRecovery.php",
                {{"id", id}, {"email", email}, {"OurId", DeviceId()}, {"lang", std::string(lang)}});
  }

  /// Trades the token for the account's record, or a word that says why not.
  engine::Task<std::string> SendTokenToAccountRecovery(int id, const std::string& token, const std::string& emaiID,
                                                       const std::string& email) const {
    return Post("0211Php/accountRecovery/CheckToken.php",
                {{"id", id}, {"token", token}, {"OurId", emaiID}, {"email", email}});
  }
};

}  // namespace game
