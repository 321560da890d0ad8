#pragma once

#include <string>

namespace game {

/// The tokens of a logged-in player. A pair is kept in memory only.
struct TokenPair {
  std::string AccessToken;
  std::string RefreshToken;
  // Despite their names these are moments, in Unix seconds, and not durations.
  int AccessExpiresIn = 0;
  int RefreshExpiresIn = 0;

  bool ShouldRefresh() const;
  bool IsRefreshExpired() const;

  void JsonMembers(auto& json) {
    json("AccessToken", AccessToken);
    json("RefreshToken", RefreshToken);
    json("AccessExpiresIn", AccessExpiresIn);
    json("RefreshExpiresIn", RefreshExpiresIn);
  }
};

}  // namespace game
