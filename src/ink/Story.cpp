/*
 * Gives the host its way into a story by passing each call on to an Interpreter. Names and paths
 * are first resolved through the interpreter's Program, and values from the host go through Admit
 * before they reach the state. A question about an unknown name or path gets false, zero or
 * nothing for an answer, while jumping, setting a variable or calling a function throws an Error.
 */
#include "ink/Story.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <cmath>

#include "ink/Interpreter.h"
#include "ink/Json.h"

namespace ink {
namespace {

/// Keeps out of the state whatever would make its save unreadable.
Value Admit(Value value, std::string_view receiver) {
  // Broken UTF-8 is repaired rather than refused, so the stored text can differ from what the host
  // passed.
  if (const auto* text = value.If<std::string>(); text != nullptr && !utf8::is_valid(*text))
    return utf8::replace_invalid(*text);
  const auto* whole = value.If<Value::Int>();
  const auto* real = value.If<double>();
  // Numbers are refused instead, as no near value could stand in for them. Whole numbers may reach
  // kLargestInt in either direction, and infinities and NaN are out.
  if ((whole != nullptr && (*whole > kLargestInt || *whole < -kLargestInt)) ||
      (real != nullptr && !std::isfinite(*real))) {
    throw Error(fmt::format("The number {} for '{}' is beyond Ink's range", value.ToText(), receiver));
  }
  return value;
}

}  // namespace

Story::Story(std::string_view json) : _interpreter(std::make_unique<Interpreter>(json)) {}
// The move operations and the destructor are defined here because destroying the interpreter
// through its smart pointer needs the complete type, which this file includes.
Story::Story(Story&& other) noexcept = default;
Story& Story::operator=(Story&& other) noexcept = default;
Story::~Story() = default;

bool Story::CanContinue() const { return _interpreter->CanContinue(); }

const std::string& Story::Continue() {
  _interpreter->Continue();
  return _interpreter->Text();
}

const std::string& Story::CurrentText() const { return _interpreter->Text(); }

const std::vector<Choice>& Story::CurrentChoices() const { return _interpreter->Choices(); }

void Story::Choose(int index) { _interpreter->Choose(index); }

void Story::JumpTo(std::string_view path) {
  const Position target = _interpreter->GetProgram().Find(path);
  // The empty path needs its own test: Follow has nothing to walk then and would give the root.
  if (!target || path.empty()) throw Error(fmt::format("The Ink story has no place '{}'", path));
  _interpreter->JumpTo(target);
}

int Story::VisitCount(std::string_view path) const {
  // An empty path counts as unknown rather than as the root. A path to an instruction that holds
  // no container gives 0 as well.
  const Container* container = path.empty() ? nullptr : _interpreter->GetProgram().FindContainer(path);
  return container != nullptr ? static_cast<int>(_interpreter->VisitCount(*container)) : 0;
}

bool Story::HasVariable(std::string_view name) const {
  return _interpreter->GetProgram().FindGlobal(name) != Instruction::kNotGlobal;
}

std::optional<Value> Story::GetVariable(std::string_view name) const {
  const int slot = _interpreter->GetProgram().FindGlobal(name);
  if (slot == Instruction::kNotGlobal) return std::nullopt;
  return _interpreter->Global(slot);
}

void Story::SetVariable(std::string_view name, Value value) {
  const int slot = _interpreter->GetProgram().FindGlobal(name);
  if (slot == Instruction::kNotGlobal) throw Error(fmt::format("The Ink story declares no variable '{}'", name));
  // Admit runs before the interpreter is called, so a refused value leaves the variable as it was.
  _interpreter->SetGlobalFromHost(slot, Admit(std::move(value), name));
}

const std::vector<std::string>& Story::VariableNames() const { return _interpreter->GetProgram().GlobalNames(); }

Value Story::EvaluateFunction(std::string_view name, const std::vector<Value>& arguments, std::string* printed) {
  const Container* function = _interpreter->GetProgram().FindKnot(name);
  if (function == nullptr) throw Error(fmt::format("The Ink story has no function '{}'", name));
  std::vector<Value> admitted;
  admitted.reserve(arguments.size());
  // All arguments are admitted before the call, so a bad one throws before any of the function has
  // run. The error names the function, not the argument.
  for (const Value& argument : arguments) admitted.push_back(Admit(argument, name));
  return _interpreter->Call(*function, std::move(admitted), printed);
}

std::string Story::SaveState() const { return _interpreter->Save(); }

void Story::LoadState(std::string_view json) { _interpreter->Load(json); }

void Story::ResetState() { _interpreter->Reset(); }

void Story::SetRandomSeed(int seed) { _interpreter->Seed(seed); }

}  // namespace ink
