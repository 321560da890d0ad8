#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers. Text is UTF-8, and numbers are read and written without regard to locale.
namespace engine {

/// Cuts at every separator and keeps empty parts, so "" gives one part and "a--b" three.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// Removes Unicode white space from both ends.
std::string Trim(std::string_view text);
bool IsWhiteSpace(char32_t character);

/// Change the case of Latin and Cyrillic letters.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Invalid bytes become U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view characters);
int CharacterCount(std::string_view text);
/// Where the first byte lies that is no part of valid UTF-8; none when all of the text is.
std::optional<size_t> FirstInvalidUtf8(std::string_view text);
/// The line, counted from 1, that holds the byte at `offset`.
int LineAt(std::string_view text, size_t offset);

/// The whole text must be the number; a sign and surrounding white space are allowed.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

/// As above, but throw `std::invalid_argument` naming the text.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace engine
