#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "localserver/Script.h"

namespace localserver {

/// Access and refresh tokens differ in lifetime and in the codes that refuse them, which tell the client what to renew.
struct TokenKind {
  const char* name;
  std::chrono::seconds lifetime;
  ErrorCode whenUnknown;
  ErrorCode whenExpired;
};
inline constexpr TokenKind kAccessToken{"access", std::chrono::hours(1), ErrorCode::kInvalidAccessToken,
                                        ErrorCode::kAccessTokenExpired};
inline constexpr TokenKind kRefreshToken{"refresh", std::chrono::days(30), ErrorCode::kInvalidRefreshToken,
                                         ErrorCode::kRefreshTokenExpired};

struct Token {
  std::string text;
  int playerId = 0;
  std::int64_t expiresAt = 0;
};

Token IssueToken(const Call& call, const TokenKind& kind, int playerId);
/// Fails the request with the kind's codes when the token is unknown or has expired.
Token VerifyToken(const Call& call, const TokenKind& kind, const std::string& text);
/// The token of the header "Authorization: Bearer ...", when the request has one.
std::optional<std::string> BearerToken(const Call& call);

}  // namespace localserver
