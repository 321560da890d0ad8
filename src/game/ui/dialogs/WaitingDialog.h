#pragma once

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
  const engine::Ref<engine::Node>& Overlay() const { return _waitingDialog; }

 private:
  engine::Ref<engine::Node> _waitingDialog;
};

struct WaitingDialogInstaller {
  /// Without the overlay's template it logs an error and binds nothing.
  static void InstallBindings(engine::Container& container);
};

}  // namespace game
