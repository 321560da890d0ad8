/*
 * Splits, converts and parses UTF-8 text. Trimming and changing case decode to code points and
 * encode again, which replaces invalid bytes on the way, while splitting and number parsing work
 * on the bytes. The `TryParse` functions return nothing for unsuitable text; their `Parse`
 * counterparts wrap them through `Require` and throw `std::invalid_argument`.
 */
#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// A run of capital letters whose small letters lie `distance` code points further on.
struct CaseRange {
  char32_t first;
  char32_t last;
  char32_t distance;
};
// Basic Latin and two Cyrillic blocks: U+0401 plus 80 gives U+0451. Letters outside them, such as
// accented Latin ones, keep their case.
constexpr CaseRange kCaseRanges[] = {{U'A', U'Z', 32}, {U'А', U'Я', 32}, {U'Ѐ', U'Џ', 80}};

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  // For blank text the search returns `npos`, which `min` turns into the full length. On the next
  // line `npos` + 1 wraps to 0, so the text ends up empty and fails to parse.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // `from_chars` accepts no plus sign. "+5" is read as 5, while "+-5" keeps its plus and is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Refuses numbers out of range, trailing characters as in "12px", and "inf" and "nan", which
  // `from_chars` reads as floating-point values.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class Value>
Value Require(std::optional<Value> value, std::string_view text, std::string_view kind) {
  if (!value) throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, kind));
  return *value;
}

}  // namespace

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part. An
// empty separator leaves the text whole, since searching for it would never advance.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  while (!separator.empty()) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.emplace_back(text);
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  return fmt::format("{}", fmt::join(parts, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // Inserted text is not searched again, so replacing "a" with "aa" ends. An empty `from` changes
  // nothing.
  return Join(Split(text, from), to);
}

bool IsWhiteSpace(char32_t character) {
  constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\x85\u00a0\u1680\u2028\u2029\u202f\u205f\u3000";
  return kSpaces.find(character) != std::u32string_view::npos || (character >= 0x2000 && character <= 0x200a);
}

std::string Trim(std::string_view text) {
  const std::u32string characters = ToCodePoints(text);
  // A view into `characters`, which must therefore outlive it.
  std::u32string_view rest = characters;
  while (!rest.empty() && IsWhiteSpace(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && IsWhiteSpace(rest.back())) rest.remove_suffix(1);
  return FromCodePoints(rest);
}

std::string ToLower(std::string_view text) {
  std::u32string characters = ToCodePoints(text);
  for (char32_t& character : characters) {
    for (const CaseRange& range : kCaseRanges) {
      // No shifted letter falls into a later range, so the loop needs no break.
      if (character >= range.first && character <= range.last) character += range.distance;
    }
  }
  return FromCodePoints(characters);
}

std::string ToUpper(std::string_view text) {
  std::u32string characters = ToCodePoints(text);
  for (char32_t& character : characters) {
    for (const CaseRange& range : kCaseRanges) {
      // For characters below `distance` the unsigned subtraction wraps to a huge value, which lies
      // in no range.
      const char32_t capital = character - range.distance;
      if (capital >= range.first && capital <= range.last) character = capital;
    }
  }
  return FromCodePoints(characters);
}

// Invalid bytes are replaced first because `utf8to32` throws on them.
std::u32string ToCodePoints(std::string_view text) { return utf8::utf8to32(utf8::replace_invalid(text)); }

std::string FromCodePoints(std::u32string_view characters) { return utf8::utf32to8(characters); }

std::optional<size_t> FirstInvalidUtf8(std::string_view text) {
  const auto invalid = utf8::find_invalid(text.begin(), text.end());
  if (invalid == text.end()) return std::nullopt;
  return static_cast<size_t>(invalid - text.begin());
}

int LineAt(std::string_view text, size_t offset) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

// Counts code points, so a letter followed by a combining accent counts as two.
int CharacterCount(std::string_view text) { return static_cast<int>(ToCodePoints(text).size()); }

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<std::int64_t> TryParseInt64(std::string_view text) { return TryParse<std::int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
  // More lenient than `Data::Bool`: " True " is accepted here.
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

int ParseInt(std::string_view text) { return Require(TryParseInt(text), text, "an integer"); }
std::int64_t ParseInt64(std::string_view text) { return Require(TryParseInt64(text), text, "an integer"); }
float ParseFloat(std::string_view text) { return Require(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) { return Require(TryParseDouble(text), text, "a number"); }
bool ParseBool(std::string_view text) { return Require(TryParseBool(text), text, "true or false"); }

}  // namespace engine
