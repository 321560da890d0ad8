/*
 * Drains waiting terminal bytes during the input phase, one at a time with a zero poll timeout,
 * and runs a line once its newline has arrived.
 */
#include "app/TerminalCommands.h"

#include <poll.h>
#include <unistd.h>

#include <utility>

#include "engine/base/Strings.h"
#include "engine/platform/DebugConsole.h"

namespace app {

void TerminalCommands::OnPhase(engine::Phase phase) {
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  while (phase == engine::Phase::Input && _isOpen && poll(&input, 1, 0) > 0) {
    char byte = 0;
    _isOpen = read(STDIN_FILENO, &byte, 1) == 1;
    _line += byte;
    if (byte == '\n') engine::Get<engine::DebugConsole>().Run(engine::Trim(std::exchange(_line, {})));
  }
}

}  // namespace app
