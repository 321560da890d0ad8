#include "engine/net/HttpClient.h"

#include <algorithm>

#include "engine/net/TransferThread.h"

namespace engine {
namespace {

constexpr double kLongestSilenceSeconds = 60;

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, std::int64_t number)
    : _state(std::make_shared<TransferState>(std::move(request))), _number(number) {}

std::int64_t HttpTransfer::ReceivedBytes() const { return _state->receivedBytes; }

double HttpTransfer::MeasureSilence() {
  if (ReceivedBytes() != _bytesHeard) {
    _bytesHeard = ReceivedBytes();
    _lastHeardAt = RealTime();
  }
  return RealTime() - _lastHeardAt;
}

void HttpTransfer::Abort(std::string reason) const {
  if (IsDone()) return;
  Get<HttpClient>()._thread->Abort(*_state);
  _response.Resolve(HttpResponse{.error = std::move(reason)});
}

HttpClient::HttpClient() : _thread(std::make_unique<TransferThread>()) {}

HttpClient::~HttpClient() = default;

HttpTransfer HttpClient::Start(HttpRequest request) {
  const HttpTransfer transfer(std::move(request), ++_startedCount);
  if (_isNetworkReachable) {
    _thread->Add(transfer._state);
  } else {
    transfer._state->response.error = "The network is unreachable";
    transfer._state->ended = true;
  }
  _transfers.push_back(transfer);
  return transfer;
}

// Ends are noted before the frame, so that a quick reply cannot arrive in the very frame of its request.
void HttpClient::Pump() {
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

bool HttpClient::IsBusy() const {
  const auto inFlight = std::ranges::count_if(_transfers, [](const auto& transfer) { return !transfer._state->ended; });
  return inFlight > 0 && (!countStalled || inFlight > countStalled());
}

}  // namespace engine
