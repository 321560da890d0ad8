#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/games/cards/CardHand.h"

namespace engine {
class Button;
class Sprite;
class Template;
class Text;
}  // namespace engine

namespace game {

class IAssetProvider;
class NewScrollSwipe;

/// A choice of story 23: the cards that the story offers turn in a carousel over the location, and the one taken is
/// not offered again. Which variables a card set uses is the template's, so one component serves every set.
///
/// It reports no "GameResult": the chosen card's variable goes to "0", and its name into `_whatChoose`.
class story23MiniGames1 : public MiniGame {  // NOLINT(readability-identifier-naming): scenes name it so.
 public:
  static constexpr engine::Seconds kShowLocation{0.2};
  static constexpr engine::Seconds kOpenCarousel{0.2};

  static void Describe(engine::Schema<story23MiniGames1>& schema);

  /// Takes the card in the middle.
  void Choose();

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  using Picture = engine::Task<std::shared_ptr<engine::Sprite>>;

  void GetData();
  /// Lays card `index` into the carousel and starts loading its picture.
  Picture CreateCards(int index);
  engine::Routine ShowLocation();
  /// Opens the carousel once every picture has come, or failed.
  engine::Routine WhaitOpenScrollSwipe(std::vector<Picture> pictures);

  engine::Inject<IAssetProvider> _assetProvider;
  std::shared_ptr<engine::Template> Template;  ///< One card, with a `MainPhoneBtnGuid`.
  engine::Ref<NewScrollSwipe> _newScrollSwipe;
  std::string VariableFromInk;  ///< Card i is offered while this followed by i is not "0".
  std::string _spriteName;      ///< Card i's picture is at this address followed by i.
  std::string _name;            ///< Card i's name is the text of this variable followed by i.
  /// Card i's description is this text followed by i. The carousel keeps it, and no template shows it.
  std::string _description;
  std::string _whatChoose;  ///< Receives the chosen card's variable.
  engine::Ref<engine::Text> _txtName;
  engine::Ref<engine::Text> _txtDescription;
  engine::Ref<engine::Button> _btnChoose;

  CardHand _hand;
  // By place in the carousel.
  std::vector<std::string> _listNames;
  std::vector<std::string> _listVariables;
  std::vector<std::string> _listDescription;
  int indexNow = 0;
  bool _isLoading = false;  ///< The carousel is open.
  bool _isRegistered = false;
};

}  // namespace game
