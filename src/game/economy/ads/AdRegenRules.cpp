/*
 * Holds the rules by which consumed adverts come back, without a clock or storage of its own:
 * callers pass in the time and store the state. Loading brings a stored state within the current
 * settings, the clock check moves the deadline after a calendar change, and regeneration turns
 * passed deadlines into adverts. Consuming regenerates first and then starts or shortens the
 * timer. Changes that must be kept raise a flag, which taking the state for a save clears. The
 * test allowance at the end follows a simpler rule with fixed steps.
 */
#include "game/economy/ads/AdRegenRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "game/economy/ads/AdvertAllowance.h"

namespace game::regen {
namespace {

// Seconds by which calendar and running time may drift apart before it counts as a jump; exactly
// 120 is still accepted.
constexpr double kLargestTrustedJump = 120;
constexpr int kFallbackMinutes = 60;
constexpr std::array<std::int64_t, 4> kTestSteps{1800, 2400, 2700, 3600};

using UnixTime = std::chrono::sys_seconds;

UnixTime AsTime(std::int64_t unix) { return UnixTime(std::chrono::seconds(unix)); }

}  // namespace

std::string ToJson(const SaveState& state) {
  nlohmann::ordered_json json;
  json["version"] = state.version;
  json["available"] = state.available;
  json["nextReadyAtUnix"] = state.nextReadyAtUnix;
  json["lastUtcWhenSaved"] = state.lastUtcWhenSaved;
  json["lastRealtimeWhenSaved"] = state.lastRealtimeWhenSaved;
  json["maxAdsAtSave"] = state.maxAdsAtSave;
  return json.dump();
}

std::optional<SaveState> ParseSaveState(std::string_view text) {
  // With exceptions off, broken text gives a discarded value, which is no object and so fails the
  // next test.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || json.empty()) return std::nullopt;
  try {
    SaveState state;
    // A missing key keeps its default, but a value of the wrong type throws and discards the whole
    // state.
    state.version = json.value("version", state.version);
    state.available = json.value("available", state.available);
    state.nextReadyAtUnix = json.value("nextReadyAtUnix", state.nextReadyAtUnix);
    state.lastUtcWhenSaved = json.value("lastUtcWhenSaved", state.lastUtcWhenSaved);
    state.lastRealtimeWhenSaved = json.value("lastRealtimeWhenSaved", state.lastRealtimeWhenSaved);
    state.maxAdsAtSave = json.value("maxAdsAtSave", state.maxAdsAtSave);
    return state;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

Regenerator::Regenerator(Settings settings) : _settings(std::move(settings)) {
  if (_settings.maxAds < 1) {
    engine::LogWarning("[AdRegen] maxAds {} is taken as 1.", _settings.maxAds);
    // At least one, so that the index range 0 to maxAds - 1 is never empty.
    _settings.maxAds = 1;
  }
  if (std::ssize(_settings.minutesByAvailable) != _settings.maxAds) {
    // The whole table is replaced, not just padded: five adverts with four authored entries get 60
    // minutes each.
    _settings.minutesByAvailable.assign(_settings.maxAds, kFallbackMinutes);
    engine::LogWarning("[AdRegen] minutesByAvailable скорректирован под maxAds.");
  }
}

void Regenerator::Load(const std::optional<std::string>& stored) {
  if (stored) {
    // Unreadable text falls back to a default state, not to the full allowance that a first start
    // gets.
    _state = ParseSaveState(*stored).value_or(SaveState{});
  } else {
    _state = {.available = _settings.maxAds, .nextReadyAtUnix = 0};
    _needsSaving = true;
  }
  // The maximum may have changed since the save. With 4 stored and a maximum of 3, the count
  // becomes 3 and the deadline is cleared. With 3 stored and a maximum of 4, one advert is now
  // missing, and regeneration starts a wait if no deadline is stored.
  _state.available = std::clamp(_state.available, 0, _settings.maxAds);
  if (_state.available == _settings.maxAds) _state.nextReadyAtUnix = 0;
  Migrate();
}

void Regenerator::Migrate() {
  if (_state.maxAdsAtSave != _settings.maxAds) _state.available = std::clamp(_state.available, 0, _settings.maxAds);
}

// The stored running time belongs to the run that saved it, so only a save of this run is compared with.
void Regenerator::ResyncFromClockJumpIfNeeded(std::int64_t nowUnix, double running) {
  if (_state.lastUtcWhenSaved <= 0 || !_savedAt) return;
  const double wallElapsed = static_cast<double>(nowUnix) - _state.lastUtcWhenSaved;
  const double realElapsed = running - *_savedAt;
  const double jump = std::abs(wallElapsed - realElapsed);
  if (jump <= kLargestTrustedJump || !IsTimerRunning()) return;

  const auto expectedNow = static_cast<std::int64_t>(_state.lastUtcWhenSaved + realElapsed);
  // Saved at 10000 with 50 s of running time, then seen at 13700 with 150 s: the calendar moved
  // 3700 s, the run 100 s, so the jump is 3600. The expected time is 10100 and the shift 3600. A
  // deadline of 10600 becomes 14200, which leaves the same 500 s.
  const std::int64_t shift = nowUnix - expectedNow;
  _state.nextReadyAtUnix += shift;
  if (debug) debug(fmt::format("[AdRegen] Clock jump detected (Δ={:.1f}s). Shift nextReady by {}s.", jump, shift));
  // The jump is now accounted for: the next comparison starts from here.
  _needsSaving = true;
}

void Regenerator::RegenChainIfDue(std::int64_t nowUnix) {
  const int full = _settings.maxAds;
  // Both notifications go out on each call while the allowance is full, even if nothing changed,
  // so listeners must bear repeats.
  if (_state.available >= full) {
    _state.available = full;
    _state.nextReadyAtUnix = 0;
    if (availableChanged) availableChanged(_state.available);
    if (fullyRestored) fullyRestored();
    return;
  }
  if (_state.nextReadyAtUnix <= 0) {
    // An advert is missing but no deadline is known, so a full wait starts now. With 2 left and
    // the table 30, 45, 45, 60, that is 45 minutes, or 2700 s.
    _state.nextReadyAtUnix = nowUnix + MinutesToSeconds(IntervalMinutesForAvailable(_state.available));
  }

  const allowance::Regain rule{
      .full = full,
      .waitFor = [this](int left) { return std::chrono::seconds(MinutesToSeconds(IntervalMinutesForAvailable(left))); },
      .backAtDeadline = true};
  const auto regained =
      allowance::Regained<UnixTime>({_state.available, AsTime(_state.nextReadyAtUnix)}, AsTime(nowUnix), rule);
  const int before = _state.available;
  if (regained.advertsLeft == before) return;

  // Set before the notifications, so a listener that asks for the time left gets the new deadline.
  _state.nextReadyAtUnix = regained.nextDue.time_since_epoch().count();
  // Each count in between is announced: going from 1 to 3 reports 2 and then 3.
  for (int available = before + 1; available <= regained.advertsLeft; ++available) {
    _state.available = available;
    if (availableChanged) availableChanged(available);
    if (available < full && debug) {
      debug(fmt::format("[AdRegen] +1 → {}, next += {}s", available,
                        MinutesToSeconds(IntervalMinutesForAvailable(available))));
    }
  }
  if (_state.available >= full) {
    _state.nextReadyAtUnix = 0;
    if (fullyRestored) fullyRestored();
    if (debug) debug("[AdRegen] Fully restored");
  }
  _needsSaving = true;
}

bool Regenerator::TryConsumeAd(std::int64_t nowUnix) {
  // Comes first, so an advert that has just fallen due can be consumed even if the count stood at
  // 0.
  RegenChainIfDue(nowUnix);
  if (_state.available <= 0) return false;
  ChangeAvailable(_state.available - 1);

  // The interval is that of the count after consuming. With a maximum of 4 and the table 30, 45,
  // 45, 60, the first advert taken leaves 3 and starts 3600 s. Taking another with 3000 s left
  // leaves 2, whose 2700 s is shorter, so the deadline moves closer. A longer interval never
  // pushes it back.
  const std::int64_t interval = MinutesToSeconds(IntervalMinutesForAvailable(_state.available));
  if (_state.nextReadyAtUnix > 0) {
    const std::int64_t remaining = std::max<std::int64_t>(_state.nextReadyAtUnix - nowUnix, 0);
    if (interval < remaining) {
      _state.nextReadyAtUnix = nowUnix + interval;
      if (debug) debug(fmt::format("[AdRegen] Shorten timer to {}s (was {}s)", interval, remaining));
    }
  } else {
    _state.nextReadyAtUnix = nowUnix + interval;
    if (debug) debug(fmt::format("[AdRegen] Start timer: +{}s", interval));
  }
  if (_state.available >= _settings.maxAds) _state.nextReadyAtUnix = 0;
  _needsSaving = true;
  return true;
}

void Regenerator::ChangeAvailable(int available) {
  _state.available = available;
  if (availableChanged) availableChanged(available);
}

const SaveState& Regenerator::Saved(std::int64_t nowUnix, double running) {
  _state.lastUtcWhenSaved = static_cast<double>(nowUnix);
  _state.lastRealtimeWhenSaved = static_cast<float>(running);
  _state.maxAdsAtSave = _settings.maxAds;
  // Later clock checks use this double, as the float stored in the state is coarser.
  _savedAt = running;
  // Cleared on the assumption that the caller stores the returned state.
  _needsSaving = false;
  return _state;
}

std::int64_t Regenerator::SecondsRemaining(std::int64_t nowUnix) const {
  return IsTimerRunning() ? std::max<std::int64_t>(_state.nextReadyAtUnix - nowUnix, 0) : 0;
}

int Regenerator::IntervalMinutesForAvailable(int available) const {
  // The constructor has matched the table's length to `maxAds`, so a clamped index is always
  // inside it.
  const int index = std::clamp(available, 0, _settings.maxAds - 1);
  return std::max(_settings.minutesByAvailable.at(index), 1);
}

std::int64_t Regenerator::MinutesToSeconds(int minutes) { return std::int64_t{std::max(minutes, 1)} * 60; }

void TestAllowance::Actualise(int storedCount, std::int64_t nowUnix) {
  adRemainingCount = std::clamp(storedCount, 0, kMaxAdCount);
  std::int64_t time = lastAdTime;
  while (adRemainingCount < kMaxAdCount) {
    // The steps add up from the last advert. With a time of 10000, a count of 0 and a clock at
    // 14000, 11800 and 13600 have passed, so the count is 2; the next is due at 16000, if the
    // maximum is above 2. The table covers a maximum of up to 5; beyond that, `at` would throw.
    time += kTestSteps.at(std::max(adRemainingCount - 1, 0));
    // An advert due exactly now already counts as regained.
    if (time > nowUnix) {
      nextRecoveryTime = time;
      return;
    }
    ++adRemainingCount;
  }
}

}  // namespace game::regen
