/*
 * Moves the story's position: it enters containers, climbs out of finished ones, follows diverts,
 * and handles frames, threads and choices. A jumping instruction only sets `_divertTarget`;
 * `Advance` acts on it after the instruction has run, so a call leaves its caller's frame resting
 * on the call itself. When a frame or a forked thread is popped, the one beneath resumes by
 * stepping past the instruction it rests on. A pending choice carries its own copy of the thread,
 * and taking it replaces the running threads.
 */
#include <fmt/format.h>

#include <algorithm>

#include "ink/Interpreter.h"

namespace ink {
namespace {

constexpr size_t kMaxCallDepth = 10'000;
constexpr size_t kMaxThreads = 1'000;
constexpr size_t kMaxChoices = 1'000;
constexpr size_t kWorkToCopyFrame = 16;

/// The next instruction, climbing out of finished containers; no position at the end of a knot.
Position After(Position position) {
  ++position.index;
  while (position.index >= position.container->Size()) {
    // Refers to the container itself, so it stays valid while `position` is overwritten. Finishing
    // the last instruction of a container at index 2 of its parent leads to index 3 there.
    const Container& finished = *position.container;
    if (finished.indexInParent == Container::kOutOfLine) return {};
    position = {finished.parent, finished.indexInParent + 1};
  }
  return position;
}

Position FirstInstruction(Position position) { return {position.container, std::max(position.index, 0)}; }

bool IsWithin(Position position, const Container& outer) {
  if (!position) return false;
  const Container* inner = position.AsContainer();
  if (inner == nullptr) inner = position.container;
  while (inner != nullptr && inner != &outer) inner = inner->parent;
  return inner != nullptr;
}

void TrimBlanks(std::string& text) {
  // Text of blanks alone gives `npos`, and `npos` + 1 wraps to 0, so the whole text is erased.
  text.erase(text.find_last_not_of(" \t") + 1);
  text.erase(0, text.find_first_not_of(" \t"));
}

}  // namespace

void Interpreter::EnterContainers() {
  Position& here = Here();
  while (const Container* container = here.AsContainer()) {
    CountVisit(*container, true);
    // An empty container has no instruction to run, so the position stays on the container and
    // `Advance` steps past it.
    if (container->content.empty()) return;
    here = {container, 0};
  }
}

void Interpreter::Advance() {
  while (true) {
    CurrentThread().previous = Here();
    // A pending divert wins over the next instruction. After a call or tunnel the new frame is on
    // top, so only that frame moves.
    if (_divertTarget) return MoveTo(std::exchange(_divertTarget, {}));
    Here() = After(Here());
    if (Here()) return;

    if (CurrentFrame().kind == Frame::Kind::kFunction && CurrentThread().frames.size() > 1) {
      PopFrame();
      // The function ran out without a return, but the expression that called it still expects a
      // value on the stack.
      if (CurrentFrame().inExpression) Push({});
    } else if (_flow.threads.size() > 1) {
      _flow.threads.pop_back();
    }
    if (!Here()) return;
  }
}

/// Counts a visit to each container around `target` that the story was not already in.
void Interpreter::MoveTo(Position target) {
  Here() = target;
  if (target.index == Position::kWhole) return;  // `EnterContainers` counts it.
  if (target.container->content.empty()) target = {target.container->parent, target.container->indexInParent};
  if (!target || target.index >= target.container->Size()) return;

  bool atStart = target.index == 0;
  for (const Container* container = target.container; container != nullptr; container = container->parent) {
    // Stops at the first container the thread was already in, since the ones further out held it
    // too. A container that counts only at its start does not stop the climb, so jumping back to
    // its start counts again.
    if (!container->countsOnlyAtStart && IsWithin(CurrentThread().previous, *container)) return;
    CountVisit(*container, atStart);
    // Index 0 of a container that is itself at index 3 of its parent is the start of the first,
    // but not of the second.
    atStart = atStart && container->indexInParent == 0;
  }
}

void Interpreter::CountVisit(const Container& container, bool atStart) {
  ++_work;  // Not `Spend`: choosing and jumping count visits too, and must not throw half-way.
  if (!container.countsVisits && !container.countsTurns) return;
  if (container.countsOnlyAtStart && !atStart) return;
  Memory::Visits visits = _memory.visits[container.id];
  if (container.countsVisits) ++visits.count;
  if (container.countsTurns) visits.lastTurn = _flow.turn;
  _memory.visits.Set(container.id, visits);
}

void Interpreter::Divert(const Instruction& instruction) {
  if (instruction.Has(Instruction::kConditional) && !IsTruthy(Pop())) return;
  if (instruction.Has(Instruction::kTargetInVariable)) {
    // Resolved before a frame is pushed, because the variable is looked up among the caller's
    // temporaries.
    _divertTarget = PositionOf(Read(instruction));
  } else if (instruction.target) {
    _divertTarget = FirstInstruction(instruction.target);
  } else {
    throw Error(
        fmt::format("there is no {} '{}'", instruction.op == Op::kCall ? "function" : "place", instruction.name));
  }
  if (instruction.op == Op::kCall) PushFrame(Frame::Kind::kFunction);
  if (instruction.op == Op::kTunnel) PushFrame(Frame::Kind::kTunnel);
}

Position Interpreter::PositionOf(const Value& target) const {
  const auto* divert = target.If<DivertTarget>();
  if (divert == nullptr) throw Error(fmt::format("'{}' is not a divert target", target.ToText()));
  const Position position = _program.Find(divert->path);
  if (!position) throw Error(fmt::format("there is no place '{}'", divert->path));
  return position;
}

void Interpreter::PushFrame(Frame::Kind kind) {
  if (CurrentThread().frames.size() >= kMaxCallDepth) throw Error("runaway recursion");
  // Marks where the function's output begins, so that `PopFrame` can trim from there; `Print` may
  // withdraw the mark.
  const int silentSince = kind == Frame::Kind::kFunction ? _flow.output.Size() : Output::kNoIndex;
  CurrentThread().frames.push_back({.kind = kind, .position = Here(), .silentSince = silentSince});
}

void Interpreter::PopFrame() {
  if (CurrentFrame().kind == Frame::Kind::kFunction) _flow.output.TrimEnd(CurrentFrame().silentSince);
  CurrentThread().frames.pop_back();
}

void Interpreter::Return(Frame::Kind kind) {
  // A host call ends by losing its position, which stops the loop in `Call`; its frame stays.
  if (CurrentFrame().kind == Frame::Kind::kHostCall) {
    Here() = {};
    return;
  }
  if (CurrentFrame().kind != kind || CurrentThread().frames.size() == 1) {
    throw Error(kind == Frame::Kind::kFunction ? "'~ return' outside a function" : "'->->' outside a tunnel");
  }
  PopFrame();
}

void Interpreter::LeaveTunnel() {
  const Value onwards = Pop();
  Return(Frame::Kind::kTunnel);
  if (!onwards.Is<Void>()) _divertTarget = PositionOf(onwards);
}

Thread Interpreter::ForkThread() {
  Spend(CurrentThread().frames.size() * kWorkToCopyFrame);
  Thread thread = CurrentThread();
  thread.id = ++_flow.lastThreadId;
  return thread;
}

void Interpreter::StartThread() {
  if (_flow.threads.size() >= kMaxThreads) throw Error("runaway recursion of threads");
  _flow.threads.push_back(ForkThread());
}

void Interpreter::FinishThread() {
  if (_flow.threads.size() > 1) return _flow.threads.pop_back();
  _endedOnPurpose = true;
  Here() = {};
}

void Interpreter::OfferChoice(const Instruction& instruction) {
  const Container* body = instruction.target.AsContainer();
  if (body == nullptr) throw Error(fmt::format("there is no place '{}'", instruction.name));

  // Values come off in the reverse of the order they were pushed, and before the choice can be
  // refused, so the stack stays balanced. Start text "Go " and choice-only text "north " give "Go
  // north" once trimmed.
  const bool allowed = !instruction.Has(Instruction::kConditional) || IsTruthy(Pop());
  std::string text = instruction.Has(Instruction::kHasChoiceOnlyText) ? Pop().ToText() : "";
  if (instruction.Has(Instruction::kHasStartText)) text.insert(0, Pop().ToText());
  if (!allowed || (instruction.Has(Instruction::kOnceOnly) && VisitCount(*body) > 0)) return;

  if (_flow.choices.size() >= kMaxChoices) throw Error("choices are offered without end");
  TrimBlanks(text);
  _flow.choices.push_back({.text = std::move(text),
                           .source = Here(),
                           .target = {body},
                           .isFallback = instruction.Has(Instruction::kFallback),
                           .thread = std::make_shared<Thread>(ForkThread())});
}

void Interpreter::TakeChoice(const PendingChoice& choice) {
  _flow.threads.assign(1, *choice.thread);
  MoveTo(FirstInstruction(choice.target));
  // `choice` may be an element of this list, so clearing has to come last.
  _flow.choices.clear();
}

void Interpreter::TakeFallbackChoice() {
  if (_flow.choices.empty() || !std::ranges::all_of(_flow.choices, &PendingChoice::isFallback)) return;
  TakeChoice(_flow.choices.front());
}

}  // namespace ink
