#pragma once

#include <cstdint>
#include <string>

namespace game {

/// The tokens of a logged-in player. A pair is kept in memory only.
struct TokenPair {
  std::string AccessToken;
  std::string RefreshToken;
  // Despite their names these are moments, in Unix seconds of the server's clock, and not durations. They pass 2^31
  // within 30 days of 2038, so they are read whole.
  std::int64_t AccessExpiresIn = 0;
  std::int64_t RefreshExpiresIn = 0;

  /// For a pair that the server has just issued. A fresh token cannot have expired: when the device's clock says so
  /// all the same, it runs ahead of the server's, and the server alone says when the pair has run out.
  void MarkIssued();

  bool ShouldRefresh() const;
  bool IsRefreshExpired() const;

  void JsonMembers(auto& json) {
    json("AccessToken", AccessToken);
    json("RefreshToken", RefreshToken);
    json("AccessExpiresIn", AccessExpiresIn);
    json("RefreshExpiresIn", RefreshExpiresIn);
  }

  /// The device's clock cannot judge this pair.
  bool isJudgedByServer = false;
};

}  // namespace game
