#pragma once

#include "engine/async/Task.h"
#include "engine/base/Ref.h"

namespace engine {
class Container;
class Node;
}  // namespace engine

namespace game {

/// The one spinner over the whole screen. It survives scene loads and counts nothing: one `Hide` undoes any number
/// of `Show`s.
class WaitingDialog {
 public:
  explicit WaitingDialog(engine::Ref<engine::Node> overlay) : _waitingDialog(std::move(overlay)) {}

  void Show();
  void Hide();
  /// Shows the spinner until `work` ends, and ends as that did.
  template <class T>
  engine::Task<T> During(engine::Task<T> work) {
    Show();
    try {
      co_await work;
    } catch (...) {
      Hide();
      throw;
    }
    Hide();
    co_return work.Value();
  }

  const engine::Ref<engine::Node>& Overlay() const { return _waitingDialog; }

 private:
  engine::Ref<engine::Node> _waitingDialog;
};

struct WaitingDialogInstaller {
  /// Without the overlay's template it logs an error and binds nothing.
  static void InstallBindings(engine::Container& container);
  /// Starts decoding the overlay's pictures on other threads, for `InstallBindings` to find them ready.
  static void DecodeAhead();
};

}  // namespace game
