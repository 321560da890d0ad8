#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ink/Output.h"
#include "ink/Program.h"
#include "ink/Value.h"

namespace ink {

struct Temporary {
  std::string name;
  Value value;
};

struct Frame {
  /// Numbered as in a save. The story's outermost frame counts as a tunnel.
  enum class Kind : std::uint8_t { kTunnel = 0, kFunction = 1, kHostCall = 2 };

  Kind kind = Kind::kTunnel;
  Position position;
  bool inExpression = false;
  int silentSince = Output::kNoIndex;  ///< The output's size at the call, until the function prints words.
  std::vector<Temporary> temporaries;
};

struct Thread {
  std::vector<Frame> frames;  ///< Never empty.
  std::int64_t id = 0;
  Position previous;  ///< The instruction run last; tells which containers a divert newly enters.
};

struct PendingChoice {
  std::string text;
  Position source;
  Position target;
  bool isFallback = false;
  std::shared_ptr<const Thread> thread;  ///< As it was when the choice was offered.
};

struct Dice {
  std::int64_t seed = 0;
  std::int64_t rolls = 0;
};

/// The half of the state that is small enough to copy for every line; `Memory` is the other half.
struct Flow {
  std::vector<Thread> threads;  ///< Never empty; the last one runs.
  std::int64_t lastThreadId = 0;
  std::vector<Value> stack;
  Output output;
  std::vector<PendingChoice> choices;
  std::int64_t turn = -1;
  Dice dice;

  /// Leaves one thread with one frame.
  void StartAt(Position position, Frame::Kind kind = Frame::Kind::kTunnel) {
    threads.assign(1, Thread{.frames = {Frame{.kind = kind, .position = position}}});
    choices.clear();
    stack.clear();
  }
};

}  // namespace ink
