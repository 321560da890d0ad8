#pragma once

#include "game/core/Device.h"
#include "game/server/ApiEndpoint.h"

namespace game {

/// Links and unlinks an e-mail address, and deletes an account. Each of these carries the device
/// id, since anyone can guess a player id.
class EmailEndpoint : public ApiEndpoint {
 public:
  /// The state of an account whose address has been unlinked.
  static constexpr int ID_PROVERKATELEFONA_KEY = 0;

  using ApiEndpoint::ApiEndpoint;

  /// "noemail", or the id of the player who holds the address. `idToken`, the platform's proof of a sign-in with the
  /// address, lets the server give that player's account to this device.
  engine::Task<std::string> EmailCheck(const std::string& email, int userId, const std::string& emaiID,
                                       const std::string& idToken = "") const {
    return Post("0211Php/Proverkaemail.php",
                {{"email", email}, {"id", userId}, {"OurId", emaiID}, {"idToken", idToken}});
  }

  /// Empty when the address was not saved. `authMethod` is "0" for a guest and otherwise "1".
  engine::Task<std::string> SaveEmail(int userId, const std::string& email, const std::string& authMethod) const {
    return Post("0211Php/VstavitEmail.php",
                {{"id", userId}, {"email", email}, {"Proverkatelefona", authMethod}, {"OurId", DeviceId()}});
  }

  engine::Task<> DeleteEmail(int userId, std::string email) const {
    co_await Post(
        "0211Php/ZamenitDelemailoldPhone.php",
        {{"id", userId}, {"email", email}, {"Proverkatelefona", ID_PROVERKATELEFONA_KEY}, {"OurId", DeviceId()}});
  }

  /// "false1", "false2" or "false3" when the server refuses; anything else means deleted.
  engine::Task<std::string> DeleteAccount(int userId, const std::string& email, const std::string& emaiID) const {
    return Post("0211Php/DeleteAccount.php", {{"id", userId}, {"email", email}, {"OurId", emaiID}});
  }
};

}  // namespace game
