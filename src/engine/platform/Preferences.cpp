#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr double kAutosaveSeconds = 1;
constexpr auto kPlainSection = "values";
constexpr auto kGuardedSection = "guarded";

/// Sealed together with the value, so that one key's seal is worthless under another.
std::string SealPrefix(const std::string& key) { return key + '='; }

}  // namespace

Preferences::Preferences() : Preferences(Get<AppInfo>().RequireDataFolder()) {}

Preferences::Preferences(const std::filesystem::path& dataFolder)
    : _file(dataFolder / "preferences.json"), _sealer(dataFolder) {
  if (!std::filesystem::exists(_file)) return;
  try {
    Load(json::parse(ReadFile(_file).value_or("")));
  } catch (const json::exception& error) {
    _values.clear();
    SetAsideDamagedFile(_file, error.what());
  }
}

Preferences::~Preferences() { Save(); }

void Preferences::Load(const json& document) {
  for (const auto& [key, value] : document.at(kPlainSection).items()) {
    if (value.is_string()) {
      _values[key] = value.get<std::string>();
    } else if (value.is_number_integer()) {
      _values[key] = value.get<int>();
    } else if (!value.is_null()) {  // JSON writes a float that is not finite as null.
      _values[key] = value.get<float>();
    }
  }
  for (const auto& [key, sealed] : document.at(kGuardedSection).items()) LoadGuarded(key, sealed.get<std::string>());
}

void Preferences::LoadGuarded(const std::string& key, const std::string& sealed) {
  _guardedKeys.insert(key);
  _values.erase(key);
  const std::string text = _sealer.Unseal(sealed).value_or("");
  const std::string prefix = SealPrefix(key);
  if (text.starts_with(prefix)) {
    _values[key] = ParseInt(text.substr(prefix.size()));
  } else {
    LogError("The preference \"{}\" was tampered with and is discarded", key);
  }
}

void Preferences::Guard(std::string_view key) {
  if (!_guardedKeys.emplace(key).second || !HasKey(key)) return;
  LogError("The preference \"{}\" was stored without its guard and is discarded", key);
  DeleteKey(key);
}

template <class T>
T Preferences::Read(std::string_view key, T fallback) const {
  const auto found = _values.find(key);
  const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Read(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Read(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Read(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [stored, isNew] = _values.try_emplace(std::string(key), value);
  _hasChanges |= isNew || stored->second != value;
  stored->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) { _hasChanges |= _values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  _values.clear();
  _hasChanges = true;
}

std::string Preferences::ToJson() const {
  json document = {{kPlainSection, json::object()}, {kGuardedSection, json::object()}};
  for (const auto& [key, value] : _values) {
    if (const int* number = std::get_if<int>(&value); number && _guardedKeys.contains(key)) {
      document[kGuardedSection][key] = _sealer.Seal(SealPrefix(key) + std::to_string(*number));
    } else {
      document[kPlainSection][key] = std::visit([](const auto& held) { return json(held); }, value);
    }
  }
  return document.dump(1, ' ', false, json::error_handler_t::replace);
}

void Preferences::Save() {
  if (!_hasChanges) return;
  try {
    WriteFileAtomically(_file, ToJson());
    _hasChanges = false;
  } catch (const std::system_error& error) {
    LogError("The preferences could not be saved: {}", error.what());
  }
}

void Preferences::OnPhase(Phase phase) {
  if (phase != Phase::EndOfFrame || RealTime() < _nextAutosave) return;
  _nextAutosave = RealTime() + kAutosaveSeconds;
  Save();
}

}  // namespace engine
