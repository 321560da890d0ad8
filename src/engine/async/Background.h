#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"

namespace engine {

/// Carries calls from any thread to the start of the main thread's next frame. Get one with `Current` on the main
/// thread; it may outlive the run, and then drops what is posted.
class Mailbox {
 public:
  static Mailbox Current();
  void Post(std::function<void()> call) const;

 private:
  friend class Workers;
  struct Queue;
  std::shared_ptr<Queue> _queue;
};

/// Runs `work` on a worker thread; it must not touch the scene or `Get`. The task finishes at the start of a later
/// frame. Playtests hold the clock meanwhile, and tasks that finish in one frame do so in the order they began.
Task<> RunInBackground(std::function<void()> work);

/// `auto picture = co_await ComputeInBackground([bytes] { return Decode(bytes); });`
template <class Work>
Task<std::invoke_result_t<Work>> ComputeInBackground(Work work) {
  auto result = std::make_shared<std::optional<std::invoke_result_t<Work>>>();
  co_await RunInBackground([result, work = std::move(work)]() mutable { result->emplace(work()); });
  co_return std::move(**result);
}

}  // namespace engine
