#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ink/List.h"
#include "ink/Operators.h"
#include "ink/Value.h"

namespace ink {

struct Container;
struct Instruction;

/// A place in the story: one instruction of a container, or the container as a whole.
struct Position {
  static constexpr int kWhole = -1;

  const Container* container = nullptr;
  int index = kWhole;

  explicit operator bool() const { return container != nullptr; }

  /// Null for a whole container and past its end.
  const Instruction* Get() const;

  /// The container that this position is, or holds; null at any other instruction.
  const Container* AsContainer() const;

  /// As in a save: "knot.stitch.0.4". Empty for no position.
  std::string Path() const;
};

enum class Op : std::uint8_t {
  kNothing,
  kEnter,
  // Output.
  kText,
  kGlue,
  kPrint,
  kBeginString,
  kEndString,
  kBeginTag,
  kEndTag,
  // The evaluation stack and variables.
  kBeginExpression,
  kEndExpression,
  kPush,
  kPushReference,
  kPop,
  kDuplicate,
  kOperator,
  kRead,
  kDeclareTemporary,
  kDeclareGlobal,
  kAssign,
  // Flow.
  kDivert,
  kCall,
  kTunnel,
  kReturn,
  kLeaveTunnel,
  kChoice,
  kThread,
  kDone,
  kEnd,
  // Built-in functions.
  kReadCount,
  kReadCountOf,
  kTurnsSince,
  kTurns,
  kChoiceCount,
  kVisitIndex,
  kShuffleIndex,
  kRandom,
  kSeedRandom,
  kListFromValue,
  kListRange,
  kListRandom,
};

struct Instruction {
  /// Bits of `flags`, numbered as the compiler numbers them for a choice.
  enum Flag : std::uint8_t {
    kConditional = 1,
    kHasStartText = 2,
    kHasChoiceOnlyText = 4,
    kFallback = 8,
    kOnceOnly = 16,
    kTargetInVariable = 32,
  };
  static constexpr int kNotGlobal = -1;

  bool Has(Flag flag) const { return (flags & flag) != 0; }

  Op op = Op::kNothing;
  Operator operation{};
  std::uint8_t flags = 0;
  int global = kNotGlobal;  ///< The slot of the variable `name`.
  Position target;          ///< Where the path `name` leads, if anywhere; for `kEnter`, the child.
  std::string name;
  Value value;
};

/// A knot, a stitch, or one of the nameless blocks that the compiler builds them from.
struct Container {
  static constexpr int kOutOfLine = -1;

  int id = 0;
  std::string path;
  std::string quotedPath;  ///< As JSON, ready for a save.
  const Container* parent = nullptr;
  int indexInParent = kOutOfLine;  ///< An out-of-line container is reached only by diverts.
  bool countsVisits = false;
  bool countsTurns = false;
  bool countsOnlyAtStart = false;
  std::vector<Instruction> content;
  std::map<std::string, const Container*, std::less<>> named;

  int Size() const { return static_cast<int>(content.size()); }
};

inline const Instruction* Position::Get() const {
  return container != nullptr && index >= 0 && index < container->Size() ? &container->content[index] : nullptr;
}

inline const Container* Position::AsContainer() const {
  if (container == nullptr || index == kWhole || container->content.empty()) return container;
  const Instruction* instruction = Get();
  return instruction != nullptr && instruction->op == Op::kEnter ? instruction->target.container : nullptr;
}

/// A compiled story with its paths and global names resolved. Playing never changes it.
class Program {
 public:
  explicit Program(std::string_view json);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const Container& Root() const { return _containers.front(); }
  size_t ContainerCount() const { return _containers.size(); }
  const std::vector<const Container*>& CountedContainers() const { return _counted; }
  const ListDefinitions& Lists() const { return _lists; }

  /// A knot or function; null if there is none.
  const Container* FindKnot(std::string_view name) const;

  /// No position if `path` leads nowhere. A path that ends in a name gives the whole container.
  Position Find(std::string_view path) const;
  const Container* FindContainer(std::string_view path) const;

  /// By slot.
  const std::vector<std::string>& GlobalNames() const { return _globalNames; }

  /// The slot, or `Instruction::kNotGlobal`.
  int FindGlobal(std::string_view name) const;

 private:
  class Reader;

  std::deque<Container> _containers;
  std::vector<const Container*> _counted;
  std::unordered_map<std::string_view, const Container*> _namedByPath;
  std::vector<std::string> _globalNames;
  std::unordered_map<std::string_view, int> _globalSlots;
  ListDefinitions _lists;
};

/// Follows the dotted names, indexes and "^" (parent) of `path`.
Position Follow(const Container& start, std::string_view path);

}  // namespace ink
