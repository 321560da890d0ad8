/*
 * Turns text keys into texts of the current language and keeps the choice of language in the
 * preferences. `Init` picks the string table, registers the service as the text source of the
 * labels and runs `SetLanguage`, which stores the language, copies its table and refreshes the
 * labels. Messages go through `Lookup`, which tries the copied tables before the engine's own, and
 * then through `FillVariables`.
 */
#include "game/core/l10n/L10nService.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAssets.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Preferences.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TextVariables.h"
#include "game/core/utils/Collections.h"

namespace game {

namespace {

using engine::Prefs;
using LangTypeExtensions::GetLocale;

constexpr Lang kLanguages[] = {Lang::EN, Lang::RU};

void StoreLanguage(Lang lang) {
  Prefs().SetInt(pref::kLanguage, static_cast<int>(lang));
  Prefs().Save();
}

}  // namespace

int L10nService::StoredLanguageIndex() {
  if (!Prefs().HasKey(pref::kLanguage)) {
    StoreLanguage(LangTypeExtensions::FromSystemLang(engine::Get<engine::AppInfo>().systemLanguage));
  }
  return Prefs().GetInt(pref::kLanguage);
}

void L10nService::DecodeAhead() {
  const Lang lang = LangTypeExtensions::GetLangByIndex(StoredLanguageIndex());
  engine::Library().DecodeBuiltInAhead(engine::StringTable::AddressOf(kClientTable, GetLocale(lang)));
}

// `Init` handed the labels a pointer to this object, so it is taken back before the object goes.
// The labels may not exist at this point, hence `Find` and the null check.
L10nService::~L10nService() {
  if (auto* labels = engine::Find<engine::LabelStrings>()) labels->SetSource(nullptr);
}

engine::Task<> L10nService::Init(AppType appType) {
  // Must come before `SetLanguage`, which caches the table of this name.
  _tableName = appType == AppType::VISUAL_EDITOR ? kEditorTable : kClientTable;
  engine::Get<engine::LabelStrings>().SetSource(this);
  return SetLanguage(LangTypeExtensions::GetLangByIndex(StoredLanguageIndex()));
}

std::string L10nService::Message(std::string_view key, const TextVariables& variables) const {
  return TableMessage(_tableName, key, variables);
}

std::string L10nService::TableMessage(std::string_view tableName, std::string_view key,
                                      const TextVariables& variables) const {
  return FillVariables(Lookup(tableName, key), variables);
}

engine::Task<> L10nService::SetLanguage(Lang lang) {
  _currentLang = lang;
  StoreLanguage(lang);
  co_await CacheTable(_tableName, lang);
  engine::Get<engine::LabelStrings>().Refresh();
}

// Listeners hear of the change after the table is copied and the labels are refreshed.
// `SetLanguage` alone emits nothing.
engine::Task<> L10nService::NextLang() {
  co_await SetLanguage(EnumExtensions::GetNext(_currentLang, kLanguages));
  OnLanguageChanged.Emit();
}

// The name is taken by value so that the coroutine owns its copy.
engine::Task<> L10nService::CacheTable(std::string tableName, Lang lang) {
  if (const auto table = engine::StringTable::Find(tableName, GetLocale(lang))) {
    _cachedTables[tableName] = table->entries;
  }
  co_return;
}

// A key found nowhere is logged and becomes the text itself: "play" without an entry shows as
// "play".
std::string L10nService::Lookup(std::string_view tableName, std::string_view key) const {
  if (const auto copy = _cachedTables.find(tableName); copy != _cachedTables.end()) {
    if (const auto entry = copy->second.find(key); entry != copy->second.end()) return entry->second;
  }
  if (const auto table = engine::StringTable::Find(tableName, GetLocale(_currentLang))) {
    if (const auto entry = table->entries.find(key); entry != table->entries.end()) return entry->second;
  }
  engine::LogError("The string table \"{}\" has no key \"{}\"", tableName, key);
  return std::string(key);
}

}  // namespace game
