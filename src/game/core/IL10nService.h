#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Signal.h"
#include "game/core/Lang.h"

namespace game {

/// The kind of application that starts.
enum class AppType { CLIENT = 0, VISUAL_EDITOR = 1 };

/// Values for the "{name}" places of a text, filled in this order.
using TextVariables = std::vector<std::pair<std::string, std::string>>;

/// Texts by key in the player's language, and the choice of that language.
class IL10nService {
 public:
  virtual ~IL10nService() = default;

  /// Applies the stored language; on a first start, the device's.
  virtual engine::Task<> Init(AppType appType) = 0;

  /// A text of the default table.
  virtual std::string Message(std::string_view key, const TextVariables& variables = {}) const = 0;
  virtual std::string TableMessage(std::string_view tableName, std::string_view key,
                                   const TextVariables& variables = {}) const = 0;

  virtual Lang CurrentLang() const = 0;
  /// Applies and stores the language without raising `OnLanguageChanged`.
  virtual engine::Task<> SetLanguage(Lang lang) = 0;
  /// Switches to the next language and then raises `OnLanguageChanged`.
  virtual engine::Task<> NextLang() = 0;

  /// Copies a table into memory. The copy keeps its language until it is copied again.
  virtual engine::Task<> CacheTable(std::string tableName, Lang lang) = 0;

  /// The current language's element of a list authored per language.
  template <class List>
  const auto& Pick(const List& perLanguage) const {
    return perLanguage.at(LangIndex(CurrentLang()));
  }

  engine::Signal<> OnLanguageChanged;
};

}  // namespace game
