#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ink/Flow.h"
#include "ink/Memory.h"
#include "ink/Program.h"
#include "ink/SaveFormat.h"
#include "ink/Story.h"

namespace ink {

/// The stack machine behind `Story`, which documents the public calls.
///
/// A line is not over at its line break, because glue further on may remove that. So the machine
/// sets a checkpoint there, runs on until it meets more text, and returns to the checkpoint.
class Interpreter {
 public:
  explicit Interpreter(std::string_view json);

  const Program& GetProgram() const { return _program; }
  const std::string& Text() const { return _text; }
  const std::vector<Choice>& Choices() const { return _choices; }
  bool CanContinue() const { return static_cast<bool>(_flow.threads.back().frames.back().position); }
  const Value& Global(int slot) const { return _memory.globals[slot]; }
  std::int64_t VisitCount(const Container& container) const { return _memory.visits[container.id].count; }

  void Continue();
  void Choose(int index);
  void JumpTo(Position target);
  void SetGlobalFromHost(int slot, Value value);
  Value Call(const Container& function, std::vector<Value> arguments, std::string* printed);
  std::string Save() const;
  void Load(std::string_view json);
  void Reset();
  void Seed(std::int64_t seed) { _flow.dice = {.seed = seed}; }

 private:
  struct Checkpoint {
    Flow flow;
    Memory::Mark memory;
  };

  /// Where a variable lives: a global slot or a frame's temporary.
  struct Variable {
    int global = Instruction::kNotGlobal;
    Value* temporary = nullptr;
  };

  // Interpreter.cpp: whole lines, and the host's calls.
  void RunAtomically(const auto& run);
  void RunLine();
  bool IsLineComplete();
  void CheckEnding();
  void SetCheckpoint(Checkpoint& checkpoint);
  void ReturnTo(Checkpoint& checkpoint);
  void Publish();
  void Spend(size_t work);

  // Interpreter.Steps.cpp: single instructions, the stack and the output.
  void Step();
  void Execute(const Instruction& instruction);
  void Push(Value value);
  Value Pop();
  Value& Top();
  void Print(std::string_view text);
  void PrintTop();
  void ApplyOperator(Operator op);

  // Interpreter.Flow.cpp: moving through the story.
  void EnterContainers();
  void Advance();
  void MoveTo(Position target);
  void CountVisit(const Container& container, bool atStart);
  void Divert(const Instruction& instruction);
  Position PositionOf(const Value& target) const;
  void PushFrame(Frame::Kind kind);
  void PopFrame();
  void Return(Frame::Kind kind);
  void LeaveTunnel();
  Thread ForkThread();
  void StartThread();
  void FinishThread();
  void OfferChoice(const Instruction& instruction);
  void TakeChoice(const PendingChoice& choice);
  void TakeFallbackChoice();

  // Interpreter.Variables.cpp
  const Value& Read(const Instruction& instruction);
  void Assign(const Instruction& instruction);
  void DeclareTemporary(const std::string& name);
  void PushReference(const std::string& name);
  Variable Locate(const Instruction& instruction);
  Variable Locate(const VariableReference& reference);
  const Value& ValueOf(Variable variable) const;
  void Store(Variable variable, Value value);

  // Interpreter.BuiltIns.cpp
  Value CallBuiltIn(const Instruction& instruction);
  Value::Int PopInt();
  Value PopList();
  const Container& PopContainer();
  Value TurnsSince(const Container& container) const;
  std::uint64_t Roll();
  Value RandomBetween();
  Value ShuffleIndex();
  Value RandomListItem();
  Value ListFromValue();
  Value ListRange();

  Thread& CurrentThread() { return _flow.threads.back(); }
  Frame& CurrentFrame() { return CurrentThread().frames.back(); }
  Position& Here() { return CurrentFrame().position; }

  const Program _program;
  Memory _initialMemory;
  Memory _memory;
  Flow _flow;

  // What the host sees of `_flow`.
  std::string _text;
  std::vector<Choice> _choices;
  /// What saving keeps between saves.
  mutable SavedVisits _savedVisits;

  // Of the call in progress. The checkpoints are members so that their buffers are reused.
  Checkpoint _beforeCall;
  Checkpoint _atLineBreak;
  int _lineBreak = Output::kNoIndex;  ///< The piece that `_atLineBreak` was set at, while looking ahead.
  Position _divertTarget;
  Position _lastRun;
  bool _endedOnPurpose = false;
  size_t _work = 0;
};

}  // namespace ink
