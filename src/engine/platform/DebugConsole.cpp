/*
 * Runs actions by their word, from an ordered map, so the list logged for an unknown word is
 * sorted.
 */
#include "engine/platform/DebugConsole.h"

#include "engine/base/Log.h"

namespace engine {

void DebugConsole::AddCommand(const std::string& word, std::string description, std::function<void()> action) {
  // Adding a word again replaces its earlier command.
  _commands[word] = {std::move(description), std::move(action)};
}

bool DebugConsole::Run(const std::string& word) const {
  if (_commands.contains(word)) {
    _commands.at(word).action();
    return true;
  }
  LogWarning("There is no command \"{}\".", word);
  for (const auto& [known, command] : _commands) LogInfo("{}: {}", known, command.description);
  return false;
}

}  // namespace engine
