#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "game/home/profile/ProfilePictures.h"

namespace engine {
class Button;
class GraphicGroup;
class ScrollView;
class Text;
class TextInput;
}  // namespace engine

namespace game {

class IGameApiClient;
class ProgressService;

/// The profile screen: who the player is and how far they have read, and a sheet for choosing and buying pictures.
class ShowHideCanvasprofilAvatar : public engine::Component {
 public:
  static void Describe(engine::Schema<ShowHideCanvasprofilAvatar>& schema);

  void GetAvatar(int numAvatarSprite) const { _avatars.Choose(numAvatarSprite); }
  void GetCover(int numCoverSprite) const { _covers.Choose(numCoverSprite); }
  void UpPanel();
  void ClosePanel();
  void SetPlayerName() const;
  void CopyID() const;
  void OpenScene(std::string nameScene) const;

  // Buying: ShowHideCanvasprofilAvatar.Buying.cpp

  /// `productID` is "price-index-avatar" or "price-index-cover".
  void OpenBuyingDialog(std::string productID);
  void BuyForEmeralds();
  void ClosePanelContentBuy() const;

  // The account panels write to these.
  engine::Ref<engine::Text> txtID;
  engine::Ref<engine::Node> btnEnter;
  engine::Ref<engine::Node> btnExit;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  struct Product {
    int price;
    int index;
    bool isAvatar;
  };

  void ShowFinishedCounts() const;
  void ShowSignInButtons() const;
  void GlideDown();
  void FadeBackdrop(float step);
  engine::Routine HideBarsLater();

  engine::Task<> loadAvatarsCovers();
  void MergeServerLists(const std::string& avatars, const std::string& covers);
  engine::Routine AwaitPayment(Product paidFor);
  // These grant a picture and save the list.
  void buyAvatars(int num);
  void buyCovers(int num);
  engine::Task<> SaveAvatars();
  engine::Task<> SaveCovers();

  engine::Inject<IGameApiClient> _apiClient;
  engine::Inject<ProgressService> _progressService;

  ProfilePictures _avatars;
  ProfilePictures _covers;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::TextInput> inputName;
  engine::Ref<engine::Text> textEndChapter;
  engine::Ref<engine::Text> textEndBook;
  engine::Controller showPanel;
  engine::Controller hidePanel;

  // The sheet.
  engine::Ref<engine::Node> MainPanel;
  engine::Ref<engine::ScrollView> canvasShowProfilAvatar;                   ///< Lets the sheet be dragged.
  engine::Ref<engine::ScrollView> canvasShowProfilAvatarPanelChooseAvatar;  ///< The list on it.
  engine::Ref<engine::Animator> animatorPanelBGUP;                          ///< Raises it.
  engine::Ref<engine::GraphicGroup> canvasGroupPanelBGUP;                   ///< Its backdrop.
  engine::Vec2 hidePosition{0};
  float speed = 1;
  bool isBtnUpPanel = false;   ///< The backdrop is fading in.
  bool downMainPanel = false;  ///< The sheet is gliding away.

  // Buying.
  engine::Ref<engine::Node> panelContentBuy;
  engine::Ref<engine::Button> btnEmeralds;
  engine::Ref<engine::Text> _priceLabel;
  std::optional<Product> _offered;
  /// Charged on the device, but not yet confirmed by the server.
  std::optional<Product> _unconfirmed;
  bool _knowsServerLists = false;
};

}  // namespace game
