#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/di/Container.h"
#include "game/extras/phone/MainMobile.h"

namespace engine {
class Image;
class ScrollView;
class Template;
class Text;
}  // namespace engine

namespace game {

class IL10nService;

/// A button of the favourites, or of a list like it: avatar, name, and the value after its label.
class MainPhoneBtnFavorite : public engine::Component {
 public:
  static void Describe(engine::Schema<MainPhoneBtnFavorite>& schema);

  /// An empty `label` leaves the value out.
  void Data(const std::string& name, const std::string& label, const std::string& favoriteLove,
            const std::string& indexSprite);

  std::string Sprite_Name = "Story19FavoriteAvatar";

 protected:
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> FavoriteLove;
  engine::Ref<engine::Image> AvatarImage;
};

/// The same button on a list with descriptions, whose avatar prefix and label are the scene's to set.
class MainPhoneBtnListWithDescription : public MainPhoneBtnFavorite {
 public:
  static constexpr std::string_view SPRITE_NAME = "Story19FavoriteAvatar";
  static void Describe(engine::Schema<MainPhoneBtnListWithDescription>& schema);
};

/// Where the favourites page and a list with descriptions differ.
struct CardListRules {
  bool negativeShownAsZero;  ///< The favourites show a negative relationship as 0.
  bool absentValueIsEmpty;   ///< A list may leave an entry's value out.
  bool scrollsCardToTop;     ///< A list's card may have a long description.
};

/// A page of buttons, one for each entry that the script has made available, each opening a card with a larger avatar,
/// the value and a description. Names, flags, values and descriptions come from the story's variables.
class PhoneCardList : public PhonePage {
 public:
  static constexpr std::string_view FAVORITE_AVAILABLE = "1";
  static constexpr float SPEED_SHOW_PHONE_SMS = 0.3f;
  static constexpr float SPEED_HIDE_PHONE_SMS = 0.3f;

  static void Describe(engine::Schema<PhoneCardList>& schema);

  void Fill() override { ShowList(); }
  void ShowList();
  void ShowDesription(int id);
  void CloseDescription();

  std::vector<int> AvailableFavorites;
  std::vector<std::string> NameList;

 protected:
  explicit PhoneCardList(CardListRules rules) : _rules(rules) {}

  std::string _names = "AllFavoritesNames";
  std::string _available = "SwitchFavoritesNames";
  std::string _love = "FavoriteLove";
  std::string _description = "FavoriteDescription";
  std::string _spriteName = "Story19FavoriteAvatar";
  std::string _languageKey = "Story19Relationship";

 private:
  void OnDisable() override;
  std::string ValueOf(int id) const;
  std::string Label() const;
  engine::Routine ShowPanelDescription();
  engine::Routine HidePanelDescription();
  MyInk& Story();

  CardListRules _rules;
  engine::Inject<IL10nService> _l10nService;
  engine::Ref<game::MyInk> _myInk;
  std::shared_ptr<engine::Template> _templateFavorite;
  engine::Ref<engine::Node> _parentForFavorite;
  engine::Ref<engine::Node> _panelDescription;
  engine::Ref<engine::Text> _textName;
  engine::Ref<engine::Text> _textLove;
  engine::Ref<engine::Text> _textDescription;
  engine::Ref<engine::Image> _imageAvatar;
  engine::Ref<engine::ScrollView> _scrollRectDescription;
  engine::Ref<engine::Node> _emptyList;  ///< Shown while no entry is available.
  engine::Controller _hidePanelAnimator;
  engine::Controller _showPanelAnimator;
  bool _isSliding = false;
};

/// The phone's favourites: the characters whom the story has made available, with how they feel about the hero.
class MainMobileFavorites : public PhoneCardList {
 public:
  static constexpr std::string_view NAMES = "AllFavoritesNames";
  static constexpr std::string_view AVAILABLES = "SwitchFavoritesNames";
  static constexpr std::string_view LOVE = "FavoriteLove";
  static constexpr std::string_view DESCRIPTION = "FavoriteDescription";

  MainMobileFavorites();
  static void Describe(engine::Schema<MainMobileFavorites>& schema);
  void ShowFavorites() { ShowList(); }
};

/// A list like the favourites over variables that the scene names.
class MainMobileListWithDescription : public PhoneCardList {
 public:
  MainMobileListWithDescription();
  static void Describe(engine::Schema<MainMobileListWithDescription>& schema);
};

}  // namespace game
