#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "game/economy/ads/AdRegenRules.h"

namespace game {

/// An advert allowance on the device's clock that stands apart from the menus' one, with a stored state, a guard
/// against changes of the calendar and notifications for what a scene shows of it.
class AdRegenManagerV2 : public engine::Component {
 public:
  static void Describe(engine::Schema<AdRegenManagerV2>& schema);

  bool TryConsumeAd();
  std::chrono::seconds GetTimeRemaining() const;
  bool HasAd() const { return _regen.HasAd(); }
  int AvailableCount() const { return _regen.State().available; }
  bool IsTimerRunning() const { return _regen.IsTimerRunning(); }
  void RestartTickLoop();

  static std::int64_t NowUnix();
  int IntervalMinutesForAvailable(int available) const { return _regen.IntervalMinutesForAvailable(available); }
  static std::int64_t MinutesToSeconds(int minutes) { return regen::Regenerator::MinutesToSeconds(minutes); }

  engine::Signal<int> OnAvailableChanged;
  engine::Signal<std::chrono::seconds> OnNextTickETAChanged;
  engine::Signal<> OnFullyRestored;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;

 private:
  engine::Routine Tick();
  void SaveStateIfNeeded(bool force);
  void Resync();

  // Authored.
  int maxAds = 4;
  std::vector<int> minutesByAvailable{30, 45, 45, 60};
  std::string saveKey = regen::kDefaultSaveKey;
  bool saveImmediately = false;
  bool logDebug = false;

  regen::Regenerator _regen{{}};
  engine::Routine _tickRoutine;
};

/// The smallest advert allowance, for trying adverts out: "AdCount" left, the last one taken at "LastAdTime". Its
/// object shows while adverts are missing.
class TestAd : public engine::Component {
 public:
  static void Describe(engine::Schema<TestAd>& schema);

  void SaveAdTimerInfo();
  void ActualaizeAdTimer();

  int RemainingCount() const { return _allowance.adRemainingCount; }
  std::int64_t NextRecoveryTime() const { return _allowance.nextRecoveryTime; }

 private:
  regen::TestAllowance _allowance;
};

}  // namespace game
