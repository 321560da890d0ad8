#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/async/Task.h"

namespace engine {

/// Lets all who want the same thing while it is being made wait for one task.
template <class T>
class SharedTasks {
 public:
  Task<T> JoinOrStart(std::string key, std::function<Task<T>()> start) {
    if (const auto running = _running.find(key); running != _running.end()) return running->second;
    const Task<T> task = start();
    _running[key] = task;
    ForgetWhenDone(std::move(key), task);
    return task;
  }

  bool IsRunning(const std::string& key) const { return _running.contains(key); }

 private:
  Task<> ForgetWhenDone(std::string key, Task<T> task) {
    try {
      co_await task;
    } catch (const std::exception&) {
      // Those who asked hear of it.
    }
    _running.erase(key);
  }

  std::map<std::string, Task<T>> _running;
};

}  // namespace engine
