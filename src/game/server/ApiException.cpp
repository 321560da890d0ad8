/*
 * Builds the exception from an error reply or from a bare message.
 */
#include "game/server/ApiException.h"

#include <fmt/format.h>

namespace game {

// The text is formatted before `response` is moved away; `ResponseCode` then reads the stored
// `Response`, which must stay declared before it.
ApiException::ApiException(ApiErrorResponse response, int statusCode)
    : std::runtime_error(fmt::format("status: {}, code: {}, message: {}, data: {}", statusCode, response.Code,
                                     response.Message, response.Data.text)),
      Response(std::move(response)),
      StatusCode(statusCode),
      ResponseCode(Response->Code) {}

ApiException::ApiException(const std::string& message, bool fromNetwork)
    : std::runtime_error(message), FromNetwork(fromNetwork) {}

}  // namespace game
