#include "game/progress/migration/OldSaveText.h"

#include "engine/base/Strings.h"
#include "game/core/JsonUtils.h"
#include "game/progress/migration/MenuFileJsonTwo.h"

namespace game {
namespace {

constexpr auto kNowhere = std::string::npos;

/// In this order, each over the result of the one before. Backslashes were stored as "#".
constexpr std::pair<std::string_view, std::string_view> kCleaningPasses[] = {
    {"\r", ""}, {"\n", ""}, {"\t", ""}, {"“", "\""}, {"”", "\""}, {"#", "\\"}, {"\\\\'", "'"},
};

struct InkVariablesJson {
  RawJson seria;
  RawJson book;

  void JsonMembers(auto& json) {
    json("seria", seria);
    json("book", book);
  }
};

struct InkStateJson {
  InkVariablesJson variablesState;

  void JsonMembers(auto& json) { json("variablesState", variablesState); }
};

/// Leaves `number` alone when the value is absent, and throws when it is no integer or text of one.
void ReadInteger(const RawJson& value, std::optional<int>& number) {
  if (!value.text.empty()) number = engine::ParseInt(JsonUtils::Parse<std::string>(value.text));
}

InkPosition PositionFromJson(std::string_view state) {
  InkPosition position;
  try {
    const auto variables = JsonUtils::Parse<InkStateJson>(state, JsonReading::kStrict).variablesState;
    ReadInteger(variables.seria, position.chapter);
    ReadInteger(variables.book, position.book);
  } catch (const std::exception&) {
    return position;  // What is still missing is searched for in the text.
  }
  return position;
}

/// Reads a text from the front. Saves are too long for `std::regex`, which recurses on each character.
struct Scanner {
  std::string_view rest;

  bool Take(std::string_view expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(expected.size());
    return true;
  }

  std::string_view TakeAllOf(std::string_view characters) {
    const std::string_view run = rest.substr(0, rest.find_first_not_of(characters));
    rest.remove_prefix(run.size());
    return run;
  }
};

constexpr std::string_view kSpaces = " \t\r\n\f\v";

/// `#\\?"NAME#\\?"\\s*` as a regular expression.
bool TakeStoredKey(Scanner& text, std::string_view name) {
  const auto takeQuote = [&] { return text.Take("#\"") || text.Take("#\\\""); };
  if (!takeQuote() || !text.Take(name) || !takeQuote() || !text.Take("\\")) return false;
  text.TakeAllOf("s");
  return true;
}

/// `"NAME"\s*` as a regular expression.
bool TakePlainKey(Scanner& text, std::string_view name) {
  if (!text.Take("\"") || !text.Take(name) || !text.Take("\"")) return false;
  text.TakeAllOf(kSpaces);
  return true;
}

/// The digits of the first such key that is followed by a colon and digits.
std::optional<int> SearchNumber(std::string_view state, std::string_view name) {
  for (const auto takeKey : {TakeStoredKey, TakePlainKey}) {
    for (auto at = state.find_first_of("#\""); at != kNowhere; at = state.find_first_of("#\"", at + 1)) {
      Scanner text{state.substr(at)};
      if (!takeKey(text, name) || !text.Take(":")) continue;
      text.TakeAllOf(kSpaces);
      const std::string_view digits = text.TakeAllOf("0123456789");
      if (!digits.empty()) return engine::TryParseInt(digits);
    }
  }
  return std::nullopt;
}

}  // namespace

MenuFileJsonTwo ParseOldSave(std::string_view stored) {
  std::string text(stored);
  for (const auto& [from, to] : kCleaningPasses) text = engine::ReplaceAll(text, from, to);
  try {
    return JsonUtils::Parse<MenuFileJsonTwo>(text, JsonReading::kStrict);
  } catch (const JsonError&) {
    return JsonUtils::Parse<MenuFileJsonTwo>(FindNotEkran(text), JsonReading::kStrict);
  }
}

std::string FindNotEkran(const std::string& oldProgress) {
  std::vector<std::size_t> openings;
  for (auto at = oldProgress.find(" \""); at != kNowhere; at = oldProgress.find(" \"", at + 1)) {
    openings.push_back(at + 1);
  }

  // From the end, so that an insertion moves no opening that is still to come.
  std::string text = oldProgress;
  for (auto opening = openings.rbegin(); opening != openings.rend(); ++opening) {
    const std::size_t closing = text.find('"', *opening + 1);
    if (closing == kNowhere || text[*opening + 1] == '}') continue;
    text.insert(closing, 1, '\\');
    text.insert(*opening, 1, '\\');
  }
  return text;
}

InkPosition GetBookAndChapterFromInkProgress(const std::optional<std::string>& chapterProgress) {
  if (!chapterProgress) return {};
  InkPosition position = PositionFromJson(*chapterProgress);
  if (!position.chapter) position.chapter = SearchNumber(*chapterProgress, "seria");
  if (!position.book) position.book = SearchNumber(*chapterProgress, "book");
  return position;
}

}  // namespace game
