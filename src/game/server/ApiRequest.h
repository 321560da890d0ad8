#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/JsonUtils.h"
#include "game/core/OrderedCollections.h"

namespace game {

/// The value of one form field. Texts and numbers travel as they read, booleans as "True" and
/// "False", anything else (records, lists, enumerations) as JSON. An empty optional is not sent.
struct FormValue {
  FormValue() = default;

  template <class T>
  FormValue(const std::optional<T>& value) : FormValue(value ? FormValue(*value) : FormValue()) {}

  template <class T>
  FormValue(const T& value) : json(JsonUtils::ToJson(value)) {
    if constexpr (std::same_as<T, bool>) {
      text = value ? "True" : "False";
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
      text = std::string(value);
    } else {
      text = json;
    }
  }

  std::optional<std::string> text;
  std::string json = "null";  ///< How the value appears in the log.
};

/// How long one send of a request may move nothing before the game gives it up: counted from the last byte that went
/// out or came in, so that a large save that keeps going out, or a reply that keeps arriving, over a slow link gets
/// through whole.
inline constexpr int kRequestTimeoutSec = 30;
/// However much keeps arriving, one send is given up after this long: a server that dribbles its reply out would
/// otherwise hold the player for good.
inline constexpr int kLongestSendSec = 600;

/// One call of a server script:
///
///   ApiRequest::Create("0211Php/LoadVersion.php").AddParam("id", 1).Build()
class ApiRequest {
 public:
  class Builder;
  using Fields = OrderedMap<std::string, FormValue>;
  using Form = std::vector<std::pair<std::string, std::string>>;

  /// A `RetryCount` that leaves the number of sends to the client's own cap.
  static constexpr int kUncounted = -1;

  static Builder Create(std::string path);

  bool CanRetry() const { return RetryCount == kUncounted || RetryCount > 0; }

  /// The fields to send, as valid UTF-8.
  Form PrepareParameters() const;

  /// The request in one line for the log. Passwords, tokens and the device id are masked,
  /// and long values are cut short.
  std::string DumpString() const;

  int Id = 0;        ///< Counts the requests of this run; the client numbers them as they arrive.
  std::string Path;  ///< Relative to the server base.
  Fields Parameters;
  int RetryCount = 8;  ///< Further sends still allowed after a failed one.
  bool Retrying = false;
  bool IgnoreAuth = true;                ///< Sent without the bearer token.
  bool RetryOnApiError = false;          ///< Repeated even when the server answers with an error code.
  int TimeoutSec = kRequestTimeoutSec;   ///< For each single send, from the last byte that went or came.
  int LongestSendSec = kLongestSendSec;  ///< For each single send, however much keeps arriving.
  bool FireEventOnError = true;
  bool RestoresTokens = true;  ///< Off for the log-in, whose refusal must not start another log-in.
  /// Repeated when a send's time runs out. A request that a player waits for behind a window that tries again is not:
  /// a server that takes it and never answers would hold the player for all its sends.
  bool RetryOnTimeout = true;

 private:
  ApiRequest() = default;
};

class ApiRequest::Builder {
 public:
  /// A name added again keeps its place and takes the new value.
  Builder& AddParam(const std::string& name, FormValue value);
  /// Throws at the first name that is already present.
  Builder& AddParams(const Fields& fields);

  Builder& MaxRetryCount(int count) { return Set(_request.RetryCount, count); }
  Builder& IgnoreAuth(bool ignore) { return Set(_request.IgnoreAuth, ignore); }
  Builder& RetryOnApiError(bool retry) { return Set(_request.RetryOnApiError, retry); }
  Builder& RetryOnTimeout(bool retry) { return Set(_request.RetryOnTimeout, retry); }
  Builder& Timeout(int seconds) { return Set(_request.TimeoutSec, seconds); }
  Builder& LongestSend(int seconds) { return Set(_request.LongestSendSec, seconds); }
  Builder& FireOnError(bool fire) { return Set(_request.FireEventOnError, fire); }
  Builder& RestoreTokens(bool restore) { return Set(_request.RestoresTokens, restore); }

  ApiRequest Build() const { return _request; }

 private:
  friend class ApiRequest;
  explicit Builder(std::string path) { _request.Path = std::move(path); }

  template <class T>
  Builder& Set(T& setting, T value) {
    setting = value;
    return *this;
  }

  ApiRequest _request;
};

}  // namespace game
