#pragma once

#include "engine/base/Signal.h"
#include "engine/di/Container.h"

namespace engine {

/// Carries messages, told apart by their type, between services that do not know each other.
class SignalBus {
 public:
  /// `bus.On<StoryOpened>().Add(...)`.
  template <class Message>
  Signal<const Message&>& On() {
    std::shared_ptr<void>& signal = _signals[&kTypeTag<Message>];
    if (!signal) signal = std::make_shared<Signal<const Message&>>();
    return *static_cast<Signal<const Message&>*>(signal.get());
  }

  template <class Message>
  void Fire(const Message& message) {
    On<Message>().Emit(message);
  }

 private:
  std::unordered_map<const TypeTag*, std::shared_ptr<void>> _signals;
};

}  // namespace engine
