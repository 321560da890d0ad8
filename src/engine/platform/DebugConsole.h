#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

/// One-word commands for developers: `Get<DebugConsole>()`. The application decides where they are typed.
class DebugConsole {
 public:
  void AddCommand(const std::string& word, std::string description, std::function<void()> action);
  /// For an unknown word, logs the commands that there are and gives false.
  bool Run(const std::string& word) const;

 private:
  struct Command {
    std::string description;
    std::function<void()> action;
  };

  std::map<std::string, Command> _commands;
};

}  // namespace engine
