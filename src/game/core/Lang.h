#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

/// The interface language. Lists authored per language are in this order.
enum class Lang { EN = 0, RU = 1 };

/// The position of a language in a list authored per language.
constexpr std::size_t LangIndex(Lang lang) { return static_cast<std::size_t>(lang); }

/// A percentage with two decimals, written as the language writes numbers: "60.00%", "60,00%".
std::string PercentText(double percent, Lang lang);

namespace LangTypeExtensions {

/// "en" or "ru"; "en" for an undefined value.
std::string_view GetLocale(Lang lang);

/// "en" or "ru"; empty for an undefined value.
std::string_view GetName(Lang lang);

/// English for a number that is no language.
Lang GetLangByIndex(int index);

/// The language to start in on a device whose own language has this two-letter code.
Lang FromSystemLang(std::string_view systemLanguage);

/// The language with this name in any letter case. Throws for an unknown name.
Lang ValueOf(std::string_view name);

}  // namespace LangTypeExtensions

}  // namespace game
