/*
 * Puts values into texts, both plainly and as plural word forms. FillVariables takes the variables
 * in turn: it first replaces the plain places of a name, then hands the text to FillPlurals if a
 * place with forms is left. FillPlurals reads the value as a number and lets PluralForm pick among
 * the forms that SplitForms cuts out.
 */
#include "game/core/TextVariables.h"

#include <vector>

#include "engine/base/Strings.h"

namespace game {
namespace {

constexpr char kFormSeparator = '|';

enum class Plural { One, Few, Many };

/// How a language of three forms chooses: 1, 21 and 101 take the first; 2 to 4, 22 to 24 the second; 11 to 14 the last.
Plural ThreeFormPlural(std::int64_t count) {
  // Negated as unsigned, so that even the smallest 64-bit number has a magnitude.
  const std::uint64_t magnitude = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  const std::uint64_t lastDigit = magnitude % 10;
  const std::uint64_t lastTwo = magnitude % 100;
  if (lastDigit == 1 && lastTwo != 11) return Plural::One;
  // 112 ends in 2, but its last two digits are 12, so it goes on to Many; 22 is Few.
  if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14)) return Plural::Few;
  return Plural::Many;
}

// Yields at least one part, even for an empty text, so front() and back() may be used unchecked.
// The parts are views into `forms` and live no longer than its characters.
std::vector<std::string_view> SplitForms(std::string_view forms) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = forms.find(kFormSeparator, start);
    parts.push_back(forms.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

/// Replaces each "{name|forms}" of the text with the form that goes with the value.
std::string FillPlurals(std::string_view text, std::string_view name, std::string_view value) {
  const std::string opening = "{" + std::string(name) + kFormSeparator;
  const std::optional<std::int64_t> count = engine::TryParseInt64(value);
  std::string filled;
  std::size_t from = 0;
  for (std::size_t at = text.find(opening); at != std::string_view::npos; at = text.find(opening, from)) {
    const std::size_t formsStart = at + opening.size();
    const std::size_t closing = text.find('}', formsStart);
    // Without a closing brace the rest of the text is kept as it stands.
    if (closing == std::string_view::npos) break;
    const std::string_view forms = text.substr(formsStart, closing - formsStart);
    filled.append(text.substr(from, at - from));
    filled.append(count ? PluralForm(*count, forms) : SplitForms(forms).back());
    from = closing + 1;
  }
  filled.append(text.substr(from));
  return filled;
}

}  // namespace

std::string_view PluralForm(std::int64_t count, std::string_view forms) {
  const std::vector<std::string_view> parts = SplitForms(forms);
  // With a single form, front and back are the same. Of two forms, -1 takes the last, though of
  // three it takes the first.
  if (parts.size() < 3) return count == 1 ? parts.front() : parts.back();
  switch (ThreeFormPlural(count)) {
    case Plural::One:
      return parts[0];
    case Plural::Few:
      return parts[1];
    case Plural::Many:
      break;
  }
  return parts[2];
}

std::string FillVariables(std::string text, const TextVariables& variables) {
  for (const auto& [name, value] : variables) {
    text = engine::ReplaceAll(text, "{" + name + "}", value);
    if (engine::Contains(text, "{" + name + kFormSeparator)) text = FillPlurals(text, name, value);
  }
  return text;
}

}  // namespace game
