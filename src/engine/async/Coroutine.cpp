#include "engine/async/Coroutine.h"

#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/base/System.h"

namespace engine::detail {

Outcome::~Outcome() {
  if (!failure || _failureSeen || IsQuietEnding(failure, nullptr)) return;
  const Scheduler* scheduler = Find<Scheduler>();
  if (scheduler && scheduler->unobservedFailure) {
    Guarded(nullptr, [&] { scheduler->unobservedFailure(failure, _failedIn); });
  } else {
    LogError("{}: {}", _failedIn.empty() ? "a task failed" : _failedIn, MessageOf(failure));
  }
}

void Outcome::Finish() {
  const auto self = shared_from_this();
  _done = true;
  for (const auto& continuation : std::exchange(_continuations, {})) continuation();
}

void Outcome::WhenDone(std::function<void()> continuation) { _continuations.push_back(std::move(continuation)); }

void Outcome::RethrowFailure() {
  _failureSeen = true;
  if (failure) std::rethrow_exception(failure);
}

void Outcome::Begin(std::coroutine_handle<> frame, std::shared_ptr<const void> keptAlive, const Object* object) {
  _frame = frame;
  _keptAlive = std::move(keptAlive);
  _object = object;
  Get<Scheduler>().Adopt(shared_from_this());
}

void Outcome::Resume() {
  if (_frame && !IsCutOff()) _frame.resume();
}

bool Outcome::IsCutOff() const {
  if (!function || _done) return false;
  return stopped || activation == Object::kOff || _object->Activation() != activation;
}

void Outcome::End() {
  const auto self = shared_from_this();
  if (failure && IsQuietEnding(failure, _object)) failure = std::make_exception_ptr(Cancelled());
  if (failure && _object) _failedIn = _object->Path();
  // The object must outlive the frame's locals, and those who go on here may still be using it.
  const auto keptAlive = std::move(_keptAlive);
  std::exchange(_frame, nullptr).destroy();
  Finish();
}

void Outcome::Abandon() {
  _continuations.clear();
  _done = true;
  if (_frame) std::exchange(_frame, nullptr).destroy();
  _keptAlive.reset();
}

void OutcomeAwaiter::Wake(std::shared_ptr<Outcome> waiter) const {
  awaited->WhenDone([waiter = std::move(waiter)] { waiter->Resume(); });
}

}  // namespace engine::detail
