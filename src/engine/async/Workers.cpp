/*
 * Runs jobs on a few threads and brings their results back through `Deliver`. `Run` stores a job
 * and queues a pointer to it, a worker executes it and marks it done, and `Deliver` then settles
 * its task and runs the posted calls. `_mutex` guards the job lists and the stop flag, while the
 * mailbox has a mutex of its own.
 */
#include "engine/async/Workers.h"

#include <algorithm>

namespace engine {
namespace {
constexpr size_t kThreadCount = 3;
}

Mailbox Mailbox::Current() { return Get<Workers>().GetMailbox(); }

void Mailbox::Post(std::function<void()> call) const {
  const std::lock_guard lock(_queue->mutex);
  _queue->calls.push_back(std::move(call));
}

Task<> RunInBackground(std::function<void()> work) { return Get<Workers>().Run(std::move(work)); }

Workers::Workers() { _mailbox._queue = std::make_shared<Mailbox::Queue>(); }

Task<> Workers::Run(std::function<void()> work) {
  const std::lock_guard lock(_mutex);
  // A list keeps its elements in place, so the pointer queued below stays valid while other jobs
  // come and go.
  Job& job = _jobs.emplace_back(Job{std::move(work)});
  _waiting.push_back(&job);
  if (_threads.size() < kThreadCount && !_isStopping) _threads.emplace_back(&Workers::Work, this);
  _wake.notify_one();
  return job.completion.AsTask();
}

void Workers::StartThreads() {
  const std::lock_guard lock(_mutex);
  while (_threads.size() < kThreadCount && !_isStopping) _threads.emplace_back(&Workers::Work, this);
}

void Workers::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [this] { return _isStopping || !_waiting.empty(); });
    if (_isStopping) return;
    Job& job = *_waiting.front();
    _waiting.pop_front();
    // Unlocked during the work, so that other workers can take jobs and `Run` does not block.
    lock.unlock();
    try {
      job.work();
    } catch (...) {
      job.failure = std::current_exception();
    }
    lock.lock();
    // Set under the lock, so whoever sees `isDone` there also sees `failure`.
    job.isDone = true;
  }
}

void Workers::Deliver() {
  std::list<Job> done;
  {
    const std::lock_guard lock(_mutex);
    for (auto job = _jobs.begin(); job != _jobs.end();) {
      // Step on first: after the splice, `current` belongs to `done`, and advancing it would walk
      // the wrong list.
      const auto current = job++;
      if (current->isDone) done.splice(done.end(), _jobs, current);
    }
  }
  // Settling a task resumes its waiters at once, and they may call `Run`, which would deadlock if
  // `_mutex` were still held.
  for (const Job& job : done) job.failure ? job.completion.Fail(job.failure) : job.completion.Resolve();

  std::vector<std::function<void()>> calls;
  {
    const std::lock_guard lock(_mailbox._queue->mutex);
    // A call posted while these run lands in the emptied queue and waits for the next `Deliver`.
    calls.swap(_mailbox._queue->calls);
  }
  for (const auto& call : calls) Guarded(nullptr, call);
}

void Workers::Stop() {
  {
    const std::lock_guard lock(_mutex);
    // Changed under the lock, or a worker that has just tested the flag could miss the wake-up and
    // `join` would hang.
    _isStopping = true;
  }
  _wake.notify_all();
  for (std::thread& thread : _threads) thread.join();
  _threads.clear();
  _waiting.clear();
  _jobs.clear();
}

bool Workers::IsBusy() const {
  const std::lock_guard lock(_mutex);
  return !std::ranges::all_of(_jobs, &Job::isDone);
}

}  // namespace engine
