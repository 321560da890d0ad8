#pragma once

#include <concepts>

#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/System.h"
#include "engine/di/Container.h"

namespace engine {

class Node;
class Template;
struct TypeInfo;
template <class T>
class Schema;

/// The callbacks that a running component gets every frame, in the order in which a frame calls them.
enum class FrameCallback { FixedStep, Frame, LateFrame, EndOfFrame };
inline constexpr int kFrameCallbacks = 4;

/// A behaviour on a node. A subclass lists its authored fields and handlers in
/// `static void Describe(Schema<Subclass>&)`, and its source file says `REGISTER_COMPONENT(Subclass);`.
/// An exception ends only the callback it rose in.
class Component : public Object {
 public:
  /// The node it is on. Throws once the component is destroyed.
  Node& GetNode() const;
  const TypeInfo& Type() const { return *_type; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active node.
  bool IsRunning() const { return _running; }

  /// Takes the component off its node at the end of the frame.
  void Remove();

  std::string Path() const override;
  int Activation() const override;

  /// A described field was set from outside: by loading, copying or an animation. May come before `OnCreate`.
  virtual void OnFieldsChanged() {}

  /// One bit, `1 << FrameCallback`, for each per-frame callback that `T` has of its own or from a base between it
  /// and `Component`, so that a frame need not visit the many components that have none.
  template <class T>
  static constexpr unsigned FrameCallbacksOf();

 protected:
  /// Once, inside the call that first activates the node, even when the component is disabled.
  virtual void OnCreate() {}
  /// Whenever it begins to run, inside the call that causes it.
  virtual void OnEnable() {}
  /// Once, before its first frame.
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  /// After waits have resumed and animations have moved.
  virtual void OnLateFrame() {}
  virtual void OnEndOfFrame() {}
  /// Whenever it stops running, also before destruction.
  virtual void OnDisable() {}
  /// Only if `OnCreate` came.
  virtual void OnDestroy() {}

  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  /// Comes before anything is disabled. See `World::DelayQuit`.
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class World;
  friend class Lifecycle;

  Node* _node = nullptr;
  const TypeInfo* _type = nullptr;
  bool _enabled = true;
  bool _running = false;
  bool _created = false;
  bool _started = false;
  bool _listed = false;
  bool _dying = false;
};

template <class T>
constexpr unsigned Component::FrameCallbacksOf() {
  // Named through `T`, a callback is the default's own member unless some class on the way overrides it. An override
  // that is out of reach from here is one all the same.
  using Default = void (Component::*)();
  unsigned callbacks = 0;
  const auto note = [&callbacks](FrameCallback callback, bool isDefault) {
    if (!isDefault) callbacks |= 1u << static_cast<int>(callback);
  };
  note(
      FrameCallback::FixedStep, requires {
        { &T::OnFixedStep } -> std::same_as<Default>;
      });
  note(
      FrameCallback::Frame, requires {
        { &T::OnFrame } -> std::same_as<Default>;
      });
  note(
      FrameCallback::LateFrame, requires {
        { &T::OnLateFrame } -> std::same_as<Default>;
      });
  note(
      FrameCallback::EndOfFrame, requires {
        { &T::OnEndOfFrame } -> std::same_as<Default>;
      });
  return callbacks;
}

}  // namespace engine
