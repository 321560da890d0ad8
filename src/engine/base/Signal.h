#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// Names one listener of a `Signal`; 0 names none.
using ListenerId = int;

/// A list of listeners, called in the order they were added. They may add and remove listeners or destroy the
/// signal, and one that throws is logged and does not stop the others.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  ListenerId Add(Callback callback) { return Append({.callback = std::move(callback)}); }
  /// Listens for as long as `owner` lives, so the callback may capture it.
  ListenerId Add(Object& owner, Callback callback) {
    return Append({.callback = std::move(callback), .owner = owner, .hasOwner = true});
  }

  void Remove(ListenerId id) {
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }
  bool IsEmpty() const { return _listeners.empty(); }

  void Emit(Args... args) const {
    for (const auto& listener : std::vector(_listeners)) {
      if (!listener->IsGone()) Guarded(listener->owner.Get(), [&] { listener->callback(args...); });
    }
  }

 private:
  struct Listener {
    Callback callback;
    Ref<Object> owner;
    bool hasOwner = false;
    ListenerId id = 0;

    bool IsGone() const { return id == 0 || (hasOwner && !owner); }
  };

  ListenerId Append(Listener listener) {
    RemoveIf([](const Listener& other) { return other.IsGone(); });
    listener.id = ++_lastId;
    _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
    return _lastId;
  }

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    std::erase_if(_listeners, [&](const auto& listener) {
      if (matches(*listener)) listener->id = 0;
      return listener->id == 0;
    });
  }

  std::vector<std::shared_ptr<Listener>> _listeners;
  ListenerId _lastId = 0;
};

}  // namespace engine
