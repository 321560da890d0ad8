#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/Http.h"

namespace engine {

/// What the main thread and the transfer thread share about one transfer.
struct TransferState {
  HttpRequest request;
  /// Belongs to the transfer thread until `ended`.
  HttpResponse response;
  std::atomic<std::int64_t> receivedBytes = 0;
  /// Of the request's body, as the connection has taken them.
  std::atomic<std::int64_t> sentBytes = 0;
  std::atomic<bool> aborted = false;
  std::atomic<bool> ended = false;
};

/// Drives libcurl beside the frame loop. Game code uses `HttpClient`.
class TransferThread {
 public:
  TransferThread();
  ~TransferThread();

  void Add(std::shared_ptr<TransferState> transfer);
  void Abort(TransferState& transfer);

 private:
  struct Curl;
  class Running;

  void Run(const std::stop_token& stop);
  /// Without libcurl, every transfer ends at once as a connection error.
  void FailAll(const std::stop_token& stop, const std::string& reason);
  void WakeUp();
  void WakeUpLocked();
  std::vector<std::shared_ptr<TransferState>> TakeAdded();

  std::mutex _mutex;
  /// Set by the transfer thread, under the lock, once libcurl is loaded.
  const Curl* _curl = nullptr;
  void* _multi = nullptr;
  std::condition_variable _woken;
  std::vector<std::shared_ptr<TransferState>> _added;
  std::jthread _thread;  // Last: it starts at once, and works on the members above.
};

}  // namespace engine
