/*
 * Runs one instruction at a time against the value stack and the output. `Step` enters containers,
 * charges for the work, executes, and then advances, unless the instruction left no position to
 * advance from. Whether text is printed or pushed as a value depends on the `inExpression` flag of
 * the current frame.
 */
#include "ink/Interpreter.h"

namespace ink {
namespace {

constexpr size_t kMaxStackSize = 100'000;
constexpr size_t kBytesPerWork = 16;
constexpr size_t kPiecesPerWork = 8;

size_t WorkToCopy(const Value& value) {
  if (const auto* text = value.If<std::string>()) return text->size() / kBytesPerWork;
  if (const List* list = value.IfList()) return list->Items().size();
  return 0;
}

}  // namespace

void Interpreter::Step() {
  EnterContainers();
  // Recorded before `Spend`, which may throw, so that the error names this instruction.
  _lastRun = Here();
  // Each step costs more as the output grows: with 80 pieces it costs 1 + 80 / 8 = 11.
  Spend(1 + _flow.output.Pieces().size() / kPiecesPerWork);
  const Instruction* instruction = _lastRun.Get();
  if (instruction != nullptr) Execute(*instruction);
  if (!Here()) return;
  Advance();
  // Forked only now, so that the old thread rests on the divert that the new one takes.
  if (instruction != nullptr && instruction->op == Op::kThread) StartThread();
}

void Interpreter::Execute(const Instruction& instruction) {
  switch (instruction.op) {
    case Op::kNothing:
    case Op::kEnter:
    case Op::kThread:
      return;

    case Op::kText:
      return CurrentFrame().inExpression ? Push(instruction.value) : Print(*instruction.value.If<std::string>());
    case Op::kGlue:
      return _flow.output.WriteGlue();
    case Op::kPrint:
      return PrintTop();
    case Op::kBeginTag:
      return _flow.output.Append(Output::Kind::kBeginTag);
    case Op::kEndTag:
      return _flow.output.EndTag();
    case Op::kBeginString:
      // Leaves expression mode so that text goes to the output until `kEndString` collects it and
      // pushes it as one value.
      CurrentFrame().inExpression = false;
      return _flow.output.Append(Output::Kind::kBeginString);
    case Op::kEndString:
      CurrentFrame().inExpression = true;
      return Push(_flow.output.EndString());

    case Op::kBeginExpression:
    case Op::kEndExpression:
      CurrentFrame().inExpression = instruction.op == Op::kBeginExpression;
      return;
    case Op::kPush:
      return Push(instruction.value);
    case Op::kPushReference:
      return PushReference(instruction.value.If<VariableReference>()->name);
    case Op::kPop:
      return void(Pop());
    case Op::kDuplicate:
      // `Push` takes its argument by value, so the copy exists before the stack can reallocate.
      return Push(Top());
    case Op::kOperator:
      return ApplyOperator(instruction.operation);
    case Op::kRead:
      return Push(Read(instruction));
    case Op::kDeclareTemporary:
      return DeclareTemporary(instruction.name);
    case Op::kDeclareGlobal:
    case Op::kAssign:
      return Assign(instruction);

    case Op::kDivert:
    case Op::kCall:
    case Op::kTunnel:
      return Divert(instruction);
    case Op::kReturn:
      return Return(Frame::Kind::kFunction);
    case Op::kLeaveTunnel:
      return LeaveTunnel();
    case Op::kChoice:
      return OfferChoice(instruction);
    case Op::kDone:
      return FinishThread();
    case Op::kEnd:
      _endedOnPurpose = true;
      return _flow.StartAt({});

    default:
      return Push(CallBuiltIn(instruction));
  }
}

void Interpreter::Push(Value value) {
  if (_flow.stack.size() >= kMaxStackSize) throw Error("the evaluation stack grows without end");
  Spend(WorkToCopy(value));
  _flow.stack.push_back(std::move(value));
}

// The reference holds only until the stack next changes.
Value& Interpreter::Top() {
  if (_flow.stack.empty()) throw Error("a value is missing; are there too few arguments?");
  return _flow.stack.back();
}

Value Interpreter::Pop() {
  Value value = std::move(Top());
  _flow.stack.pop_back();
  return value;
}

void Interpreter::ApplyOperator(Operator op) {
  if (IsUnary(op)) {
    Top() = Apply(op, Top(), _program.Lists());
    return;
  }
  // The right operand was pushed last. For 7 and then 2, `right` is 2 and the result overwrites
  // the 7, so the stack shrinks by one.
  const Value right = Pop();
  Top() = Apply(op, Top(), right, _program.Lists());
}

void Interpreter::Print(std::string_view text) {
  Spend(text.size() / kBytesPerWork);
  if (!_flow.output.Write(text, CurrentFrame().silentSince)) return;
  std::vector<Frame>& frames = CurrentThread().frames;
  // Withdraws the mark from the running function and the functions directly beneath it, stopping
  // at the first frame of another kind. `PopFrame` then passes `kNoIndex` to `TrimEnd` for them.
  for (auto frame = frames.rbegin(); frame != frames.rend() && frame->kind == Frame::Kind::kFunction; ++frame) {
    frame->silentSince = Output::kNoIndex;
  }
}

void Interpreter::PrintTop() {
  // Printing with an empty stack does nothing, whereas `Pop` would throw.
  if (_flow.stack.empty()) return;
  const Value value = Pop();
  if (!value.Is<Void>()) Print(value.ToText());
}

}  // namespace ink
