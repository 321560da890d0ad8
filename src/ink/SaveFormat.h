#pragma once

#include <string>
#include <string_view>

#include "ink/Flow.h"
#include "ink/Memory.h"
#include "ink/Program.h"

// Ink's standard save format.
namespace ink {

inline constexpr int kStoryVersion = 21;
inline constexpr int kSaveVersion = 10;
inline constexpr int kOldestSaveVersion = 8;

struct State {
  Flow flow;
  Memory memory;
};

/// Leaves out the globals that are as in `initial`, so they follow the file a save is loaded into.
std::string WriteSave(const Program& program, const Flow& flow, const Memory& memory, const Memory& initial);

/// Skips variables and counts that `program` does not know, but throws if it lacks the saved place.
State ReadSave(std::string_view json, const Program& program, const Memory& initial);

}  // namespace ink
