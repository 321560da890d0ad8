#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A device-clock advert allowance that stands apart from the menus' one: its stored state and the rules that change
/// it. Times are Unix seconds on the device's calendar, and "running" seconds on a clock that counts only this run.
namespace game::regen {

inline constexpr const char* kDefaultSaveKey = "AD_REGEN_STATE_V2";

/// Stored as a JSON object with these members, in this order.
struct SaveState {
  std::int32_t version = 2;
  std::int32_t available = 4;
  std::int64_t nextReadyAtUnix = 0;  ///< 0: no timer.
  double lastUtcWhenSaved = 0;
  float lastRealtimeWhenSaved = 0;  ///< Running seconds at the last save, which mean nothing in another run.
  std::int32_t maxAdsAtSave = 4;
};

std::string ToJson(const SaveState& state);
/// Nothing for text that is no such object, or an empty one.
std::optional<SaveState> ParseSaveState(std::string_view json);

struct Settings {
  int maxAds = 4;
  /// Minutes until the next advert comes back, by the number available when the wait starts.
  std::vector<int> minutesByAvailable{30, 45, 45, 60};
};

/// The allowance and its rules, without a scene. Every change that must reach the store sets `NeedsSaving`.
class Regenerator {
 public:
  /// Mends settings that cannot work, with a warning: fewer than one advert, or a table of another length.
  explicit Regenerator(Settings settings);

  std::function<void(int available)> availableChanged;
  std::function<void()> fullyRestored;
  /// Debug lines; the component writes them only when asked to.
  std::function<void(std::string line)> debug;

  /// The stored text, or nothing when there is none; then a full allowance is to be saved at once.
  void Load(const std::optional<std::string>& stored);
  /// Moves a deadline by how far the calendar jumped since the last save of this run.
  void ResyncFromClockJumpIfNeeded(std::int64_t nowUnix, double running);
  void RegenChainIfDue(std::int64_t nowUnix);
  bool TryConsumeAd(std::int64_t nowUnix);
  /// The state to store, stamped with the moment of saving.
  const SaveState& Saved(std::int64_t nowUnix, double running);

  const SaveState& State() const { return _state; }
  const Settings& Config() const { return _settings; }
  bool HasAd() const { return _state.available > 0; }
  bool IsTimerRunning() const { return _state.available < _settings.maxAds && _state.nextReadyAtUnix > 0; }
  /// Zero when no timer runs.
  std::int64_t SecondsRemaining(std::int64_t nowUnix) const;
  bool NeedsSaving() const { return _needsSaving; }

  /// At least one minute, for a count clamped to 0 ... maxAds - 1.
  int IntervalMinutesForAvailable(int available) const;
  static std::int64_t MinutesToSeconds(int minutes);

 private:
  void Migrate();
  void ChangeAvailable(int available);

  Settings _settings;
  SaveState _state;
  /// Running seconds of this run's last save; a deadline is only moved against a save of the same run.
  std::optional<double> _savedAt;
  bool _needsSaving = false;
};

/// The small test allowance: "AdCount" adverts left, the last taken at "LastAdTime".
struct TestAllowance {
  static constexpr int kMaxAdCount = 4;

  int adRemainingCount = kMaxAdCount;
  std::int64_t lastAdTime = 0;
  std::int64_t nextRecoveryTime = 0;

  /// Counts the steps of 1800, 2400 and 2700 s that have passed since `lastAdTime`.
  void Actualise(int storedCount, std::int64_t nowUnix);
};

}  // namespace game::regen
