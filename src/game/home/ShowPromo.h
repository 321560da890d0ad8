#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class NewHomeSceneScript;

/// The pop-up that promotes one story, and the button that counts down the time the promo has left. Every copy of the
/// menu bar has one, but it acts only on the home screen.
class ShowPromo : public engine::Component {
 public:
  /// Followed by the promo's id, the preference that marks it as seen.
  static constexpr const char* PROMO = "CheckPromo";

  static void Describe(engine::Schema<ShowPromo>& schema);

  void StartPromo();
  /// "hours:minutes:seconds"; the hours may exceed 23.
  void StartTimerPromo(std::string timeString);
  /// The pop-up's main button: opens the story.
  void HidePromo() const;

 private:
  engine::Routine CountDown(std::string timeString);

  int numStory = 0;
  engine::Ref<engine::Node> _canvasPromo;
  engine::Controller _showPanels;
  engine::Ref<engine::Node> _btnOpenPromo;
  engine::Ref<engine::Text> _timerPromo;
  engine::Ref<NewHomeSceneScript> NewHome;
};

}  // namespace game
