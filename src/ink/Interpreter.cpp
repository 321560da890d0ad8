/*
 * Runs the story line by line and serves the host's calls. `RunAtomically` wraps `Continue` and
 * `Call`: it takes a checkpoint, and an `Error` brings the flow and the memory back to it.
 * `Publish` copies the text and choices out for the host, and does so only after a run has
 * succeeded.
 */
#include "ink/Interpreter.h"

#include <fmt/format.h>

#include <random>

#include "ink/SaveFormat.h"

namespace ink {
namespace {

constexpr std::string_view kGlobalDeclarations = "global decl";
constexpr int kSeedCount = 1'000'000;

/// Instructions that one call may run. Copying or scanning something large counts as several.
constexpr size_t kMaxWork = 10'000'000;

}  // namespace

Interpreter::Interpreter(std::string_view json)
    : _program(json), _memory{.globals{_program.GlobalNames().size(), {}}, .visits{_program.ContainerCount(), {}}} {
  // `Call` takes a checkpoint, which reads the current thread, so the flow is set up first, with
  // nowhere to go.
  _flow.StartAt({});
  if (const Container* declarations = _program.FindKnot(kGlobalDeclarations)) Call(*declarations, {}, nullptr);
  // Taken after the declarations have run, so that `Reset` restores the declared values.
  _initialMemory = _memory;
  Reset();
}

void Interpreter::RunAtomically(const auto& run) {
  // Cleared first, because taking the checkpoint already spends work.
  _work = 0;
  _lineBreak = Output::kNoIndex;
  _divertTarget = _lastRun = {};
  _endedOnPurpose = false;
  SetCheckpoint(_beforeCall);
  try {
    run();
  } catch (const Error& error) {
    ReturnTo(_beforeCall);
    // `_lastRun` is not part of the flow, so it still names the failing instruction after the
    // return.
    throw Error(fmt::format("Ink error at {}: {}", _lastRun.Path(), error.what()));
  }
  _memory.Commit();
}

void Interpreter::Continue() {
  if (!CanContinue()) throw Error(_choices.empty() ? "The Ink story has ended" : "The Ink story waits for a choice");
  RunAtomically([&] {
    _flow.output.Clear();
    RunLine();
    if (!CanContinue()) CheckEnding();
  });
  Publish();
}

void Interpreter::RunLine() {
  try {
    do {
      // For "Hello", a line break and "World", the checkpoint is set at the break, the step that
      // prints "World" completes the line, and the return drops "World" for the next call to run
      // again.
      Step();
      if (!CanContinue()) TakeFallbackChoice();
    } while (!IsLineComplete() && CanContinue());
  } catch (const Error&) {
    // A fault met while looking ahead belongs to the next line, which will meet it again.
    if (_lineBreak == Output::kNoIndex) throw;
  }
  if (_lineBreak != Output::kNoIndex) ReturnTo(_atLineBreak);
}

bool Interpreter::IsLineComplete() {
  const Output& output = _flow.output;
  if (output.InString()) return false;
  if (_lineBreak != Output::kNoIndex) {
    const Output::LineBreak fate = output.CheckLineBreak(_lineBreak);
    if (fate == Output::LineBreak::kFollowedByText) return true;
    // With no text to come, what was run ahead (the choices, or the end) is kept.
    if (fate == Output::LineBreak::kRemoved || !CanContinue()) _lineBreak = Output::kNoIndex;
  }
  if (_lineBreak == Output::kNoIndex && CanContinue()) {
    const int lineBreak = output.FinalLineBreak();
    if (lineBreak != Output::kNoIndex) SetCheckpoint(_atLineBreak);
    // Assigned only once the checkpoint is complete: if `SetCheckpoint` throws, `RunLine` must not
    // return to a half-made one.
    _lineBreak = lineBreak;
  }
  return false;
}

void Interpreter::CheckEnding() {
  if (!_flow.choices.empty() || _endedOnPurpose) return;
  // `Advance` pops finished functions by itself, so a frame left over here belongs to a tunnel.
  if (CurrentThread().frames.size() > 1) throw Error("a tunnel ran out of content; is a '->->' missing?");
  throw Error("ran out of content; is a '-> DONE' or '-> END' missing?");
}

void Interpreter::SetCheckpoint(Checkpoint& checkpoint) {
  Spend(_flow.stack.size() + _flow.choices.size() + _flow.threads.size() * CurrentThread().frames.size());
  checkpoint.flow = _flow;
  checkpoint.memory = _memory.Now();
}

void Interpreter::ReturnTo(Checkpoint& checkpoint) {
  // Swapping avoids a copy but leaves the abandoned flow in the checkpoint, which must be set
  // again before another return.
  std::swap(_flow, checkpoint.flow);
  _memory.UndoTo(checkpoint.memory);
}

void Interpreter::Spend(size_t work) {
  _work += work;
  if (_work > kMaxWork) throw Error("endless loop");
}

void Interpreter::Publish() {
  _flow.output.Render(_text);
  _choices.clear();
  if (CanContinue()) return;
  for (const PendingChoice& choice : _flow.choices) {
    // Numbers only the visible choices: a fallback followed by A and B gives A index 0 and B index
    // 1.
    if (!choice.isFallback) _choices.push_back({choice.text, static_cast<int>(_choices.size())});
  }
}

void Interpreter::Choose(int index) {
  if (index < 0 || index >= std::ssize(_choices)) {
    throw Error(fmt::format("The Ink story has no choice {}; it offers {}", index, _choices.size()));
  }
  // Makes the positions in `_flow.choices` match the published indices.
  std::erase_if(_flow.choices, [](const PendingChoice& choice) { return choice.isFallback; });
  // Raised before moving, so that visits counted on arrival record the new turn.
  ++_flow.turn;
  TakeChoice(_flow.choices[index]);
  _memory.Commit();
  _choices.clear();
}

void Interpreter::JumpTo(Position target) {
  _flow.StartAt({});
  ++_flow.turn;
  MoveTo({target.container, std::max(target.index, 0)});
  _memory.Commit();
  _choices.clear();
}

void Interpreter::SetGlobalFromHost(int slot, Value value) {
  Store({.global = slot}, std::move(value));
  _memory.Commit();
}

Value Interpreter::Call(const Container& function, std::vector<Value> arguments, std::string* printed) {
  Value result;
  RunAtomically([&] {
    _flow.StartAt({&function, 0}, Frame::Kind::kHostCall);
    _flow.output.Clear();
    // The last argument ends up on top of the stack, so the function pops it first.
    _flow.stack = std::move(arguments);
    while (CanContinue()) Step();
    if (!_flow.stack.empty()) result = Pop();
    if (printed != nullptr) _flow.output.Render(*printed);

    // Only what the function did to the globals, the counts and the dice lasts.
    _beforeCall.flow.dice = _flow.dice;
    std::swap(_flow, _beforeCall.flow);
  });
  return result;
}

std::string Interpreter::Save() const { return WriteSave(_program, _flow, _memory, _initialMemory, _savedVisits); }

void Interpreter::Load(std::string_view json) {
  // Read into a separate state, so a save that fails to load leaves the story as it was.
  State state = ReadSave(json, _program, _initialMemory);
  _flow = std::move(state.flow);
  _memory = std::move(state.memory);
  Publish();
}

void Interpreter::Reset() {
  _memory = _initialMemory;
  _flow = {};
  _flow.StartAt({&_program.Root(), 0});
  // Must follow the clearing of `_flow`, which holds the dice.
  Seed(std::random_device()() % kSeedCount);
  Publish();
}

}  // namespace ink
