#include "game/core/utils/StringExtension.h"

#include <stdexcept>

#include "engine/base/Strings.h"

namespace game::StringExtension {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Head(std::string_view text, int length) {
  return engine::FromCodePoints(engine::ToCodePoints(text).substr(0, length));
}

std::string WithFirstCharacter(std::string_view text, std::string (*convert)(std::string_view)) {
  const std::string first = Head(text, 1);
  return convert(first).append(text.substr(std::min(first.size(), text.size())));
}

}  // namespace

std::string Truncate(std::string_view text, int maxLength, std::string_view replacement) {
  if (engine::CharacterCount(text) <= maxLength) return std::string(text);
  const int kept = maxLength - engine::CharacterCount(replacement);
  if (kept < 0) throw std::invalid_argument("the replacement is longer than the maximum length");
  return Head(text, kept).append(replacement);
}

std::string StripBOM(std::string_view text) {
  const std::string trimmed = engine::Trim(text);
  return trimmed.starts_with(kByteOrderMark) ? trimmed.substr(kByteOrderMark.size()) : trimmed;
}

std::string Capitalize(std::string_view text) { return WithFirstCharacter(text, engine::ToUpper); }

std::string Uncapitalize(std::string_view text) { return WithFirstCharacter(text, engine::ToLower); }

std::string CamelCaseToUnderscore(std::string_view text) {
  std::string result;
  for (const char32_t code : engine::ToCodePoints(text)) {
    const std::string character = engine::FromCodePoints({&code, 1});
    if (!result.empty() && character != engine::ToLower(character)) result += '_';
    result += engine::ToUpper(character);
  }
  return result;
}

std::string UnderscoreToCamelCase(std::string_view text) {
  const std::u32string codes = engine::ToCodePoints(engine::ToLower(text));
  std::string result;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const bool startsWord = codes[i] == U'_' && i + 1 < codes.size();
    if (startsWord) ++i;
    const std::string character = engine::FromCodePoints({&codes[i], 1});
    result += startsWord || i == 0 ? engine::ToUpper(character) : character;
  }
  return result;
}

}  // namespace game::StringExtension
