/*
 * Runs work in a forked child, or a program by way of exec, and passes its output back through a
 * pipe. Receive fills _unread from the pipe, ReadLine cuts lines off it, and ReadToEnd repeats
 * that until no line comes. An _output of -1 marks the end of output, and a filled _status marks a
 * child already waited for, which Kill relies on.
 */
#include "Process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace playtest {
namespace {

[[noreturn]] void ThrowSystemError(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

[[noreturn]] void RunAsChild(const std::function<void()>& work, int output) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  dup2(output, STDOUT_FILENO);
  int status = EXIT_SUCCESS;
  try {
    work();
  } catch (const std::exception& failure) {
    std::puts(failure.what());
    status = EXIT_FAILURE;
  }
  // _exit does not flush stdio, so text still buffered would be lost without this.
  std::fflush(stdout);
  _exit(status);  // The parent's objects are not this copy's to clean up.
}

void Execute(std::vector<std::string> command) {
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  dup2(STDOUT_FILENO, STDERR_FILENO);
  execvp(words.front(), words.data());
  ThrowSystemError("cannot run " + command.front());
}

}  // namespace

Process::Process(const std::function<void()>& work) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) ThrowSystemError("cannot make a pipe");
  // Text still buffered here would be copied by fork and come out a second time, in the child's
  // pipe.
  std::fflush(stdout);
  _id = fork();
  if (_id < 0) ThrowSystemError("cannot start a process");
  if (_id == 0) RunAsChild(work, ends[1]);
  // While the parent held a write end, read would not report the end of output.
  close(ends[1]);
  _output = ends[0];
}

Process::Process(const std::vector<std::string>& command) : Process([&] { Execute(command); }) {}

Process::~Process() {
  Kill();
  if (_output >= 0) close(_output);
}

bool Process::Receive(engine::Seconds patience) {
  pollfd watched{.fd = _output, .events = POLLIN};
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(patience).count();
  if (HasOutputEnded() || poll(&watched, 1, static_cast<int>(milliseconds)) <= 0) return false;

  std::array<char, BUFSIZ> bytes;
  const ssize_t count = read(_output, bytes.data(), bytes.size());
  if (count > 0) {
    _unread.append(bytes.data(), count);
  } else {
    close(std::exchange(_output, -1));
  }
  return count > 0;
}

std::optional<std::string> Process::ReadLine(engine::Seconds patience) {
  while (_unread.find('\n') == std::string::npos) {
    // The patience counts afresh for each wait, so a line that comes in pieces may take longer
    // than that in total.
    if (!Receive(patience)) return std::nullopt;
  }
  std::string line = _unread.substr(0, _unread.find('\n'));
  _unread.erase(0, line.size() + 1);
  return line;
}

std::vector<std::string> Process::ReadToEnd() {
  std::vector<std::string> lines;
  while (auto line = ReadLine()) lines.push_back(std::move(*line));
  if (!HasOutputEnded()) Kill();
  return lines;
}

bool Process::Succeeded() {
  if (!_status) waitpid(_id, &_status.emplace(), 0);
  return WIFEXITED(*_status) && WEXITSTATUS(*_status) == EXIT_SUCCESS;
}

void Process::Kill() {
  // After waitpid the system may give the id to another process, so it must not be signalled
  // again.
  if (_status) return;
  kill(_id, SIGKILL);
  Succeeded();
}

std::string BuiltProgram(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace playtest
