/*
 * Reads a story's globals as text and parses numbers out of that text on demand; writes go back as
 * int, double or text. Reading an undeclared name, or text that does not parse, ends in an
 * exception that names the variable. Nothing is cached here: each call goes to the story behind
 * the view. PeekNextLocation is the one method that steps the story to another line, and it puts
 * the saved state back on each way out.
 */
#include "game/story/controller/InkVariables.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "ink/Error.h"
#include "ink/Story.h"

namespace game {
namespace {

template <class Number>
Number Checked(std::optional<Number> number, std::string_view variable, std::string_view text) {
  if (number) return *number;
  throw std::invalid_argument(fmt::format(R"(Ink variable "{}" holds "{}" where a number belongs)", variable, text));
}

// A comma counts as a decimal mark, not as a thousands separator: "0,66" gives 0.66 and "1,234"
// gives 1.234. An error still quotes the text as the story holds it, before the replacement.
float ParseDecimal(std::string_view variable, std::string_view text) {
  return Checked(engine::TryParseFloat(engine::ReplaceAll(text, ",", ".")), variable, text);
}

ink::Value Read(const ink::Story& story, std::string_view name) {
  auto value = story.GetVariable(name);
  if (!value) throw std::out_of_range(fmt::format(R"(The story declares no Ink variable "{}")", name));
  return std::move(*value);
}

}  // namespace

InkFields::InkFields(std::string_view variable, std::vector<std::string> fields)
    : _variable(variable), _fields(std::move(fields)) {}

const std::string& InkFields::Text(int index) const {
  // Indexes start at 0 but the message counts from 1: Text(4) on the four fields of "1-0-1-0"
  // reports field 5.
  if (index < 0 || index >= Count()) {
    throw std::out_of_range(fmt::format(R"(Ink variable "{}" has no field {})", _variable, index + 1));
  }
  return _fields[index];
}

int InkFields::Int(int index) const { return Checked(engine::TryParseInt(Text(index)), _variable, Text(index)); }

float InkFields::Float(int index) const { return ParseDecimal(_variable, Text(index)); }

bool InkVariables::Has(std::string_view name) const { return _story->HasVariable(name); }

std::string InkVariables::Text(std::string_view name) const { return Read(*_story, name).ToText(); }

int InkVariables::Int(std::string_view name) const {
  const std::string text = Text(name);
  return Checked(engine::TryParseInt(text), name, text);
}

float InkVariables::Float(std::string_view name) const { return ParseDecimal(name, Text(name)); }

InkFields InkVariables::Fields(std::string_view name, std::string_view separator) const {
  return {name, engine::Split(Text(name), separator)};
}

// Compares texts, not numbers: 1 matches "1" but neither "1.0" nor "01". Text that is no number
// gives false, while an undeclared name still throws.
bool InkVariables::Is(std::string_view name, int value) const { return Text(name) == std::to_string(value); }

void InkVariables::Set(std::string_view name, int value) const { _story->SetVariable(name, value); }

void InkVariables::Set(std::string_view name, float value) const {
  // Through its shortest text, so that 0.66f reads back as 0.66 and not as 0.6600000262.
  _story->SetVariable(name, engine::ParseDouble(fmt::to_string(value)));
}

void InkVariables::Set(std::string_view name, std::string_view value) const { _story->SetVariable(name, value); }

// Passes on the value itself and not its text, so a number stays a number. An undeclared source
// throws before the target is touched.
void InkVariables::Copy(std::string_view from, std::string_view to) const {
  _story->SetVariable(to, Read(*_story, from));
}

void InkVariables::Call(std::string_view function, const std::vector<ink::Value>& arguments) const {
  _story->EvaluateFunction(function, arguments);
}

bool InkVariables::CameraAtRest() const { return IsZero(InkVar::kLookAround) && Text(InkVar::kZoom) == kZoomAtRest; }

bool InkVariables::HeroSpeaks() const { return Speaker() == Text(InkVar::kHeroName); }

std::optional<int> InkVariables::PeekNextLocation() const {
  if (!_story->CanContinue()) return std::nullopt;
  // Must be taken before Continue, which changes the story's state.
  const std::string state = _story->SaveState();
  std::string location;
  try {
    _story->Continue();
    // Has to be read before the state is restored, since that brings back the current line's
    // location.
    location = Text(InkVar::kLocation);
  } catch (const ink::Error& failure) {
    // Reading the line for real fails the same way, and reports it where every failure of the story is reported.
    _story->LoadState(state);
    engine::LogWarning("The next line cannot be read ahead: {}", failure.what());
    return std::nullopt;
  } catch (...) {
    // Other failures, such as the out_of_range of an undeclared location, also leave the story
    // where it was, but go on to the caller.
    _story->LoadState(state);
    throw;
  }
  _story->LoadState(state);
  // Parsed only after the restore, so a malformed location throws with the story already back in
  // place.
  return Checked(engine::TryParseInt(location), InkVar::kLocation, location);
}

bool IsNarratorOrHint(std::string_view speaker) { return speaker == kNarratorSpeaker || speaker == kHintSpeaker; }

}  // namespace game
