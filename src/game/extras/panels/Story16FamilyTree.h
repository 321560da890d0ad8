#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/extras/ExtrasPanel.h"
#include "game/extras/GlossaryData.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class EnlargedView;

/// A list of pictures, one per state or flag.
struct AllSprites {
  static void Describe(engine::Schema<AllSprites>& schema);
  std::vector<std::shared_ptr<engine::Sprite>> Sprites;
};

/// One tree of the family tree: its page, its character buttons with their pictures by state, its connecting lines
/// and the button that chooses it, with its pictures by flag (3 is the look of the tree just chosen).
struct FamilyTreePage {
  static void Describe(engine::Schema<FamilyTreePage>& schema);

  engine::Ref<engine::Node> Page;
  engine::Ref<engine::Text> Title;
  std::vector<engine::Ref<engine::Button>> Buttons;
  std::vector<AllSprites> ImageButtons;
  std::vector<engine::Ref<engine::Node>> Lines;
  engine::Ref<engine::Button> ChooseButton;
  AllSprites ChooseButtonSprites;
};

/// Story 16's family tree: a page per tree, chosen by a row of tree buttons, with characters joined by lines as the
/// story reveals them. A character's card shows their picture and description. The tree shown last is reopened.
class Story16FamilyTree : public ExtrasPanel {
 public:
  static constexpr const char* VARIABLE_IN_INK_FOR_CHARACTERS = "Family";
  static constexpr const char* VARIABLE_IN_INK_FOR_LINES = "Line";
  static constexpr const char* LAST_OPENINIG_SECTION = "LastOpeningCharacter";
  static constexpr int kChosenLook = 3;

  static void Describe(engine::Schema<Story16FamilyTree>& schema);

  void OpenFamilyTree(int treeId);
  void OpenDescriptionCharacter(int characterId);
  void CloseDescriptionCharacter();

 protected:
  void Prepare() override;
  void ShowFirstView() override;
  void FinishReading() override;
  void HideViews() override;

 private:
  void GetAllCount();
  void GetDataFamilyFromInk(int treeId);
  void GetSpritesOnFamiliesButtons(int treeId);
  void GetDataLinesFromInk(int treeId);
  void GetSpritesOnSectionsButtonsOnStart();
  void SwitchInteractableAllButtons(bool isActive);
  void SendDataToInk();
  void ShowTree(int treeId);
  engine::Routine WaitGetDataFamilyFromInk(int treeId);
  std::string FamilyOf(int treeId) const;

  std::vector<FamilyTreePage> _trees;
  std::vector<DataForGlossary> _data;
  engine::Ref<engine::Node> _canvasFamilyTree;
  engine::Ref<EnlargedView> _canvasDescriptionCharacter;
  engine::Controller _hideCharacterPanelAnimator;
  engine::Controller _showCharacterPanelAnimator;

  std::vector<std::vector<std::string>> TreesCounts;  ///< Each tree's character states, as they go back to Ink.
  std::vector<int> AllSectionsAvailables;             ///< The trees' flags.
  int _lastOpeningCharacter = 0;                      ///< Despite its name, the tree shown.
  engine::Ref<engine::Node> _whatFamilyTreeOpen;
};

}  // namespace game
