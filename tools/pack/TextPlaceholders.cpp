/*
 * Checks the places in braces that the game fills with values, first within each language and then
 * between the two. NamesIn walks one text, fails at the first malformed place and returns the set
 * of names; CheckPlaceholders compares the sets. Since these are sets, the order of places and
 * repeats may differ between languages, and a plural matches a plain place of the same name.
 */
#include "TextPlaceholders.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <string_view>

#include "engine/base/Strings.h"

namespace pack {
namespace {

using engine::Data;

struct Language {
  std::string_view locale;
  std::string_view name;
  // How many forms must follow the name in a plural; a place without "|" has none and is not
  // counted.
  std::size_t forms;
  std::string_view which;
};

/// The forms that the game chooses a plural from, as it fills a text.
constexpr Language kLanguages[] = {
    {"en", "English", 2, "for 1 and for the rest: {count|emerald|emeralds}"},
    {"ru", "Russian", 3, "for 1, 2 and 5: {count|изумруд|изумруда|изумрудов}"},
};

/// How much of a broken text the message quotes.
constexpr std::size_t kQuoted = 24;

bool IsName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    // The cast matters: isalnum is undefined for negative values, which the bytes of Cyrillic text
    // can be where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
  });
}

std::string Joined(const std::set<std::string>& names) {
  std::vector<std::string> shown;
  for (const std::string& name : names) shown.push_back("{" + name + "}");
  return fmt::format("{}", fmt::join(shown, ", "));
}

/// The names of the places in one language's text.
std::set<std::string> NamesIn(const std::string& key, const Data& text, const Language& language) {
  const std::string_view words = text.Text();
  std::set<std::string> names;
  const auto fail = [&](std::string_view problem) { text.Fail(fmt::format("{}: {}", key, problem)); };
  const std::string_view in = language.locale;
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (words[at] == '}') fail(fmt::format("a \"}}\" in \"{}\" closes no \"{{\"", in));
    if (words[at] != '{') continue;
    // Looks for either brace, because places do not nest: in "{a {b}" the second "{" shows that
    // the first was never closed.
    const std::size_t end = words.find_first_of("{}", at + 1);
    if (end == std::string_view::npos || words[end] == '{') {
      fail(fmt::format("\"{}\" in \"{}\" is never closed", words.substr(at, std::min(end, at + kQuoted) - at), in));
    }
    const std::string_view place = words.substr(at, end + 1 - at);
    const std::vector<std::string> parts = engine::Split(place.substr(1, place.size() - 2), "|");
    if (!IsName(parts.front()))
      fail(fmt::format("\"{}\" in \"{}\" names no value: a name is of letters, digits, \"_\" and \".\"", place, in));
    // "{count|emerald|emeralds}" splits into three parts, so it has two forms: right for English,
    // one short for Russian.
    if (parts.size() > 1 && parts.size() - 1 != language.forms) {
      fail(fmt::format("the plural \"{}\" in \"{}\" has {} forms where {} takes {}, {}", place, in, parts.size() - 1,
                       language.name, language.forms, language.which));
    }
    names.insert(parts.front());
    // Goes on after the closing brace, so the check at the top of the loop meets only a "}" that
    // has no partner.
    at = end;
  }
  return names;
}

}  // namespace

void CheckPlaceholders(const std::string& key, const Data& texts) {
  std::set<std::string> names[2];
  // Both texts are checked in full before the names are compared, so a malformed place is told as
  // such and not as a difference.
  for (int index : {0, 1}) names[index] = NamesIn(key, texts[kLanguages[index].locale], kLanguages[index]);
  if (names[0] == names[1]) return;
  std::set<std::string> only[2];
  std::ranges::set_difference(names[0], names[1], std::inserter(only[0], only[0].end()));
  std::ranges::set_difference(names[1], names[0], std::inserter(only[1], only[1].end()));
  // Told at the second language, the translation, where it has a place of its own.
  const int own = only[1].empty() ? 0 : 1;
  const Language& language = kLanguages[own];
  const Language& other = kLanguages[1 - own];
  // With {name} in English and {nmae} in Russian, the fault is told at the Russian text, "which
  // has {name} instead". If Russian merely lacks {name}, it is told at the English text and this
  // part stays empty.
  const std::string instead = only[1 - own].empty() ? "" : fmt::format(", which has {} instead", Joined(only[1 - own]));
  texts[language.locale].Fail(fmt::format("{}: \"{}\" fills {} and \"{}\" does not{}; both languages fill the same",
                                          key, language.locale, Joined(only[own]), other.locale, instead));
}

}  // namespace pack
