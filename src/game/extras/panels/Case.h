#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/extras/ExtrasPanel.h"
#include "game/extras/panels/CaseRules.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class EnlargedView;
class IAssetProvider;

/// A tab of the case file, with its pictures: at rest, and while its page is shown.
struct CaseTab {
  static void Describe(engine::Schema<CaseTab>& schema);

  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Picture;
  std::shared_ptr<engine::Sprite> Standard;
  std::shared_ptr<engine::Sprite> Chosen;
};

/// The case file: a folder whose first tab opens the hero's dossier, in sections that the story unlocks one by one,
/// each with a title, a description and one or two photos, and whose other tabs open the pages of her favourites.
/// Its texts come from the script and its pictures from the story's folder of them; it reopens on the page and the
/// section where the reader left it. Story 22 keeps its case in it, and story 23 its magic book.
class Case : public ExtrasPanel {
 public:
  static constexpr int PHOTO_ONE = 0;
  static constexpr int PHOTO_TWO = 1;

  static void Describe(engine::Schema<Case>& schema);

  void OpenCase() { OpenPanel(); }
  /// Tab 0.
  void OpenGGPage();
  /// Tab `number` + 1.
  void OpenFavoriteDescription(int number);
  void LeftGGPage();
  void RightGGPage();
  /// `PHOTO_ONE` or `PHOTO_TWO` for the hero's photos, any other number for the favourite's picture.
  void ShowImageInGG(int number);
  void CloseImageInGG();
  void ExitOnCover();
  void Exit() { ClosePanel(); }

  const CaseFileState& State() const { return _state; }

 protected:
  void Prepare() override;
  void ShowFirstView() override;
  void FinishReading() override;
  void HideViews() override;

 private:
  void BlockBtn();
  void UnblockBtn();
  void SpritesOnBtn();
  void ShowArrows();
  void TurnSection(int step);
  engine::Ref<engine::Animator> PageShown() const;

  engine::Routine ShowGGPage(engine::Ref<engine::Animator> animator);
  engine::Routine ShowFavorite(int number, engine::Ref<engine::Animator> animator);
  engine::Routine HideCase(engine::Ref<engine::Animator> animator);
  void ShowFolder();
  engine::Routine LoadSpriteGG(int photo, std::string address);
  engine::Routine LoadSpriteFavorite(std::string address);

  engine::Inject<IAssetProvider> _assetProvider;

  // ---- The views
  engine::Ref<engine::Node> StoryCase;         ///< The whole panel, on while it is open.
  engine::Ref<engine::Animator> _panelBgCase;  ///< The opened folder behind the pages.
  engine::Ref<engine::Animator> _panelGG;      ///< The hero's page.
  engine::Ref<engine::Node> _btnLeftGGSection;
  engine::Ref<engine::Node> _btnRightGGSection;
  engine::Ref<engine::Text> _descriptionGG;
  engine::Ref<engine::Text> _nameGGSection;            ///< May be left out: sections then have no titles.
  std::vector<engine::Ref<engine::Image>> _spritesGG;  ///< Photo 1 and photo 2.
  engine::Ref<EnlargedView> _canvasForMaxImageGG;      ///< A photo at full size.
  engine::Ref<engine::Animator> _panelFavorites;       ///< A favourite's page.
  engine::Ref<engine::Text> _descriptionFavorites;
  engine::Ref<engine::Text> _favoriteName;
  engine::Ref<engine::Text> _loveFavorite;
  engine::Ref<engine::Text> _friendFavorite;
  engine::Ref<engine::Image> _spriteFavorites;
  std::vector<CaseTab> _btnPages;                  ///< 0 the hero's page, k + 1 favourite k.
  std::shared_ptr<engine::Sprite> _unknowSprites;  ///< A locked tab.
  engine::Ref<engine::Button> _btnClosePages;
  engine::Ref<engine::Button> _btnExit;
  engine::Controller _hideCanvasGroupAnimator;
  engine::Controller _showCanvasGroupAnimator;
  engine::Controller _hidePanelAlphaAnimator;
  engine::Controller _showPanelAlphaAnimator;

  // ---- What the story gives
  /// Entry k names the variable of favourite k's love, resp. friendship.
  std::vector<std::string> _variableLove;
  std::vector<std::string> _variableFriend;
  /// The folder of the story's pictures, which are named as `CasePhotoAddress` and `CaseFavoriteAddress` say.
  std::string _pictures;
  /// Entry k, where it is not empty, is the address of favourite k's picture in place of the name in `_pictures`, so
  /// that a story can show a picture it has already, such as a portrait of its cast.
  std::vector<std::string> _favoritePictures;

  // ---- Where it stands
  CaseFileState _state;
  bool IsGGPage = false;    ///< The hero's page is shown, or was shown last.
  bool IsFromCover = true;  ///< No page is open, so the next one comes without one going first.
  std::array<std::string, 2> _photosWanted;
  std::string _favoriteWanted;
  engine::Routine _pageChange;
};

}  // namespace game
