/*
 * Finds, reads and writes variables, which are either global slots or temporaries of a frame.
 * `Locate` turns an instruction into a `Variable`, following references on the way, and `ValueOf`
 * and `Store` work on the result.
 */
#include <fmt/format.h>

#include <algorithm>

#include "ink/Interpreter.h"

namespace ink {
namespace {

/// A reference leads straight to its variable, so a long chain can only be a circle.
constexpr int kMaxReferenceChain = 16;

Value* FindTemporary(Frame& frame, const std::string& name) {
  const auto found = std::ranges::find(frame.temporaries, name, &Temporary::name);
  return found != frame.temporaries.end() ? &found->value : nullptr;
}

[[noreturn]] void FailUnknown(const std::string& name) { throw Error(fmt::format("there is no variable '{}'", name)); }

}  // namespace

const Value& Interpreter::Read(const Instruction& instruction) { return ValueOf(Locate(instruction)); }

// The two arguments may be evaluated in either order: `Locate` does not touch the stack, and `Pop`
// touches nothing else.
void Interpreter::Assign(const Instruction& instruction) { Store(Locate(instruction), Pop()); }

void Interpreter::DeclareTemporary(const std::string& name) {
  // Declaring a name again overwrites its value. Unlike `Assign`, this does not follow a reference
  // held there.
  if (Value* existing = FindTemporary(CurrentFrame(), name)) return Store({.temporary = existing}, Pop());
  CurrentFrame().temporaries.push_back({name, Pop()});
}

void Interpreter::PushReference(const std::string& name) {
  const Value* temporary = FindTemporary(CurrentFrame(), name);
  if (temporary == nullptr) return Push(VariableReference{name, VariableReference::kGlobal});
  // Passes the inner reference on, which keeps chains short.
  if (temporary->Is<VariableReference>()) return Push(*temporary);
  // The scope is the frame's depth counted from 1: with three frames it is 3, and `Locate` reads
  // `frames[2]`. A depth, unlike a pointer, still fits the copied frames of a forked thread.
  Push(VariableReference{name, static_cast<int>(CurrentThread().frames.size())});
}

/// Looks through `ref` parameters to the variable they stand for.
Interpreter::Variable Interpreter::Locate(const Instruction& instruction) {
  if (instruction.global != Instruction::kNotGlobal) return {.global = instruction.global};
  Variable variable{.temporary = FindTemporary(CurrentFrame(), instruction.name)};
  if (variable.temporary == nullptr) FailUnknown(instruction.name);
  // The value is tested before each link is followed, so 15 references leading to a plain value
  // succeed and a 16th fails.
  for (int links = 0; links < kMaxReferenceChain; ++links) {
    const auto* reference = ValueOf(variable).If<VariableReference>();
    if (reference == nullptr) return variable;
    variable = Locate(*reference);
  }
  throw Error(fmt::format("'{}' refers to itself", instruction.name));
}

Interpreter::Variable Interpreter::Locate(const VariableReference& reference) {
  std::vector<Frame>& frames = CurrentThread().frames;
  Variable variable;
  if (reference.scope <= VariableReference::kGlobal) {
    variable.global = _program.FindGlobal(reference.name);
  } else if (reference.scope <= std::ssize(frames)) {
    variable.temporary = FindTemporary(frames[reference.scope - 1], reference.name);
  }
  if (variable.global == Instruction::kNotGlobal && variable.temporary == nullptr) FailUnknown(reference.name);
  return variable;
}

const Value& Interpreter::ValueOf(Variable variable) const {
  return variable.temporary != nullptr ? *variable.temporary : _memory.globals[variable.global];
}

void Interpreter::Store(Variable variable, Value value) {
  // An emptied list variable remembers its origins, for LIST_ALL and LIST_INVERT.
  if (const List* list = value.IfList(); list != nullptr && list->Empty()) {
    // Has to read the old value before it is overwritten; if that was no list, the empty list is
    // stored as it came.
    if (const List* old = ValueOf(variable).IfList()) value = List::EmptyOf(old->Origins());
  }
  if (variable.temporary != nullptr) {
    *variable.temporary = std::move(value);
  } else {
    _memory.globals.Set(variable.global, std::move(value));
  }
}

}  // namespace ink
