#include "engine/net/HttpClient.h"

#include <algorithm>
#include <utility>

#include "engine/net/TransferThread.h"
#include "engine/platform/FirstFrame.h"

namespace engine {
namespace {

constexpr double kLongestSilenceSeconds = 60;

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, std::int64_t number)
    : _state(std::make_shared<TransferState>(std::move(request))), _number(number) {}

std::int64_t HttpTransfer::ReceivedBytes() const { return _state->receivedBytes; }

std::int64_t HttpTransfer::SentBytes() const { return _state->sentBytes; }

double HttpTransfer::MeasureSilence() {
  const std::int64_t moved = ReceivedBytes() + SentBytes();
  if (moved != _bytesMoved) {
    _bytesMoved = moved;
    _lastMovedAt = RealTime();
  }
  return RealTime() - _lastMovedAt;
}

void HttpTransfer::Abort(std::string reason) const {
  if (IsDone()) return;
  HttpClient& client = Get<HttpClient>();
  if (client._thread) {
    client._thread->Abort(*_state);
  } else {
    std::erase(client._unsent, _state);
    _state->ended = true;
  }
  _response.Resolve(HttpResponse{.error = std::move(reason)});
}

HttpClient::HttpClient() { StartSending(); }

HttpClient::~HttpClient() = default;

void HttpClient::StartSending() {
  if (_thread || Get<FirstFrame>().IsAwaited()) return;
  _thread = std::make_unique<TransferThread>();
  for (auto& state : std::exchange(_unsent, {})) _thread->Add(std::move(state));
}

HttpTransfer HttpClient::Start(HttpRequest request) {
  const HttpTransfer transfer(std::move(request), ++_startedCount);
  StartSending();
  if (!_isNetworkReachable) {
    transfer._state->response.error = "The network is unreachable";
    transfer._state->ended = true;
  } else if (_thread) {
    _thread->Add(transfer._state);
  } else {
    _unsent.push_back(transfer._state);
  }
  _transfers.push_back(transfer);
  return transfer;
}

// Ends are noted before the frame, so that a quick reply cannot arrive in the very frame of its request.
void HttpClient::Pump() {
  StartSending();
  for (const HttpTransfer& transfer : std::exchange(_transfers, {})) {
    (transfer._state->ended ? _ended : _transfers).push_back(transfer);
  }
}

void HttpClient::OnPhase(Phase phase) {
  if (phase != Phase::Update) return;
  std::ranges::sort(_ended, {}, &HttpTransfer::_number);
  for (const HttpTransfer& transfer : std::exchange(_ended, {})) {
    transfer._response.Resolve(std::move(transfer._state->response));
  }
  AbortSilentTransfers();
}

void HttpClient::AbortSilentTransfers() {
  // By index: whoever hears of a failure may start another request.
  for (std::size_t index = 0; index < _transfers.size(); ++index) {
    if (_transfers[index].MeasureSilence() < kLongestSilenceSeconds) continue;
    HttpTransfer(_transfers[index]).Abort("The server did not answer in time");
  }
}

// A transfer is taken for one that the server leaves unanswered only once this side has heard its whole body go:
// the server may hold a request back before the transfer thread has counted the last of it, and a clock that ran on
// meanwhile would count the request's silence from a later frame than the one its last byte went in.
bool HttpClient::IsBusy() const {
  std::int64_t awaitingReply = 0;
  for (const HttpTransfer& transfer : _transfers) {
    const TransferState& state = *transfer._state;
    if (state.ended || std::ranges::find(_unsent, transfer._state) != _unsent.end()) continue;
    const std::size_t bodyBytes = state.request.isPost ? state.request.body.size() : 0;
    if (std::cmp_less(state.sentBytes.load(), bodyBytes)) return true;
    ++awaitingReply;
  }
  return awaitingReply > 0 && (!countStalled || awaitingReply > countStalled());
}

}  // namespace engine
