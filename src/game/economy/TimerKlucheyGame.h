#pragma once

#include "game/economy/KeyRefillTimer.h"

namespace engine {
class Text;
}

namespace game {

class MyInk;

/// "Key timer": the story scene's plate with the time to the next key. Unlike the menus, it credits only one key
/// however long ago that was due.
class TimerKlucheyGame : public KeyRefillTimer {
 public:
  static void Describe(engine::Schema<TimerKlucheyGame>& schema);

 protected:
  void OnEnable() override { GetRealTime(); }

 private:
  engine::Routine GetRealTime();

  int HeldKeys() const override;
  void ShowTimeLeft(const std::string& text) override;
  void OnKeysFull() override;
  engine::Routine addKeys() override;

  engine::Ref<MyInk> inkScript;
  engine::Ref<engine::Node> plashkaKeys;  ///< The plate.
  engine::Ref<engine::Text> TextTimeKeys;
};

}  // namespace game
