#pragma once

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/TypeName.h"
#include "engine/platform/Preferences.h"
#include "game/core/JsonUtils.h"

namespace game {

/// Keeps at most one record, as JSON text.
template <class T>
class ISingleModelRepository {
 public:
  virtual ~ISingleModelRepository() = default;

  /// Nothing when no record is stored. Throws `JsonError` when the stored text is not a `T`.
  std::optional<T> Get() {
    const std::string text = ReadText().value_or("");
    if (text.empty()) return std::nullopt;
    return JsonUtils::Parse<T>(text);
  }

  T Require() {
    std::optional<T> record = Get();
    if (!record) throw std::runtime_error(fmt::format("Object  {} not found", engine::TypeName<T>()));
    return std::move(*record);
  }

  bool Exists() { return ReadText().has_value(); }
  void Set(const T& record) { WriteText(JsonUtils::ToJson(record)); }
  virtual void Delete() = 0;

 protected:
  virtual std::optional<std::string> ReadText() = 0;
  virtual void WriteText(const std::string& text) = 0;
};

/// Keeps its record under one preference key.
template <class T>
class LocalPrefsSingleRepository : public ISingleModelRepository<T> {
 public:
  explicit LocalPrefsSingleRepository(std::string key) : _key(std::move(key)) {}

  void Delete() override { engine::Prefs().DeleteKey(_key); }

 protected:
  std::optional<std::string> ReadText() override {
    if (!engine::Prefs().HasKey(_key)) return std::nullopt;
    return engine::Prefs().GetString(_key);
  }

  void WriteText(const std::string& text) override {
    engine::Prefs().SetString(_key, text);
    engine::Prefs().Save();
  }

 private:
  std::string _key;
};

}  // namespace game
