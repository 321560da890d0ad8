#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ink/Error.h"
#include "ink/Value.h"

namespace ink {

class Interpreter;

/// An option that the player may pick now.
struct Choice {
  std::string text;
  int index = 0;  ///< What to pass to `Story::Choose`.
};

/// A compiled Ink story and one reader's place in it.
///
/// Every failure is an `ink::Error`, and the call that throws leaves the story as it was.
class Story {
 public:
  /// Reads the compiler's JSON, with or without a byte-order mark.
  explicit Story(std::string_view json);
  Story(Story&& other) noexcept;
  Story& operator=(Story&& other) noexcept;
  ~Story();

  bool CanContinue() const;

  /// Runs to the end of the next line and returns it with its line break. Afterwards the globals
  /// show the assignments before that line and none after it, and any choices that follow exist.
  /// (Only the last line before choices or the end also shows the assignments that lead up to them.)
  const std::string& Continue();

  /// The line that `Continue` returned last. It is part of the saved state.
  const std::string& CurrentText() const;

  /// Empty while the story can continue.
  const std::vector<Choice>& CurrentChoices() const;
  void Choose(int index);

  /// Goes on from "knot" or "knot.stitch", dropping pending choices, tunnels and threads.
  void JumpTo(std::string_view path);

  /// How often "knot" or "knot.stitch" was entered; 0 for an unknown path.
  int VisitCount(std::string_view path) const;

  bool HasVariable(std::string_view name) const;

  /// Nothing for an undeclared name.
  std::optional<Value> GetVariable(std::string_view name) const;

  /// May change the variable's type. Throws for an undeclared name.
  void SetVariable(std::string_view name, Value value);

  /// All globals, in the order of their declaration.
  const std::vector<std::string>& VariableNames() const;

  /// Calls an Ink function without disturbing the current line or choices. What the function
  /// prints goes to `printed`, if given. Throws when there is no such function.
  Value EvaluateFunction(std::string_view name, const std::vector<Value>& arguments = {},
                         std::string* printed = nullptr);

  /// Ink's standard compact save format. Globals that hold their initial value are left out.
  std::string SaveState() const;
  void LoadState(std::string_view json);

  /// Back to the first line, with initial globals and a fresh random seed.
  void ResetState();

  /// Makes `RANDOM` and shuffles repeatable. The seed is part of the saved state.
  void SetRandomSeed(int seed);

 private:
  std::unique_ptr<Interpreter> _interpreter;
};

}  // namespace ink
