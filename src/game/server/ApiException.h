#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "game/core/JsonUtils.h"
#include "game/server/ServerTrouble.h"

namespace game {

/// The body of an error reply.
struct ApiErrorResponse {
  int Code = 0;         ///< One of `ApiErrorCodes`; 0 when the reply carried none.
  std::string Message;  ///< The whole body when the reply was not JSON.
  RawJson Data;

  bool FromApi() const { return Code > 0; }

  void JsonMembers(auto& json) {
    json("Code", Code);
    json("Message", Message);
    json("Data", Data);
  }
};

/// A request that has failed for good, after all the repeats it was allowed.
class ApiException : public std::runtime_error {
 public:
  ApiException(ApiErrorResponse response, int statusCode);
  ApiException(const std::string& message, bool fromNetwork);

  /// The game server itself refused, with a code.
  bool FromApi() const { return Response && Response->FromApi(); }

  std::optional<ApiErrorResponse> Response;
  int StatusCode = 0;
  int ResponseCode = 0;
  bool FromNetwork = false;  ///< No reply came: no connection, a timeout or a cancelled send.
  bool TimedOut = false;     ///< The last send's time ran out.
  /// The failed request's `ApiRequest::Id`, once the client gives up on it.
  int RequestId = 0;
  /// How the player is told it.
  ServerTrouble Trouble = ServerTrouble::kNoAnswer;
};

}  // namespace game
