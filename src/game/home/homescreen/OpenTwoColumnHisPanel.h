#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class ScrollView;
}  // namespace engine

namespace game {

/// A two-column panel of the stories to continue, all stories or the completed ones. Pulling it down puts it away.
class OpenTwoColumnHisPanel : public engine::Component {
 public:
  static void Describe(engine::Schema<OpenTwoColumnHisPanel>& schema);

  void OpenPanelContinue() { Open(continueValue); }
  void OpenPanelAll() { Open(std::vector<int>(allPanels.size(), 1)); }
  void OpenPanelEnded() { Open(endedValue); }
  void DisableAllPanel();
  void DisableAnimator();

 protected:
  void OnStart() override { DisableAllPanel(); }
  void OnFrame() override;

 private:
  void Open(const std::vector<int>& flags);
  void SetSlidingAway(bool isSliding);

  std::vector<engine::Ref<engine::Node>> allPanels;
  // For each entry, 1 to show it.
  std::vector<int> continueValue;
  std::vector<int> endedValue;

  engine::Ref<engine::Animator> openPanelAnim;
  bool endAnimation = false;  ///< Set by the animation's last key.
  engine::Ref<engine::Node> MainPanel;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Vec3 hidePosition{0};
  float speed = 0;
  bool downMainPanel = false;  ///< It is sliding away.
};

}  // namespace game
