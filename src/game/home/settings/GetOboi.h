#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace engine {
class Image;
class ScrollView;
}  // namespace engine

namespace game {

/// Draws the player's wallpaper ("oboi") behind a menu screen, and drives the screen's pull-up panel: the wallpaper
/// chooser in the settings, the story chooser elsewhere.
class GetOboi : public engine::Component {
 public:
  static void Describe(engine::Schema<GetOboi>& schema);

  /// Shows a wallpaper and stores it as the choice. Outside the settings that is always the stored one.
  engine::Routine GetSpriteOboi(int numOboi);
  engine::Routine OpenChooseOboiPanel();
  void ClosePanelChooseOboi();
  void ClosePanel();

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Routine LoadWallpaper(std::string address, int numOboi);

  engine::Ref<engine::Image> imagetGetOboi;
  engine::Color color;

  bool sceneSettings = false;
  std::vector<std::string> nameOboi;                ///< Addresses; "none" for the empty choice.
  std::vector<engine::Ref<engine::Node>> miniOboi;  ///< Thumbnails.
  engine::Ref<engine::Node> obvodkaMiniOboi;        ///< The frame around the chosen one.

  engine::Ref<engine::Node> PanelChooseOboi;
  engine::Ref<engine::ScrollView> PanelChooseOboiScrollRect;  ///< Its spring brings the list up.
  engine::Ref<engine::ScrollView> DownPanelChooseOboi;        ///< The sliding list.
  engine::Controller showPanel;
  engine::Controller hidePanel;
  float speed = 100;

  float vremennoeRaspolozheniePanelVertical = 0;  ///< Where the list's content rests.
  bool isPanelMiniOboi = false;                   ///< Open, and watched for a pull-down.
  bool waitHideVert = false;                      ///< Sliding out.
};

}  // namespace game
