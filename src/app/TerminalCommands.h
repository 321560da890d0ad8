#pragma once

#include <string>

#include "engine/base/System.h"

namespace app {

/// Hands lines typed in the terminal to the debug console, without ever waiting for one.
class TerminalCommands : public engine::System {
 public:
  void OnPhase(engine::Phase phase) override;

 private:
  std::string _line;
  bool _isOpen = true;
};

}  // namespace app
