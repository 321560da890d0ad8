#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/games/allies/AllyChoice.h"
#include "game/ui/collection/iCollectionViewCell.h"

namespace engine {
class Button;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class IL10nService;
class Story17Triptych;
class SwipedCollection;

/// One ally's card on the ring: its picture and its name, which is also the name of its node, so that the game knows
/// which ally stands in front.
class CardData : public iCollectionViewCell {
 public:
  struct Item : CellData {
    std::shared_ptr<engine::Sprite> picture;
    std::string name;
  };

  static void Describe(engine::Schema<CardData>& schema);

  std::string NibName() const override { return "AllyCard"; }
  void SetData(CellItem data) override;
  void Init(const std::shared_ptr<engine::Sprite>& cardSprite, const std::string& cardName);

 private:
  engine::Ref<engine::SpriteRenderer> _picture;
  engine::Ref<engine::Text> _label;
};

/// Story 17's ally cards: the allies the hero has won so far stand as cards on a ring, and she picks one. The allies,
/// their pictures and names are the triptych's; the story names the winners in "AlliesToWin", and the picked ally's
/// variable becomes "3", win or lose, so that neither the triptych nor a later pick shows that ally again.
class Story17MiniGame1 : public MiniGame {
 public:
  static constexpr engine::Seconds WAIT_TO_CLOSE_GAME{1};
  static constexpr engine::Seconds WAIT_NEW_POSITION{0.1};
  static constexpr engine::Seconds kWaitShowLocation{0.2};
  /// How long the reader is told that nobody has come, before the story goes on.
  static constexpr engine::Seconds kReadingTime{2.5};
  static constexpr const char* ALLIES = "Allies";
  static constexpr const char* ALLIES_TO_WIN = "AlliesToWin";
  /// What a picked ally's variable becomes.
  static constexpr const char* kUsed = "3";

  static void Describe(engine::Schema<Story17MiniGame1>& schema);

  /// The choose button.
  void EndGame();

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void GetData();
  void PrepareCards();
  void StartWithManyCards();
  void StartWithOneCard();
  void InstantiateCard();
  engine::Routine ShowLocation();
  engine::Routine NewPosition();
  engine::Routine EndWithoutAllies();
  /// The name of the card in front: the last child of the ring.
  std::string CardInFront() const;

  engine::Inject<IL10nService> _l10nService;
  engine::Ref<game::Story17Triptych> Story17Triptych;
  std::vector<std::shared_ptr<engine::Sprite>> SpritesCards;
  std::vector<std::string> NameAllies;
  engine::Curve NewScaleCurve;
  bool _dataReceived = false;
  MiniGamesResult _result = MiniGamesResult::LOSE;
  int _cardCount = 0;
  engine::Ref<engine::Text> _textNameCard;
  engine::Ref<SwipedCollection> _circularScrollingList;
  engine::Ref<engine::Node> _parentForCards;
  engine::Ref<engine::Button> _chooseButton;
  /// The words on the name plate when nobody has come.
  std::string _nobodyKey;
  std::optional<AllyChoice> _choice;
};

}  // namespace game
