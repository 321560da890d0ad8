#include "game/core/Lang.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace game {

std::string PercentText(double percent, Lang lang) {
  std::string text = fmt::format("{:.2f}%", percent);
  if (lang == Lang::RU) std::ranges::replace(text, '.', ',');
  return text;
}

}  // namespace game

namespace game::LangTypeExtensions {

std::string_view GetLocale(Lang lang) { return GetName(GetLangByIndex(static_cast<int>(lang))); }

std::string_view GetName(Lang lang) {
  switch (lang) {
    case Lang::EN:
      return "en";
    case Lang::RU:
      return "ru";
  }
  return "";
}

Lang GetLangByIndex(int index) { return static_cast<Lang>(index) == Lang::RU ? Lang::RU : Lang::EN; }

Lang FromSystemLang(std::string_view systemLanguage) {
  const bool readsRussian = systemLanguage == "ru" || systemLanguage == "be" || systemLanguage == "uk";
  return readsRussian ? Lang::RU : Lang::EN;
}

Lang ValueOf(std::string_view name) {
  for (const Lang lang : {Lang::EN, Lang::RU}) {
    if (engine::ToLower(name) == GetName(lang)) return lang;
  }
  throw std::invalid_argument("unknown language \"" + std::string(name) + "\"");
}

}  // namespace game::LangTypeExtensions
