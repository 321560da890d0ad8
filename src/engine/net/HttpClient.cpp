#include "engine/net/HttpClient.h"

#include <algorithm>

#include "engine/net/TransferThread.h"

namespace engine {

HttpTransfer::HttpTransfer(HttpRequest request) : _state(std::make_shared<TransferState>(std::move(request))) {}

std::int64_t HttpTransfer::ReceivedBytes() const { return _state->receivedBytes; }

void HttpTransfer::Abort() const {
  if (IsDone()) return;
  Get<HttpClient>()._thread->Abort(*_state);
  _response.Resolve(HttpResponse{.error = "Request aborted"});
}

HttpClient::HttpClient() : _thread(std::make_unique<TransferThread>()) {}

HttpClient::~HttpClient() = default;

HttpTransfer HttpClient::Start(HttpRequest request) {
  const HttpTransfer transfer(std::move(request));
  if (_isNetworkReachable) {
    _thread->Add(transfer._state);
  } else {
    transfer._state->response.error = "The network is unreachable";
    transfer._state->ended = true;
  }
  _transfers.push_back(transfer);
  return transfer;
}

void HttpClient::OnPhase(Phase phase) {
  if (phase != Phase::Input) return;
  std::vector<HttpTransfer> ended;
  for (const HttpTransfer& transfer : std::exchange(_transfers, {})) {
    (transfer._state->ended ? ended : _transfers).push_back(transfer);
  }
  for (const HttpTransfer& transfer : ended) transfer._response.Resolve(std::move(transfer._state->response));
}

bool HttpClient::IsBusy() const {
  return std::ranges::any_of(_transfers, [](const HttpTransfer& transfer) { return !transfer._state->ended; });
}

}  // namespace engine
