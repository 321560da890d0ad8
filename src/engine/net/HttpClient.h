#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/System.h"
#include "engine/net/Http.h"

namespace engine {

class TransferThread;
struct TransferState;

/// A request under way. Copies share it.
class HttpTransfer {
 public:
  /// Never throws: a failure is an outcome.
  Task<HttpResponse> Response() const { return _response.AsTask(); }
  bool IsDone() const { return _response.IsDone(); }
  std::int64_t ReceivedBytes() const;
  std::int64_t SentBytes() const;

  /// Ends it at once with a connection error. Harmless when it is done.
  void Abort(std::string reason = "Request aborted") const;

  /// Seconds of the frame clock since it began or last sent or received something, as far as this copy has looked: a
  /// watcher that asks every frame hears each byte in the frame after it went or came.
  double MeasureSilence();

 private:
  friend class HttpClient;
  HttpTransfer(HttpRequest request, std::int64_t number);

  std::shared_ptr<TransferState> _state;
  Completion<HttpResponse> _response;
  std::int64_t _number;
  std::int64_t _bytesMoved = 0;
  double _lastMovedAt = RealTime();
};

/// `co_await Get<HttpClient>().Send(HttpRequest::Get(url))`. Responses arrive in a later frame, and
/// those of one frame in the order of their requests. A request that sends and hears nothing for a minute fails.
/// Requests made while the first frame is awaited go out once it is up: loading the HTTP library would hold up the
/// window.
class HttpClient : public System {
 public:
  HttpClient();
  ~HttpClient() override;

  HttpTransfer Start(HttpRequest request);
  Task<HttpResponse> Send(HttpRequest request) { return Start(std::move(request)).Response(); }

  /// Whether the device has a network at all; it says nothing of any server.
  bool IsNetworkReachable() const { return _isNetworkReachable; }
  /// Without a network every request fails.
  void SetNetworkReachable(bool isReachable) { _isNetworkReachable = isReachable; }

  /// For tests: how many requests the server is leaving unanswered on purpose. The clock is not held for those.
  std::function<int()> countStalled;

  void Pump() override;
  void OnPhase(Phase phase) override;
  bool IsBusy() const override;

 private:
  friend class HttpTransfer;
  /// Starts the transfer thread, unless the first frame is awaited, and hands it the requests that waited.
  void StartSending();
  void AbortSilentTransfers();

  /// Null until the first request may go out.
  std::unique_ptr<TransferThread> _thread;
  std::vector<std::shared_ptr<TransferState>> _unsent;
  std::vector<HttpTransfer> _transfers;
  std::vector<HttpTransfer> _ended;
  std::int64_t _startedCount = 0;
  bool _isNetworkReachable = true;
};

}  // namespace engine
