/*
 * Carries a request from its parameters to a reply text or a thrown `ApiException`. `Request` and
 * `RestRequest` both lead to `Send`, which gives the request an id, passes the token gate and then
 * repeats `SendOnce` without a pause until a body comes or `MayRepeat` refuses. Each send runs
 * beside a watcher that aborts it at a time limit. Only the final failure is noted in
 * `ServerTroubles` and thrown; earlier ones just raise `OnRetry`.
 */
#include "game/server/api/ApiClient.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AppInfo.h"
#include "game/core/TimeUtils.h"
#include "game/server/ServerTrouble.h"

namespace game {

namespace {

using engine::HttpResponse;
using engine::TransferOutcome;

// Ends a request that has no retry count of its own.
constexpr int kMostUncountedSends = 32;

/// A reply, or the limit, in seconds, that ran out before it came.
struct Answer {
  std::optional<HttpResponse> response;
  int ranOutSec = 0;
};

/// Aborts the transfer once it has moved nothing for `silenceSec`, counted from the last byte that went or came, so
/// that a body that keeps going out or a reply that keeps arriving over a slow link is not cut; or, however much keeps
/// moving, once it has run for `longestSec`. Both count on the frame clock, which passes only while frames run.
/// `ranOutSec` is then the limit that ran out.
engine::Task<> AbortWhenStuck(engine::HttpTransfer transfer, int silenceSec, int longestSec,
                              std::shared_ptr<int> ranOutSec) {
  const double startedAt = engine::RealTime();
  co_await engine::WaitUntil([&] {
    // Checked first, so that a transfer that is already done is not marked as timed out.
    if (transfer.IsDone()) return true;
    if (transfer.MeasureSilence() >= silenceSec) *ranOutSec = silenceSec;
    // Comes second, so when both limits have run out at the same check, the longest run is the one
    // reported. Zero means that neither has, so both limits must be positive.
    if (engine::RealTime() - startedAt >= longestSec) *ranOutSec = longestSec;
    return *ranOutSec != 0;
  });
  transfer.Abort();
}

engine::Task<Answer> Transfer(engine::HttpRequest request, int silenceSec, int longestSec) {
  const engine::HttpTransfer transfer = engine::Get<engine::HttpClient>().Start(std::move(request));
  // Shared between this coroutine and the watcher, so it lives until both have let go of it.
  const auto ranOutSec = std::make_shared<int>(0);
  // Not awaited: the watcher has to run while the next line waits for the response.
  AbortWhenStuck(transfer, silenceSec, longestSec, ranOutSec);
  HttpResponse response = co_await transfer.Response();
  // A limit that ran out outweighs whatever response the aborted transfer yields.
  if (*ranOutSec != 0) co_return Answer{.ranOutSec = *ranOutSec};
  co_return Answer{.response = std::move(response)};
}

ApiErrorResponse ParseError(const HttpResponse& response) {
  if (engine::Contains(response.contentType, "application/json")) {
    if (auto error = JsonUtils::FromJson<ApiErrorResponse>(response.body)) return *error;
  }
  // A body that is not JSON, or cannot be read as an error, becomes the message itself, so its
  // wording is not lost.
  return {.Message = response.body};
}

ApiException FailureOf(const ApiRequest& request, const HttpResponse& response) {
  if (response.outcome == TransferOutcome::ConnectionError) {
    engine::LogWarning("Connection error: {}", response.error);
    return {response.error, true};
  }
  ApiException failure(ParseError(response), response.status);
  engine::LogError("Api Request error {} ApiException: {}", request.DumpString(), failure.what());
  return failure;
}

bool MayRepeat(const ApiRequest& request, const ApiException& failure, int sends) {
  if (failure.FromApi() && !request.RetryOnApiError) return false;
  if (failure.TimedOut && !request.RetryOnTimeout) return false;
  // `sends` includes the one that has just failed: after the 31st failure the request goes out
  // again, after the 32nd it ends.
  if (request.RetryCount == ApiRequest::kUncounted) return sends < kMostUncountedSends;
  return request.CanRetry();
}

}  // namespace

void ApiClient::Init(std::string baseUrl, std::string appVersion, bool isOwnServer) {
  _url = std::move(baseUrl);
  _version = std::move(appVersion);
  _isOwnServer = isOwnServer;
}

int ApiClient::AndroidSdkVersion() const { return engine::Get<engine::AppInfo>().systemApiLevel; }

engine::Task<std::string> ApiClient::Request(std::shared_ptr<ApiRequest> request) {
  return Send(std::move(request), Family::RawText);
}

engine::Task<std::string> ApiClient::RestRequest(std::shared_ptr<ApiRequest> request) {
  return Send(std::move(request), Family::Json);
}

engine::Task<std::string> ApiClient::Send(std::shared_ptr<ApiRequest> request, Family family) {
  // From 1: a note of id 0 is one that nothing withdraws.
  request->Id = ++_nextRequestId;
  // Passed once per request, before the first send; the repeats below do not pass it again.
  if (!request->IgnoreAuth) co_await PassTokenGate();

  for (int sends = 1;; ++sends) {
    SendResult result = co_await SendOnce(request, family);
    if (auto* body = std::get_if<std::string>(&result)) co_return std::move(*body);

    auto& failure = std::get<ApiException>(result);
    if (!MayRepeat(*request, failure, sends)) {
      // The id and the trouble are filled in before the signal and the throw, so that handlers and
      // catchers see them. The note also comes before `OnError`, so a window opened by a handler
      // already finds it.
      failure.RequestId = request->Id;
      failure.Trouble = TroubleOf(failure, _isOwnServer);
      engine::Get<ServerTroubles>().Note(failure.Trouble, request->Id);
      if (request->FireEventOnError) OnError.Emit(*request, failure);
      throw failure;
    }
    UpdateRetrying(*request);
  }
}

engine::Task<ApiClient::SendResult> ApiClient::SendOnce(std::shared_ptr<ApiRequest> request, Family family) {
  const std::int64_t startedMs = TimeUtils::NowMs();
  const Answer answer = co_await Transfer(MakeHttpRequest(*request), request->TimeoutSec, request->LongestSendSec);
  if (!answer.response) {
    // Counted even if the request is then repeated: `WithinOneRequest` watches this number to stop
    // waiting after one timed-out send.
    ++_timedOutSends;
    const std::string message = fmt::format("Request timeout, sec={}", answer.ranOutSec);
    engine::LogWarning("{}", message);
    ApiException failure(message, true);
    failure.TimedOut = true;
    co_return failure;
  }

  const HttpResponse& response = *answer.response;
  if (response.Succeeded()) {
    ResetRetrying(*request);
  } else {
    engine::LogWarning("Unknown ApiClient Exception: {}: {}", NameOf(response.outcome), response.error);
  }
  if (family == Family::Json) {
    engine::LogInfo("Api request done, status={}, request={}, time: {}", NameOf(response.outcome),
                    request->DumpString(), TimeUtils::NowMs() - startedMs);
  }
  if (!response.Succeeded()) co_return FailureOf(*request, response);
  co_return response.body;
}

engine::HttpRequest ApiClient::MakeHttpRequest(const ApiRequest& request) const {
  // Built anew for each send, so a repeat carries the access token held at that moment.
  auto post = engine::HttpRequest::PostForm(_url + request.Path, request.PrepareParameters());
  post.headers.emplace_back("Version", _version);
  if (_tokenPair && !request.IgnoreAuth) {
    post.headers.emplace_back("Authorization", "Bearer " + _tokenPair->AccessToken);
  }
  return post;
}

void ApiClient::UpdateRetrying(ApiRequest& request) {
  // `Retrying` keeps a request that repeats several times from being counted more than once.
  if (!request.Retrying) ++_retryingCount;
  request.Retrying = true;
  if (request.RetryCount > 0) --request.RetryCount;
  OnRetry.Emit(request, true);
}

void ApiClient::ResetRetrying(ApiRequest& request) {
  // The count belongs to the whole client, so the success may be that of another request than the
  // repeating one. With nothing repeating, no signal is raised.
  if (_retryingCount == 0) return;
  _retryingCount = 0;
  request.Retrying = false;
  OnRetry.Emit(request, false);
}

}  // namespace game
