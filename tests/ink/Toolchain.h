#pragma once

#include <filesystem>
#include <string>

namespace ink::test {

struct CommandResult {
  std::string output;
  int status = 0;
};

/// Runs a shell command; tests start in the repository's root.
CommandResult RunCommand(const std::string& command);

/// What inkjs-oracle.mjs prints for these arguments. Throws that text if it fails.
std::string AskInkjs(const std::string& arguments);

/// The JSON of tests/ink/stories/<name>.ink.
std::string Compile(const std::string& name);

class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& content);
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() { std::filesystem::remove(_path); }

  /// Quoted for the shell.
  std::string Argument() const { return "'" + _path + "'"; }

 private:
  std::string _path;
};

}  // namespace ink::test
