#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/System.h"
#include "engine/platform/Crypto.h"

namespace engine {

/// Small values by key, kept across runs. Changes reach the disk at `Save`, or else within a second.
/// A key that is missing, or holds another type, reads as the fallback. Reach it with `Prefs()`.
class Preferences : public System {
 public:
  Preferences();
  explicit Preferences(const std::filesystem::path& dataFolder);
  ~Preferences() override;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

  bool HasKey(std::string_view key) const { return _values.contains(key); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Logs a failure and keeps the changes for the next call. Failures that follow it are not logged again until a save
  /// has worked.
  void Save();
  /// Called at the first failure of `Save` after it has worked, with the reason.
  std::function<void(const std::string& reason)> onSaveFailure;

  /// Whether the file was damaged at the start of this run, and so set aside for an empty one.
  bool WasReset() const { return _wasReset; }

  /// Has the integer under `key` stored encrypted and authenticated, so that editing the file cannot choose its value.
  /// Call it at every start, before the key is used: it discards a value that the file offered in the clear.
  void Guard(std::string_view key);

  void OnPhase(Phase phase) override;

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Read(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  void Load(const nlohmann::json& document);
  void LoadGuarded(const std::string& key, const std::string& sealed);
  void LoadSealed(const std::string& sealed);
  std::string ToJson();

  std::filesystem::path _file;
  Sealer _sealer;
  std::map<std::string, Value, std::less<>> _values;
  std::set<std::string, std::less<>> _guardedKeys;
  bool _wasReset = false;
  /// The guarded values are sealed together, with the device's mark and a count that only grows.
  int _generation = 0;
  int _storedGeneration = 0;
  std::string _sealedValues;
  std::string _sealed;
  bool _isFailing = false;
  bool _hasChanges = false;
  double _nextAutosave = 0;
};

inline Preferences& Prefs() { return Get<Preferences>(); }

}  // namespace engine
