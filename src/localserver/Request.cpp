/*
 * Builds JSON replies, and error replies whose HTTP status comes from the error itself when it is
 * not 0, and from its code otherwise.
 */
#include "localserver/Request.h"

#include <nlohmann/json.hpp>

namespace localserver {
namespace {

int HttpStatus(ErrorCode code) {
  switch (code) {
    case ErrorCode::kInvalidParameters:
      return 400;
    case ErrorCode::kAccessDenied:
      return 403;
    case ErrorCode::kNotFound:
      return 404;
    case ErrorCode::kInternal:
      return 500;
    // The token and login codes, 101 to 105, all end here.
    default:
      return 401;
  }
}

}  // namespace

Reply Reply::Json(std::string text) {
  Reply reply(std::move(text));
  reply.contentType = "application/json";
  return reply;
}

Reply Reply::Error(const ScriptError& error) {
  const nlohmann::json body = {{"Code", static_cast<int>(error.code)}, {"Message", error.what()}};
  Reply reply = Json(body.dump());
  reply.status = error.status != 0 ? error.status : HttpStatus(error.code);
  return reply;
}

}  // namespace localserver
