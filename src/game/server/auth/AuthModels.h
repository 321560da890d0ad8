#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/server/TokenPair.h"

namespace game {

/// The kinds of account that a player can be known by.
enum class AccountType { FAKE = 0, DEVICE = 1, GOOGLE = 2, APPLE = 3 };

/// The stored login.
struct AuthUser {
  int PlayerId = 0;
  std::string Password;      ///< The device id.
  std::string RefreshToken;  ///< Of the last pair obtained; empty when there has been none.

  void JsonMembers(auto& json) {
    json("PlayerId", PlayerId);
    json("Password", Password);
    json("RefreshToken", RefreshToken);
  }
};

enum class AuthResultCode {
  OK = 0,
  AUTH_ERROR = 1,
  ACCOUNT_NOT_FOUND = 2,
  ACCOUNT_ALREADY_REGISTERED = 3,
  AUTHORIZATION_FAULT = 4,
  CANCELLED = 5,
  REVOKE_ERROR = 6,
};

/// The reply to a log-in with a platform account, which the game does not ask for at present.
struct AuthResponse {
  AuthResultCode ResultCode = AuthResultCode::OK;
  std::optional<game::AuthUser> AuthUser;
  std::vector<AccountType> AccountTypes;
  std::optional<game::TokenPair> TokenPair;
  int TimeDelta = 0;

  bool IsSuccess() const { return ResultCode == AuthResultCode::OK; }
};

/// The reply to refreshing such a log-in.
struct RefreshTokenResponse {
  int ResultCode = 0;
  std::string ErrorMessage;
  std::optional<game::TokenPair> TokenPair;

  bool IsSuccess() const { return ResultCode == 0; }
};

}  // namespace game
