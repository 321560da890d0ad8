/*
 * Reads the string files into tables, checks each key on its own, and writes the tables out as one
 * item for each language. A key enters its table only after its languages and placeholders have
 * passed, so AddItemsTo can take the texts without further checks. Keys with a fault are
 * remembered apart, and Has answers yes for them too.
 */
#include "StringTables.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "TextPlaceholders.h"
#include "engine/assets/TextAssets.h"
#include "engine/base/Strings.h"

namespace pack {
namespace {

using engine::Data;

constexpr std::string_view kDefaultTable = "ZagruzkaFirst";
constexpr std::string_view kLocales[] = {"en", "ru"};

std::string TableOf(const SourceFile& file) {
  // "strings/shop/a.yaml" goes to the table "shop", "strings/a.yaml" to the default one. Folders
  // further down make no table of their own.
  const std::vector<std::string> parts = engine::Split(file.path, "/");
  return parts.size() > 2 ? parts[1] : std::string(kDefaultTable);
}

void RequireEveryLanguage(const std::string& key, const Data& texts) {
  for (const std::string_view locale : kLocales) {
    if (!texts[locale].IsScalar()) texts.Fail(fmt::format("{}: the text in \"{}\" is missing", key, locale));
  }
  // In {en: Hello, friend, ru: Привет} the comma ends the English text, and "friend" turns up as a
  // key beside the languages.
  for (const std::string& locale : texts.Keys()) {
    if (std::ranges::count(kLocales, locale) > 0) continue;
    texts.Fail(fmt::format("{}: \"{}\" is no language; a text with a comma needs quotes", key, locale));
  }
}

void RequireSameTexts(const std::string& key, const Data& first, const Data& second) {
  for (const std::string_view locale : kLocales) {
    if (first[locale].Text() == second[locale].Text()) continue;
    second.Fail(fmt::format("{}: {} gives it another text", key, first.Where()));
  }
}

}  // namespace

StringTables::StringTables(const ContentTree& tree, Problems& problems) {
  for (const SourceFile* file : tree.FilesFor(Purpose::Strings)) {
    problems.Try(file->shownName, [&] { AddFile(*file, problems); });
  }
}

void StringTables::AddFile(const SourceFile& file, Problems& problems) {
  Table& table = _tables[TableOf(file)];
  const Data entries = Data::FromYaml(file.Read(), file.shownName);
  // An empty file reads as null and is let through as one without keys.
  if (!entries.IsMap() && !entries.IsNull()) entries.Fail("expected a map from keys to their texts");
  for (const std::string& key : entries.Keys()) {
    // One step for each key, so that a faulty key does not keep the rest of the file from being
    // checked.
    const bool isSound = problems.Try(file.shownName, [&] {
      RequireEveryLanguage(key, entries[key]);
      CheckPlaceholders(key, entries[key]);
      // try_emplace keeps the entry that came first, from whichever file. A new key is compared
      // with itself and passes; a repeated one must have the same texts.
      RequireSameTexts(key, table.try_emplace(key, entries[key]).first->second, entries[key]);
    });
    if (!isSound) _toldKeys.insert(key);
  }
}

bool StringTables::Has(const std::string& key) const {
  return _toldKeys.contains(key) ||
         std::ranges::any_of(_tables, [&](const auto& table) { return table.second.contains(key); });
}

void StringTables::AddItemsTo(std::vector<Item>& items) const {
  for (const auto& [name, table] : _tables) {
    for (const std::string_view locale : kLocales) {
      // Made an object at once, since a table without keys would otherwise be written as null
      // instead of {}.
      nlohmann::json texts = nlohmann::json::object();
      for (const auto& [key, entry] : table) texts[key] = entry[locale].Text();

      Item& item = items.emplace_back();
      item.entry = {.address = engine::StringTable::AddressOf(name, locale), .kind = "strings", .type = "StringTable"};
      item.shelf.stage = Shelf::BuiltIn;
      item.SetPayload(texts.dump());
    }
  }
}

}  // namespace pack
