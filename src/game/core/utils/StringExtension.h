#pragma once

#include <string>
#include <string_view>

/// Lengths here count characters, not bytes.
namespace game::StringExtension {

/// At most `maxLength` characters, of which the last are `replacement` when the text was cut.
std::string Truncate(std::string_view text, int maxLength, std::string_view replacement = "");

/// The trimmed text without a leading byte-order mark.
std::string StripBOM(std::string_view text);

std::string Capitalize(std::string_view text);
std::string Uncapitalize(std::string_view text);

/// "camelCaseText" becomes "CAMEL_CASE_TEXT".
std::string CamelCaseToUnderscore(std::string_view text);

/// "CAMEL_CASE" becomes "CamelCase". A closing "_" stays.
std::string UnderscoreToCamelCase(std::string_view text);

}  // namespace game::StringExtension
