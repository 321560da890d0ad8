/*
 * Runs shell commands and, through them, the Node script that compiles Ink and replays walks. A
 * command's standard output becomes the answer, or the exception's text if the status is not 0.
 */
#include "tests/ink/Toolchain.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace ink::test {

CommandResult RunCommand(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("Cannot run " + command);
  CommandResult result;
  char buffer[4096];
  while (const size_t size = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, size);
  const int status = pclose(pipe);
  // A command ended by a signal has no exit status; its -1 makes AskInkjs throw as well.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string AskInkjs(const std::string& arguments) {
  CommandResult result = RunCommand("node tests/ink/inkjs-oracle.mjs " + arguments);
  if (result.status != 0) throw std::runtime_error(result.output);
  return std::move(result.output);
}

std::string Compile(const std::string& name) { return AskInkjs("compile tests/ink/stories/" + name + ".ink"); }

TemporaryFile::TemporaryFile(const std::string& content)
    : _path(std::filesystem::temp_directory_path() / "ink-test-XXXXXX") {
  // mkstemp writes the name it picks over the X's in _path, which Argument and the destructor rely
  // on.
  close(mkstemp(_path.data()));
  std::ofstream(_path, std::ios::binary) << content;
}

}  // namespace ink::test
