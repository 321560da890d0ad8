/*
 * Looks up one string table by name and locale and writes its entries as JSON under
 * LocalizationData in the data folder.
 */
#include "game/core/l10n/GetLocalizationKeys.h"

#include "engine/Engine.h"
#include "engine/assets/TextAssets.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "game/core/JsonUtils.h"

namespace game {

REGISTER_COMPONENT(GetLocalizationKeys);

void GetLocalizationKeys::Describe(engine::Schema<GetLocalizationKeys>& schema) {
  schema.Field("localizationTable", &GetLocalizationKeys::_table);
  schema.Field("locale", &GetLocalizationKeys::_locale);
  schema.Handler("GetLoc", &GetLocalizationKeys::GetLoc);
  // Both handler names lead to the same method, so a button may use either.
  schema.Handler("poluchit", &GetLocalizationKeys::GetLoc);
}

void GetLocalizationKeys::GetLoc() const {
  const auto table = engine::StringTable::Find(_table, _locale);
  // Throws before the write, so an earlier export stays as it was.
  if (!table) throw std::runtime_error(fmt::format("no string table \"{}\" in \"{}\"", _table, _locale));
  const auto& folder = engine::Get<engine::AppInfo>().RequireDataFolder();
  // The file name is fixed, so exporting another table or locale replaces the previous export.
  engine::WriteFileAtomically(folder / "LocalizationData" / "MyLocalizationTable.json",
                              JsonUtils::ToJson(table->entries));
}

}  // namespace game
