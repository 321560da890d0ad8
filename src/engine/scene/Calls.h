#pragma once

#include <string>
#include <vector>

#include "engine/base/Data.h"
#include "engine/base/Signal.h"

namespace engine {

class Node;
class Remap;
struct HandlerInfo;

/// One authored call of a described handler, with at most one int, float, bool or text argument:
///   `Close`               on the nearest component, on this node or above, that has the handler
///   `Hint.Show(Welcome)`  on a component of the node "Hint"
///   `Hint:Animator.Replay`  on that very component
/// Every node also answers `SetActive(bool)` and `Destroy`.
class Call {
 public:
  /// Throws a `ContentError` when the target, the handler or the argument does not fit.
  Call(const Data& text, Node& from);

  /// Does nothing when the target is gone.
  void Invoke() const;
  void Retarget(const Remap& remap);

 private:
  Ref<Object> _target;
  const HandlerInfo* _handler = nullptr;
  Data _argument;
};

/// An event that content can bind to, as a field: the authored calls run first, then the listeners added in code.
/// `Clear` removes only the latter, and a copy has only the former.
class Event : public Signal<> {
 public:
  void Emit() const;

  std::vector<Call> authored;
};

}  // namespace engine
