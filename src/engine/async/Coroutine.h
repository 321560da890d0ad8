#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

/// What `Routine` and `Task` are made of. Game code needs nothing from here.
namespace engine::detail {

/// The outcome of a coroutine or a completion source, shared by all who wait for it.
class Outcome : public std::enable_shared_from_this<Outcome> {
 public:
  /// Reports a failure that nobody has looked at.
  virtual ~Outcome();

  bool IsDone() const { return _done; }
  void Finish();
  void WhenDone(std::function<void()> continuation);
  void RethrowFailure();

  /// Hands the suspended frames of this coroutine to the scheduler's care.
  void Begin(std::coroutine_handle<> frame, std::shared_ptr<const void> keptAlive, const Object* object);
  /// Goes on after a wait, unless the coroutine has been ended meanwhile.
  void Resume();
  /// Whether it is a routine that was stopped or whose object was switched off.
  bool IsCutOff() const;
  /// Frees the frame and finishes.
  void End();
  /// Frees the frame without telling anyone, when the run is over.
  void Abandon();
  const Object* Context() const { return _object; }

  std::exception_ptr failure;
  /// For a routine: the function it runs, and the activation of its object in which it began.
  const char* function = nullptr;
  int activation = 0;
  bool stopped = false;

 private:
  bool _done = false;
  bool _failureSeen = false;
  std::coroutine_handle<> _frame;
  std::shared_ptr<const void> _keptAlive;
  const Object* _object = nullptr;
  std::string _failedIn;
  std::vector<std::function<void()>> _continuations;
};

/// The object on whose behalf a coroutine runs, found from `*this` or its first parameter.
template <class First>
const Object* ObjectOf(const First& first) {
  if constexpr (std::derived_from<First, Object>) {
    return &first;
  } else if constexpr (requires { typename First::Referent; }) {
    return first.Get();
  } else if constexpr (requires { first.Owner(); }) {
    return &first.Owner();
  } else {
    return nullptr;
  }
}

struct PromiseBase {
  PromiseBase() = default;
  template <class First, class... Rest>
  explicit PromiseBase(const First& first, const Rest&...) : object(ObjectOf(first)) {
    if constexpr (requires { first.weak_from_this(); }) {
      keptAlive = first.weak_from_this().lock();
    } else if (object) {
      keptAlive = object->weak_from_this().lock();
    }
  }

  struct Ending : std::suspend_always {
    Outcome* outcome;
    void await_suspend(std::coroutine_handle<>) const noexcept { outcome->End(); }
  };

  std::suspend_never initial_suspend() noexcept { return {}; }
  Ending final_suspend() noexcept { return {{}, outcome.get()}; }
  void unhandled_exception() { outcome->failure = std::current_exception(); }

  const Object* object = nullptr;
  std::shared_ptr<const void> keptAlive;
  std::shared_ptr<Outcome> outcome;
};

/// Lets a coroutine wait for an outcome.
struct OutcomeAwaiter {
  std::shared_ptr<Outcome> awaited;

  bool await_ready() const { return !awaited || awaited->IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    Wake(waiter.promise().outcome);
  }
  void await_resume() const {
    if (awaited) awaited->RethrowFailure();
  }
  void Wake(std::shared_ptr<Outcome> waiter) const;
};

}  // namespace engine::detail
