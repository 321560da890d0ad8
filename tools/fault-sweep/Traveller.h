#pragma once

#include "Player.h"

namespace playtest {

/// Plays towards a goal as a patient person would, whatever windows come in between.
class Traveller {
 public:
  explicit Traveller(Player& player) : _player(player) {}

  /// Until `hasArrived`, taps the first of `controls` that can be tapped, or else on through a story. A window that
  /// reports trouble comes before them all. Throws when nothing leads on. `controls` is written as in a script.
  void Reach(const std::string& goal, const std::function<bool()>& hasArrived, const std::string& controls);

  /// Called at every look at the screen, with whether it reports trouble.
  std::function<void(bool showsTrouble)> onLook = [](bool) {};

 private:
  void Act(const std::vector<Word>& controls);

  Player& _player;
};

/// The controls that lead from the first start into story 1.
inline constexpr const char* kWayIntoStory = "PlayAsGuest DailyReward/Claim AllRow/Story1 Start";

/// Whether something is on the screen; written as in a script.
bool Shows(const std::string& word);

}  // namespace playtest
