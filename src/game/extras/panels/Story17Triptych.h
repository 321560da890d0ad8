#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/extras/ExtrasPanel.h"
#include "game/extras/GlossaryData.h"
#include "game/extras/panels/TriptychRules.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Template;
class Text;
}  // namespace engine

namespace game {

class IAssetProvider;

/// On each card of the triptych: its picture, and whether it opens.
class CardInTriptychData : public engine::Component {
 public:
  static void Describe(engine::Schema<CardInTriptychData>& schema);

  void Init(const std::shared_ptr<engine::Sprite>& cardSprite, CardCondition cardCondition);

 protected:
  void OnDestroy() override;

 private:
  engine::Ref<engine::Image> _image;
};

/// Story 17's triptych: three sections, the gods, the gifts and the allies, each a page of picture cards that the story
/// opens through its variables. An open card shows its picture, its name and its description; the gifts also show how
/// much love there is and who the character is to the hero. The allies' data is also what the ally cards game picks
/// from.
class Story17Triptych : public ExtrasPanel {
 public:
  static constexpr const char* GODS = "God";
  static constexpr const char* GODS_NAME = "God_name";
  static constexpr const char* GIFTS = "Gift";
  static constexpr const char* GIFTS_NAME = "Gift_name";
  static constexpr const char* ALLIES = "Allies";
  static constexpr const char* ALLIES_NAME = "Allies_name";
  static constexpr const char* COUNT_LOVE = "_countlove";
  static constexpr const char* WHO_IS_CHARACTER_FOR_GG = "_whoIsCharacter";

  static void Describe(engine::Schema<Story17Triptych>& schema);

  void OpenTriptych() { OpenPanel(); }
  void CloseTriptych() { ClosePanel(); }
  void OpenCardsGodsofHellas(int indexSection) { OpenSection(GODS, 0, indexSection); }
  void OpenCardsGiftsofEros(int indexSection) { OpenSection(GIFTS, 1, indexSection); }
  void OpenCardsAllies(int indexSection) { OpenSection(ALLIES, 2, indexSection); }
  void OpenDescription(int index, const std::string& sectionName);
  void ClosePanelDescription();
  void ClosePanelCards();

  /// The shared shape of the cards: sections gods, gifts and allies.
  const std::vector<DataForGlossary>& Data() const { return _data; }

 protected:
  void Prepare() override { CheckNewDescriptions(); }
  void ShowFirstView() override;
  void HideViews() override;

 private:
  int ReadInt(const std::string& name) const;
  std::string ReadText(const std::string& name) const;
  void CheckNewDescriptions();
  void GetSpriteOnBtnInMenuTriptych();
  void LockSections();
  void RestoreSections();
  void ClearCardsObjects();
  void OpenSection(const std::string& word, int flag, int indexSection);
  engine::Routine HideShowPanels(engine::Ref<engine::Animator> hiding, engine::Ref<engine::Animator> showing);

  engine::Inject<IAssetProvider> _assetProvider;
  std::vector<int> CheckDescription = {0, 0, 0};
  std::vector<engine::Ref<engine::Node>> CardsObjects;
  std::vector<bool> CardsDisable;  ///< True for a card that opens.
  std::vector<DataForGlossary> _data;
  int _indexSectionNow = 0;
  engine::Ref<engine::Node> _canvasMenu;
  engine::Ref<engine::Animator> _panelMenu;
  engine::Ref<engine::Animator> _panelCards;
  engine::Ref<engine::Animator> _panelDescription;
  std::vector<engine::Ref<engine::Button>> _sectionButtons;  ///< Gods, gifts, allies.
  std::vector<engine::Ref<engine::Image>> _sectionPictures;
  std::vector<std::shared_ptr<engine::Sprite>> _spritesGodsofHellas;
  std::vector<std::shared_ptr<engine::Sprite>> _spritesGiftsofEros;
  std::vector<std::shared_ptr<engine::Sprite>> _spritesAllies;
  std::shared_ptr<engine::Template> _templateBtnCards;
  engine::Ref<engine::Node> _parentForBtnCards;
  engine::Ref<engine::Text> _textNameSectionPanelCards;
  engine::Ref<engine::Text> _textTitle;
  engine::Ref<engine::Text> _textDecription;  ///< Sic.
  engine::Ref<engine::Image> _imageCardDescription;
  engine::Ref<engine::Node> _counters;
  engine::Ref<engine::Text> _textCountLove;
  engine::Ref<engine::Text> _textWhoIsCharacter;
  engine::Controller _hidePanel;
  engine::Controller _showPanel;
  SectionLock _sectionLock;
  engine::Routine _pageSwitch;
};

}  // namespace game
