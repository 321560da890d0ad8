#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Time.h"

namespace playtest {

/// A child process whose standard output can be read line by line. It is killed when this object or its parent goes.
class Process {
 public:
  /// Generous, for a busy machine that runs the sanitizers.
  static constexpr engine::Seconds kPatience = std::chrono::minutes(15);

  /// Runs `work` in a copy of this process, which must not have started a thread. It fails by throwing: the message
  /// becomes its last line.
  explicit Process(const std::function<void()>& work);
  /// Runs a program, and reads its standard error too.
  explicit Process(const std::vector<std::string>& command);
  Process(const Process&) = delete;
  ~Process();

  /// Nothing when the output has ended, or when no whole line comes within `patience`.
  std::optional<std::string> ReadLine(engine::Seconds patience = kPatience);
  std::vector<std::string> ReadToEnd();
  bool HasOutputEnded() const { return _output < 0; }

  /// Waits for the end. False for a failure or a crash.
  bool Succeeded();
  /// SIGKILL. What it had written can still be read.
  void Kill();

 private:
  bool Receive(engine::Seconds patience);

  pid_t _id = -1;
  int _output = -1;
  std::string _unread;
  std::optional<int> _status;
};

/// A program that is built beside this one.
std::string BuiltProgram(const std::string& name);

}  // namespace playtest
