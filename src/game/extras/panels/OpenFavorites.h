#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "game/extras/panels/FavoritesRules.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class IAssetProvider;
class IL10nService;
class MyInk;
class PanelInk;

/// The gallery of a story's favourites: one at a time, with a picture, a name, how the heroine stands with them in
/// love and in friendship and, where the page has room, a description. It reopens on the favourite last looked at.
/// Every story that places it names its favourites with its own number. It lies over whatever opened it, and leaves
/// the taps, the darkening and the music alone.
class OpenFavorites : public engine::Component {
  using NodeRef = engine::Ref<engine::Node>;
  using TextRef = engine::Ref<engine::Text>;
  using ButtonRef = engine::Ref<engine::Button>;

 public:
  static void Describe(engine::Schema<OpenFavorites>& schema);

  void Open();
  void Left();
  void Right();
  void Close();

  /// Where the gallery stands: the favourite shown, or nothing on an empty card.
  std::optional<int> Shown() const { return _shown; }
  const std::vector<Favorite>& Favorites() const { return _favorites; }

 protected:
  void OnDisable() override;

 private:
  PanelInk Ink() const;
  /// Leaves the gallery closed and empty.
  void PutAway();
  /// Shows favourite `index`, or an empty card for nothing.
  void Show(std::optional<int> index);
  void ShowArrows();
  engine::Routine LoadSprite(std::string nameSprite);
  void TurnOffBtnsFavorites();
  void TurnOnBtnsFavorites();

  engine::Routine WaitShowFavorites();
  engine::Routine WaitStep(int step);
  engine::Routine WaitCloseImageInGG();

  engine::Inject<IAssetProvider> _assetProvider;
  engine::Inject<IL10nService> _l10nService;
  engine::Ref<game::MyInk> MyInk;
  TextRef _txtName;
  TextRef _txtLove;
  TextRef _txtFriendship;
  TextRef _txtDescription;
  /// Stands in the picture's place while nobody is shown.
  NodeRef _emptyGallery;
  /// Says that nobody is in the gallery yet.
  NodeRef _nobodyYet;
  float _sizeFont = 48;
  engine::Ref<engine::Image> _imageForSprite;
  ButtonRef _btnLeft;
  ButtonRef _btnRight;
  ButtonRef _btnClose;
  NodeRef _favoritesCanvas;
  NodeRef _panelFavorites;
  engine::Controller _hideCanvasGroupAnimator;
  engine::Controller _showCanvasGroupAnimator;

  /// `_name`, `_love`, `_friendship`, `_sprite` and `_description`, one favourite a row.
  std::vector<Favorite> _favorites;
  /// The favourite that the arrows step from; kept while the scene lasts.
  int _indexFavorite = 0;
  std::optional<int> _shown;
  bool _isOpen = false;
};

}  // namespace game
