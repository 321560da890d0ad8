#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

/// What the last save wrote of the visits, block by block of `Memory::visits`, so that the next save writes only the
/// blocks that changed since. It follows one memory at a time, and starts over when it is given another.
class SavedVisits {
 public:
  /// The members of `visitCounts` and `turnIndices` for the containers of one block, without the braces.
  struct Block {
    std::vector<const Container*> counted;
    std::uint64_t stamp = 0;
    std::string counts;
    std::string turns;
  };

  /// Brings the texts up to date with the memory.
  const std::vector<Block>& Update(const Program& program, const Memory& memory);

  /// The length of the last save, to make room for the next.
  size_t lastSaveBytes = 0;

 private:
  std::uint64_t _lineage = 0;
  std::vector<Block> _blocks;
};

/// Leaves out the globals that are as in `initial`, so they follow the file a save is loaded into.
std::string WriteSave(const Program& program, const Flow& flow, const Memory& memory, const Memory& initial,
                      SavedVisits& saved);
std::string WriteSave(const Program& program, const Flow& flow, const Memory& memory, const Memory& initial);

/// Skips variables and counts that `program` does not know, but throws if it lacks the saved place.
State ReadSave(std::string_view json, const Program& program, const Memory& initial);

}  // namespace ink
