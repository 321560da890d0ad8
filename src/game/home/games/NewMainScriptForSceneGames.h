#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/economy/ServerClock.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ScriptForShopBarFortuneWell;

/// The time from `now` to the next midnight: "05:44:30", and "1.00:00:00" at midnight itself.
std::string TimeToMidnightText(ServerTime now);

/// The games screen: the fortune wheel, the advert for emeralds, and the daily reward with the time to the next one.
class NewMainScriptForSceneGames : public engine::Component {
 public:
  static void Describe(engine::Schema<NewMainScriptForSceneGames>& schema);

  engine::Routine openFortuneWell();
  /// Shows the table of daily rewards.
  void openEveryDayNagrada();

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  engine::Routine LoadCanvasEverydayNagrada(std::string day);
  engine::Routine CountDownToMidnight();

  engine::Ref<engine::Text> textTimerToNextNagrada;
  engine::Ref<engine::Text> textDayNow;  ///< The login day.
  engine::Ref<engine::Button> btnOpenFortuneWhell;
  engine::Ref<engine::Button> btnShowReward;  ///< The advert.
  engine::Ref<engine::Text> _advertTimer;     ///< Stands in for the bar's, which this screen hides.
  engine::Ref<ScriptForShopBarFortuneWell> scriptForShopBarFortuneWell;
  engine::Routine _rewardPanelLoad;
};

}  // namespace game
