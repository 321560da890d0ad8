#pragma once

#include <map>

#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"

namespace game {

/// Also gives the labels that are bound to a key their texts.
class L10nService : public IL10nService, public engine::IStringSource {
 public:
  static constexpr const char* kClientTable = "ZagruzkaFirst";
  static constexpr const char* kEditorTable = "EditorLocalizationTable";

  /// The stored language number. On a first start the device's language is stored first.
  static int StoredLanguageIndex();
  /// Starts decoding the stored language's table of the game on a thread of its own, for `Init` to take.
  static void DecodeAhead();

  ~L10nService() override;

  engine::Task<> Init(AppType appType) override;
  std::string Message(std::string_view key, const TextVariables& variables) const override;
  std::string TableMessage(std::string_view tableName, std::string_view key,
                           const TextVariables& variables) const override;
  Lang CurrentLang() const override { return _currentLang; }
  engine::Task<> SetLanguage(Lang lang) override;
  engine::Task<> NextLang() override;
  engine::Task<> CacheTable(std::string tableName, Lang lang) override;

  std::string TextForKey(const std::string& key) override { return Message(key, {}); }

 private:
  using Entries = std::map<std::string, std::string, std::less<>>;

  std::string Lookup(std::string_view tableName, std::string_view key) const;

  std::map<std::string, Entries, std::less<>> _cachedTables;
  std::string _tableName;
  Lang _currentLang = Lang::EN;
};

struct L10nInstaller {
  static void InstallBindings(engine::Container& container) { container.Bind<L10nService, IL10nService>(); }
};

}  // namespace game
