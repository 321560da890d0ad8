/*
 * Holds the page's decisions as plain functions: reading book and chapter from a saved state,
 * finding the last released book, opening the wardrobe, wording labels, filtering slot names and
 * placing covers. They work on their arguments alone, apart from the wardrobe rule, which may add
 * to the slot it is given.
 */
#include "game/home/page/StoryPageRules.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <ranges>

#include "engine/base/Strings.h"
#include "game/progress/Descriptors.h"
#include "game/progress/Slot.h"

namespace game {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr std::string_view kDigits = "0123456789";
/// Width over height of the phone screen that covers are drawn for.
constexpr float kPhoneAspect = 1080.f / 2400;

// Accepts a number as well as a string of digits: 2 and "2" both give 2. A state that failed to
// parse contains no path, so it ends as "not found" instead of throwing.
std::optional<int> ReadVariable(const nlohmann::json& state, const std::string& name) {
  const auto path = nlohmann::json::json_pointer("/variablesState") / name;
  if (!state.contains(path)) return std::nullopt;
  const nlohmann::json& value = state.at(path);
  return engine::TryParseInt(value.is_string() ? value.get<std::string>() : value.dump());
}

// With nothing left to keep, the search yields npos; capping it at the size gives an empty view
// where `substr` would otherwise throw.
std::string_view Skip(std::string_view text, std::string_view characters) {
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

/// The digits of the first `"name": digits` in the text.
std::optional<int> SearchVariable(std::string_view text, const std::string& name) {
  // The quotes belong to the search, so that "book" isn't found inside "notebook" or "books".
  const std::string quoted = '"' + name + '"';
  for (auto at = text.find(quoted); at != std::string_view::npos; at = text.find(quoted, at + 1)) {
    const std::string_view afterName = Skip(text.substr(at + quoted.size()), kWhiteSpace);
    // The name may also occur as a value. Such a place, or one whose value doesn't start with a
    // digit, is passed over and the search goes on.
    if (!afterName.starts_with(':')) continue;
    const std::string_view value = Skip(afterName.substr(1), kWhiteSpace);
    const std::string_view digits = value.substr(0, value.find_first_not_of(kDigits));
    if (!digits.empty()) return engine::TryParseInt(digits);
  }
  return std::nullopt;
}

bool IsAllowedInSlotName(char32_t c) {
  // The Russian ranges leave out "ё", which Unicode places outside them: "Ёлка-2" becomes "лка2".
  const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
  return within('a', 'z') || within('A', 'Z') || within(U'а', U'я') || within(U'А', U'Я') || within('0', '9') ||
         c == ' ' || c == '+';
}

}  // namespace

SavedPosition GetBookAndChapterFromInkProgress(std::string_view inkState) {
  const auto state = nlohmann::json::parse(inkState, nullptr, /*allow_exceptions=*/false);
  const auto find = [&](const std::string& name) {
    // Each variable falls back to the text search by itself. A state cut off after `"seria": 4` no
    // longer parses, yet still gives chapter 4.
    const std::optional<int> value = ReadVariable(state, name);
    return value ? value : SearchVariable(inkState, name);
  };
  return {find("book"), find("seria")};
}

int LastReleasedBook(const std::vector<BookDescriptor>& books) {
  // Relies on the books being listed in ascending order. With 10, 4 and 0 chapters in books 1, 2
  // and 3, the answer is 2.
  for (const BookDescriptor& book : std::views::reverse(books)) {
    if (book.Chapters > 0) return book.BookId;
  }
  return 0;
}

bool WardrobeIsOpen(Slot& slot) {
  HeroOutfit& worn = slot.Progress->CurrentOutfit;
  bool isOpen = false;
  // There is no early exit, because the lookup of each index is what adds a missing wardrobe. The
  // size is read again at each pass, as it can grow meanwhile.
  for (int index = 0; index < std::ssize(worn.Wardrobes); ++index) {
    // Clothes that were never set count as worn: only a restart leaves the hero with an empty name.
    const bool isDressed = worn.GetWardrobe(index).Clothes != std::string();
    isOpen = isOpen || isDressed || slot.StoryStatus == StoryStatus::COMPLETED;
  }
  return isOpen;
}

std::string RestartLabel(Lang lang, std::string_view verb, std::string_view noun, int number) {
  if (lang == Lang::RU) return fmt::format("{} {} {}", verb, number, noun);
  return fmt::format("{} {} {}", verb, noun, number);
}

std::string FilterSlotName(std::string_view name) {
  // Filters whole code points: a Russian letter takes two bytes in UTF-8, and a filter by bytes
  // would tear it apart.
  std::u32string characters = engine::ToCodePoints(name);
  std::erase_if(characters, [](char32_t c) { return !IsAllowedInSlotName(c); });
  return engine::FromCodePoints(characters);
}

CoverPlacement PlaceCoverOnScreen(float width, float height, float phoneScale, float steadyY) {
  // A screen of 2160 by 2400 has an aspect of 0.9 against the phone's 0.45, so growth is 2: a
  // scale of 0.65 becomes 1.3, and with `steadyY` 1 the cover moves to -1, where the point at
  // height 1 lands on 2 - 1 = 1 again. Narrower screens, and a height of zero, leave the growth at
  // 1.
  const float growth = height > 0 ? std::max(1.f, width / height / kPhoneAspect) : 1;
  return {phoneScale * growth, steadyY * (1 - growth)};
}

}  // namespace game
