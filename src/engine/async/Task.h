#pragma once

#include <optional>
#include <source_location>

#include "engine/async/Coroutine.h"
#include "engine/async/Wait.h"

/// Two kinds of coroutine. Both start at once, run to their first wait and resume on the main thread. Take parameters
/// by value, and never write one as a capturing lambda.
///
/// A member coroutine keeps its object's memory alive, if the class is an `Object`, derives from
/// `std::enable_shared_from_this`, or is part of an `Object` that it names with a public `Owner() const`.
namespace engine {

/// Steps spread over frames that end when their object is switched off or destroyed. The object is `*this`, its
/// `Owner()`, or a `Ref` that is the first parameter. A failure is logged; whoever waits goes on however it ends.
class Routine {
 public:
  struct promise_type : detail::PromiseBase {
    template <class First, class... Rest>
      requires(
          std::derived_from<First, Object> || requires { typename First::Referent; } ||
          requires(const First& part) { part.Owner(); })
    explicit promise_type(const First& first, const Rest&...) : PromiseBase(first) {}

    Routine get_return_object(std::source_location where = std::source_location::current()) {
      return Routine(*this, std::coroutine_handle<promise_type>::from_promise(*this), where.function_name());
    }
    void return_void() {}
    void unhandled_exception() { ReportFailure(std::current_exception(), object); }
  };

  Routine() = default;

  bool IsRunning() const;
  void Stop();

  detail::OutcomeAwaiter operator co_await() const { return {_outcome}; }

 private:
  friend Routine Restart(Routine routine);
  Routine(detail::PromiseBase& promise, std::coroutine_handle<> frame, const char* function);
  std::shared_ptr<detail::Outcome> _outcome;
};

/// Stops the earlier runs of the same function on the same object: `Restart(HideLater())`.
Routine Restart(Routine routine);
void StopRoutines(const Object& object);

template <class T>
class Task;

namespace detail {

template <class T>
struct Result : Outcome {
  std::optional<T> value;
};
template <>
struct Result<void> : Outcome {};

template <class T>
struct TaskReturn : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_value(T value) { static_cast<Result<T>&>(*outcome).value.emplace(std::move(value)); }
};
template <>
struct TaskReturn<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_void() {}
};

}  // namespace detail

/// Work that runs on whatever happens to its object. Any number of coroutines may wait for it, and each gets its
/// value or its exception. It need not be awaited or kept: a failure that nobody sees is logged.
template <class T = void>
class Task {
 public:
  struct promise_type : detail::TaskReturn<T> {
    using detail::TaskReturn<T>::TaskReturn;

    Task get_return_object() {
      auto result = std::make_shared<detail::Result<T>>();
      this->outcome = result;
      result->Begin(std::coroutine_handle<promise_type>::from_promise(*this), std::move(this->keptAlive), this->object);
      return Task(std::move(result));
    }
  };

  /// An empty task counts as done; only an empty `Task<>` may be awaited.
  Task() = default;
  explicit Task(std::shared_ptr<detail::Result<T>> result) : _result(std::move(result)) {}

  bool IsDone() const { return !_result || _result->IsDone(); }

  /// The value of a finished task. Throws its failure.
  T Value() const {
    if (!IsDone()) throw std::logic_error("the task has not finished");
    if (_result) _result->RethrowFailure();
    if constexpr (!std::is_void_v<T>) {
      if (!_result) throw std::logic_error("the task is empty");
      if constexpr (std::is_copy_constructible_v<T>) {
        return _result->value.value();
      } else {
        return std::move(_result->value.value());
      }
    }
  }

  struct Awaiter : detail::OutcomeAwaiter {
    T await_resume() const { return Task(std::static_pointer_cast<detail::Result<T>>(awaited)).Value(); }
  };
  Awaiter operator co_await() const { return {{_result}}; }

 private:
  std::shared_ptr<detail::Result<T>> _result;
};

/// A task finished by hand. Copies share it; the first `Resolve` or `Fail` counts and resumes the waiters at once.
template <class T = void>
class Completion {
 public:
  Task<T> AsTask() const { return Task<T>(_result); }
  bool IsDone() const { return _result->IsDone(); }

  template <class... Value>
  void Resolve(Value&&... value) const {
    if (IsDone()) return;
    if constexpr (!std::is_void_v<T>) _result->value.emplace(std::forward<Value>(value)...);
    _result->Finish();
  }
  void Fail(std::exception_ptr failure) const {
    if (IsDone()) return;
    _result->failure = std::move(failure);
    _result->Finish();
  }

 private:
  std::shared_ptr<detail::Result<T>> _result = std::make_shared<detail::Result<T>>();
};

/// Waits for all, then throws the first failure, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

class TimedOut : public std::runtime_error {
 public:
  TimedOut() : std::runtime_error("timed out") {}
};

/// The task's outcome, or `TimedOut` after `limit` of real time. The task itself runs on.
template <class T>
Task<T> WithTimeout(Task<T> task, Seconds limit) {
  const double deadline = RealTime() + limit.count();
  if (!task.IsDone()) co_await WaitUntil([&] { return task.IsDone() || RealTime() >= deadline; });
  if (!task.IsDone()) throw TimedOut();
  co_return task.Value();
}

/// Takes over the reporting of task failures that nobody awaited. `where` is the path of the task's object.
void SetUnobservedFailureHook(std::function<void(const std::exception_ptr&, const std::string& where)> hook);

}  // namespace engine
