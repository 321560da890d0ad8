#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr double kAutosaveSeconds = 1;
constexpr auto kPlainSection = "values";
constexpr auto kGuardedSection = "guarded";
/// In the credential store: how many times the guarded values have been sealed. Each seal holds the count of its
/// time, so that a copy of the file from before reads as tampered.
constexpr auto kGenerationKey = "preferences-generation";

/// Sealed together with the value, so that one key's seal is worthless under another.
std::string SealPrefix(const std::string& key) { return key + '='; }

/// Sealed with the values, so that another device's file is worthless here.
std::string DeviceMark(const std::filesystem::path& dataFolder) {
  return HashOf("preferences " + AppInfo{.dataFolder = dataFolder}.DeviceId());
}

int StoredGeneration(const std::filesystem::path& dataFolder) {
  return CredentialStore::With(dataFolder, [](CredentialStore& credentials) {
    return TryParseInt(credentials.Find(kGenerationKey).value_or("")).value_or(0);
  });
}

}  // namespace

Preferences::Preferences() : Preferences(Get<AppInfo>().RequireDataFolder()) {}

Preferences::Preferences(const std::filesystem::path& dataFolder)
    : _file(dataFolder / "preferences.json"), _sealer(dataFolder) {
  _generation = _storedGeneration = StoredGeneration(dataFolder);
  if (!std::filesystem::exists(_file)) return;
  try {
    Load(json::parse(ReadFile(_file).value_or("")));
  } catch (const json::exception& error) {
    _values.clear();
    SetAsideDamagedFile(_file, error.what());
    _wasReset = true;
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
  const json& guarded = document.at(kGuardedSection);
  if (guarded.is_string()) return LoadSealed(guarded.get<std::string>());
  // The form of older builds, each value sealed alone, is believed only until this build has sealed once.
  const bool isOlderForm = StoredGeneration(_file.parent_path()) == 0;
  for (const auto& [key, sealed] : guarded.items()) {
    if (isOlderForm) {
      LoadGuarded(key, sealed.get<std::string>());
    } else {
      LogError("The preference \"{}\" was sealed in an older form and is discarded", key);
    }
  }
}

void Preferences::LoadSealed(const std::string& sealed) {
  const std::string text = _sealer.Unseal(sealed).value_or("");
  const json seal = json::parse(text, nullptr, false);
  if (!seal.is_object() || !seal.contains("values") || !seal["values"].is_object()) {
    LogError("The guarded preferences were tampered with and are discarded");
    return;
  }
  for (const auto& [key, value] : seal["values"].items()) _guardedKeys.insert(key);
  const int generation = seal.value("generation", -1);
  if (seal.value("device", "") != DeviceMark(_file.parent_path())) {
    LogError("The guarded preferences belong to another device and are discarded");
    return;
  }
  if (generation < StoredGeneration(_file.parent_path())) {
    LogError("The guarded preferences are an older copy and are discarded");
    return;
  }
  _generation = generation;
  for (const auto& [key, value] : seal["values"].items()) {
    if (value.is_number_integer()) _values[key] = value.get<int>();
  }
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

std::string Preferences::ToJson() {
  json document = {{kPlainSection, json::object()}};
  json guarded = json::object();
  for (const auto& [key, value] : _values) {
    if (const int* number = std::get_if<int>(&value); number && _guardedKeys.contains(key)) {
      guarded[key] = *number;
    } else {
      document[kPlainSection][key] = std::visit([](const auto& held) { return json(held); }, value);
    }
  }
  // Sealed anew only when they change, since each seal counts one up in the credential store.
  if (guarded.dump() != _sealedValues || _sealed.empty()) {
    _sealedValues = guarded.dump();
    ++_generation;
    const json seal = {{"values", guarded}, {"generation", _generation}, {"device", DeviceMark(_file.parent_path())}};
    _sealed = _sealer.Seal(seal.dump());
  }
  document[kGuardedSection] = _sealed;
  return document.dump(1, ' ', false, json::error_handler_t::replace);
}

void Preferences::Save() {
  if (!_hasChanges) return;
  try {
    WriteFileAtomically(_file, ToJson());
    _hasChanges = false;
    // After the file: a file that is newer than the count is believed, one that is older is not.
    if (_generation > _storedGeneration) {
      CredentialStore::With(_file.parent_path(), [this](CredentialStore& credentials) {
        credentials.Set(kGenerationKey, std::to_string(_generation));
      });
      _storedGeneration = _generation;
    }
    if (std::exchange(_isFailing, false)) LogInfo("The preferences can be saved again");
  } catch (const std::system_error& error) {
    if (std::exchange(_isFailing, true)) return;
    LogError("The preferences could not be saved, and will be saved when they can: {}", error.what());
    if (onSaveFailure) onSaveFailure(error.what());
  }
}

void Preferences::OnPhase(Phase phase) {
  if (phase != Phase::EndOfFrame) return;
  // The first frame comes first: what it changed is saved a second later.
  if (_nextAutosave == 0) _nextAutosave = RealTime() + kAutosaveSeconds;
  if (RealTime() < _nextAutosave) return;
  _nextAutosave = RealTime() + kAutosaveSeconds;
  Save();
}

}  // namespace engine
