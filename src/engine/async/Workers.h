#pragma once

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include "engine/async/Background.h"
#include "engine/base/System.h"

namespace engine {

struct Mailbox::Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> calls;
};

/// The run's worker threads, and the way back from them to the main thread.
class Workers : public System {
 public:
  Workers();
  ~Workers() override { Stop(); }

  Mailbox GetMailbox() const { return _mailbox; }
  Task<> Run(std::function<void()> work);
  /// Starts every thread now rather than with the first work: while a thread loads a library, the loader holds up any
  /// thread that starts another.
  void StartThreads();

  /// Finishes the tasks whose work is done, then runs what was posted.
  void Deliver();
  /// Drops the work that has not begun and waits for the rest.
  void Stop();
  bool IsBusy() const override;

 private:
  struct Job {
    std::function<void()> work;
    Completion<> completion;
    std::exception_ptr failure;
    bool isDone = false;
  };

  void Work();

  Mailbox _mailbox;
  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::list<Job> _jobs;
  std::deque<Job*> _waiting;
  std::vector<std::thread> _threads;
  bool _isStopping = false;
};

}  // namespace engine
