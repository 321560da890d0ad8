#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace game {

/// The panels of a menu scene that start-up checks and server calls show and hide.
class NewAllObjectInMainMenu : public engine::Component {
 public:
  static void Describe(engine::Schema<NewAllObjectInMainMenu>& schema);

  /// Covers the screen while something is being waited for.
  void ShowDimming();
  /// Lets the dimming fade after a moment.
  void startHideCanvasLekoeZatemnenie();
  void HideDimmingAtOnce();

  void ShowNetworkError(std::function<void()> retry);
  /// The network-error panel's retry button.
  engine::Routine PovtoritOshibkaSeti();
  engine::Routine closePanelNehvataetResources();

  engine::Ref<engine::Node> CanvasLegkoeZatemnenie;  ///< The light dimming.
  engine::Ref<engine::Animator> animCanvasLegkoeZatemnenie;
  engine::Ref<engine::Node> PanelOshibkaSetiOnStartMainMenu;  ///< Network error.
  engine::Ref<engine::Node> PanelTechnicalWork;               ///< Maintenance.
  engine::Ref<engine::Node> PanelYouEnterFaceBook;            ///< Signed in through a social account.
  engine::Ref<engine::Node> CanvasEnterInAccount;
  engine::Ref<engine::Node> PanelVhod;  ///< Entry: sign in, or play as a guest.
  engine::Ref<engine::Node> PanelAccountBlock;
  engine::Ref<engine::Node> PanelObnulenie;           ///< Offers to start afresh.
  engine::Ref<engine::Node> PanelNehvataetResources;  ///< Not enough currency.
  engine::Controller showPanel;
  engine::Controller hidePanel;
  /// What the retry button runs.
  std::function<void()> lastmethods;

 protected:
  void OnCreate() override;

 private:
  engine::Routine FadeDimming();
  void AnimateDimming(const engine::Controller& controller) const;

  engine::Routine _fade;
  engine::Routine _retry;
};

}  // namespace game
