#pragma once

#include <cstdint>

namespace engine {

/// Counts the changes to the trees that the layout reads: rectangles and positions, switches, children, components,
/// their enabling, and the fields of the components that say so. Rotation and scale are not counted. Work that
/// depends on nothing else, like the layout, need not be done again while the count stays the same.
///
/// `Moves` counts, apart from these, every change to where a node lies in the world, turning and scaling included:
/// what is worked out from world placements alone can be kept while both counts stay the same.
///
/// A count per thread: a tree is changed by one thread at a time, and one that is built away from the main thread
/// is counted again as it is linked into a scene.
class TreeChanges {
 public:
  static void Note() { ++count; }
  static std::uint64_t Count() { return count; }
  static void NoteMove() { ++moves; }
  static std::uint64_t Moves() { return moves; }

 private:
  static inline thread_local std::uint64_t count = 0;
  static inline thread_local std::uint64_t moves = 0;
};

/// Both counts at one moment. While they stay as they were, so does every rectangle and placement in the trees.
struct TreeCounts {
  static TreeCounts Now() { return {TreeChanges::Count(), TreeChanges::Moves()}; }

  bool operator==(const TreeCounts&) const = default;

  std::uint64_t changes = 0;
  std::uint64_t moves = 0;
};

}  // namespace engine
