#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/TypeName.h"

namespace engine {

/// Something that can be destroyed while others still refer to it. Its memory may outlast its life.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { MarkDestroyed(); }

  bool IsDestroyed() const { return !*_alive; }

  /// Names the object in logs.
  virtual std::string Path() const { return "object"; }

  /// Counts the times the object was switched on; `kOff` while it is off. A routine lasts while this stays the same.
  virtual int Activation() const { return IsDestroyed() ? kOff : 0; }
  static constexpr int kOff = -1;

 protected:
  void MarkDestroyed() { *_alive = false; }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// Thrown on use of an empty `Ref`, or of one whose object is destroyed.
class DeadReference : public std::logic_error {
 public:
  DeadReference(std::string_view type, bool wasSet);
};

/// Refers to an object without owning it: false once the object is destroyed, and throws when used anyway.
/// `T` may be incomplete wherever the reference is only stored, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _alive(object ? static_cast<const Object*>(object)->_alive : nullptr) {}
  template <class U>
    requires(std::is_class_v<U> && !requires { typename U::Referent; } && std::convertible_to<U*, T*>)
  Ref(U& object) : Ref(static_cast<T*>(&object)) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : _object(other.Get()), _alive(other._alive) {}

  using Referent = T;

  explicit operator bool() const { return Get() != nullptr; }
  /// The object, or null when there is none any more.
  T* Get() const { return _object && *_alive ? _object : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Get()) throw DeadReference(kTypeTag<T>.name, _alive != nullptr);
    return _object;
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  template <class>
  friend class Ref;
  T* _object = nullptr;
  std::shared_ptr<const bool> _alive;
};

/// Logs a failure with the path of the object in which it rose. A cancellation is no failure, and neither is a dead
/// reference met by an object that is itself destroyed: that is how work left over from an old scene ends.
void ReportFailure(const std::exception_ptr& error, const Object* context);
bool IsQuietEnding(const std::exception_ptr& error, const Object* context);

/// Thrown by a wait whose `CancelToken` was cancelled.
class Cancelled : public std::runtime_error {
 public:
  Cancelled() : std::runtime_error("cancelled") {}
};

/// Runs `step`; an exception ends only that step.
template <class Step>
void Guarded(const Object* context, Step&& step) {
  try {
    step();
  } catch (...) {
    ReportFailure(std::current_exception(), context);
  }
}

}  // namespace engine
