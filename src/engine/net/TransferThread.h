#pragma once

#include <atomic>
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
  class Running;

  void Run(const std::stop_token& stop);
  std::vector<std::shared_ptr<TransferState>> TakeAdded();

  void* _multi;
  std::mutex _mutex;
  std::vector<std::shared_ptr<TransferState>> _added;
  std::jthread _thread;
};

}  // namespace engine
