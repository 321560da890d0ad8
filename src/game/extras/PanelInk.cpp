/*
 * Wraps a story's variables as text and numbers, with a throwing and a forgiving way to read them.
 * Text is the base of the reads: Int parses its result, while TextIfDeclared and IntOr test or log
 * first so that a missing name does not throw. Both Set overloads write to the story and then note
 * the name, if the object was given a list for that.
 */
#include "game/extras/PanelInk.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "ink/Story.h"

namespace game {

bool PanelInk::Exists(std::string_view name) const { return _story->HasVariable(name); }

std::string PanelInk::Text(std::string_view name) const {
  auto value = _story->GetVariable(name);
  if (!value) throw std::out_of_range(fmt::format(R"(The story declares no Ink variable "{}")", name));
  return value->ToText();
}

// Throws std::out_of_range through Text for an undeclared name, and std::invalid_argument for a
// value that is no number.
int PanelInk::Int(std::string_view name) const {
  const std::string text = Text(name);
  if (const auto number = ParseNumber(text)) return *number;
  throw std::invalid_argument(fmt::format(R"(Ink variable "{}" holds "{}" where a number belongs)", name, text));
}

// Only a missing name gives nothing; a declared variable with a malformed number still throws.
std::optional<int> PanelInk::IntIfDeclared(std::string_view name) const {
  if (!Exists(name)) return std::nullopt;
  return Int(name);
}

std::optional<std::string> PanelInk::TextIfDeclared(std::string_view name, std::string_view panel) const {
  if (Exists(name)) return Text(name);
  engine::LogError(R"({}: the story declares no "{}")", panel, name);
  return std::nullopt;
}

std::string PanelInk::TextOrEmpty(std::string_view name, std::string_view panel) const {
  return TextIfDeclared(name, panel).value_or("");
}

int PanelInk::IntOr(std::string_view name, int fallback, std::string_view panel) const {
  const std::optional<std::string> text = TextIfDeclared(name, panel);
  if (!text) return fallback;
  if (const auto number = ParseNumber(*text)) return *number;
  engine::LogError(R"({}: "{}" holds "{}" where a number belongs; {} is taken)", panel, name, *text, fallback);
  return fallback;
}

std::vector<std::string> PanelInk::Pieces(std::string_view name, std::string_view separator) const {
  return engine::Split(Text(name), separator);
}

// A gap ends the scan: with Family1, Family2 and Family4 declared, starting at 1 gives two values
// and never reaches Family4.
std::vector<std::string> PanelInk::Scan(std::string_view prefix, int first) const {
  std::vector<std::string> values;
  for (int number = first; Exists(Numbered(prefix, number)); ++number) values.push_back(Text(Numbered(prefix, number)));
  return values;
}

void PanelInk::Set(std::string_view name, int value) const {
  _story->SetVariable(name, value);
  // Noted after the write, so a SetVariable that throws leaves no name in the list.
  NoteWritten(name);
}

void PanelInk::Set(std::string_view name, std::string_view value) const {
  _story->SetVariable(name, value);
  NoteWritten(name);
}

// The linear search keeps names unique and in the order of their first write. Without a list this
// does nothing.
void PanelInk::NoteWritten(std::string_view name) const {
  if (_written && std::find(_written->begin(), _written->end(), name) == _written->end()) _written->emplace_back(name);
}

int PanelInk::VisitCount(std::string_view path) const { return _story->VisitCount(path); }

std::string Numbered(std::string_view prefix, int number) { return fmt::format("{}{}", prefix, number); }

// The values "0", "1", "0", "2" give 1 and 3. An empty text also counts as on, since only "0" is
// off.
std::vector<int> SwitchedOn(const std::vector<std::string>& values) {
  std::vector<int> on;
  for (int index = 0; index < std::ssize(values); ++index) {
    if (values[index] != "0") on.push_back(index);
  }
  return on;
}

// The pattern is known only at run time, so a malformed one throws fmt::format_error here instead
// of failing the build.
std::string WithStory(std::string_view pattern, int story) { return fmt::format(fmt::runtime(pattern), story); }

std::pair<std::string, std::string> SplitFirst(std::string_view text, std::string_view separator) {
  // An empty separator would match at position 0 and leave the first part empty, so it counts as
  // not found. Cutting "a|b|c" at "|" gives "a" and "b|c".
  const size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
  if (at == std::string_view::npos) return {std::string(text), {}};
  return {std::string(text.substr(0, at)), std::string(text.substr(at + separator.size()))};
}

std::optional<int> ParseNumber(std::string_view text) {
  // Scripts write no white space around their numbers.
  if (text.empty() || engine::Trim(text).size() != text.size()) return std::nullopt;
  return engine::TryParseInt(text);
}

}  // namespace game
