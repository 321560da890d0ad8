#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class MyInk;
class ScreenshotFaceGg;

/// Story 24's page of favourites: a button for each character that the story has brought in, and one for the
/// heroine herself. Each opens a card with a picture, a name and a description. The page fills itself whenever it is
/// switched on; whatever opens it looks after the taps, the darkening and the music. The heroine goes by the name the
/// reader gave her, and shows the face kept when she was last dressed, where there is one.
class WardrobeStatsAndFavorites : public engine::Component {
  using NodeRef = engine::Ref<engine::Node>;
  using TextRef = engine::Ref<engine::Text>;
  using ImageRef = engine::Ref<engine::Image>;

 public:
  static void Describe(engine::Schema<WardrobeStatsAndFavorites>& schema);

  void OnClickFavorite(int num);
  void ClosePanelFavoriteDescription();
  /// The heroine's card.
  void OnClickPippa();
  void ClosePanelPippaDescription();
  void OnDisableButtons();
  void OnEnableButtons();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Fades the card in or out, with every button of the page off meanwhile.
  engine::Routine FadeCard(NodeRef card, bool show);
  void ShowHeroine();

  engine::Ref<game::MyInk> myInk;
  std::vector<NodeRef> btnFavorite;
  /// What each favourite's variables begin with.
  std::vector<std::string> nameFavoritePrefix;
  std::vector<ImageRef> imageFavorites;
  NodeRef PanelFavoriteDescription;
  engine::Controller _hidePanelAlphaAnimator;
  engine::Controller _showPanelAlphaAnimator;
  ImageRef imageChoosedFavorite;
  TextRef textChoosedFavorite;
  TextRef textNameChoosedFavorite;
  NodeRef PanelPippaDescription;
  ImageRef imagePippa;
  TextRef textPippa;
  TextRef textNamePippa;
  TextRef heroineName;
  ImageRef heroinePicture;
  engine::Ref<ScreenshotFaceGg> heroineFace;
  std::vector<engine::Ref<engine::Button>> allButtons;
};

}  // namespace game
