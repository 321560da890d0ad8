#pragma once

/// The `Code` of the server's error replies.
namespace game::ApiErrorCodes {

inline constexpr int INVALID_ACCESS_TOKEN = 101;
inline constexpr int INVALID_REFRESH_TOKEN = 102;  ///< The client logs in again and resends.
inline constexpr int ACCESS_TOKEN_EXPIRED = 103;   ///< The client refreshes it and resends.
inline constexpr int REFRESH_TOKEN_EXPIRED = 104;
inline constexpr int INVALID_LOGIN_OR_PASS = 105;
inline constexpr int ACCESS_DENIED = 106;
inline constexpr int INVALID_REQUEST_PARAMS = 201;
inline constexpr int NOT_FOUND = 401;
inline constexpr int INTERNAL = 501;
inline constexpr int NOT_ENOUGH_KEYS = 1001;
inline constexpr int NOT_ENOUGH_DIAMONDS = 1002;
inline constexpr int VERSION_INVALID_OR_EXPIRED = 1003;

}  // namespace game::ApiErrorCodes
