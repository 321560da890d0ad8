#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
struct Touch;
}

namespace game {

class ScriptForDownBar;

/// Takes a leftward swipe from the right edge, or the back key, as "back": it closes the scene's panel if that is
/// open, and otherwise leaves the gallery or the achievements.
class SwipeDetector : public engine::Component {
 public:
  static void Describe(engine::Schema<SwipeDetector>& schema);

  engine::Ref<ScriptForDownBar> DownBar;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Follow(const engine::Touch& touch);
  void GoBack() const;

  float _minSwipeDistance = 100;  ///< In pixels, like the next.
  float _edgeThreshold = 100;
  std::string _sceneName;  ///< The scene to go back to.
  engine::Ref<engine::Node> _shopPanel;
  std::string _katSceneName;  ///< The cut-scene gallery.
  std::string _achievementSceneName;

  engine::Vec2 _fingerDownPosition{0};
  bool _isSwiping = false;
};

}  // namespace game
