#pragma once

namespace engine {

/// Whether work that the first frame does not need must still wait for it, so that the window shows sooner. A frame
/// loop that is about to draw says so with `Expect`, and `Arrived` once the frame is up. Without such a loop, as in
/// tests and tools, nothing waits.
class FirstFrame {
 public:
  void Expect() { _isAwaited = true; }
  void Arrived() { _isAwaited = false; }
  bool IsAwaited() const { return _isAwaited; }

 private:
  bool _isAwaited = false;
};

}  // namespace engine
