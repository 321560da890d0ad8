/*
 * Shows one family tree at a time, lets the reader switch between trees and opens a character's
 * card. Each tree has one "-"-joined Ink list: element 0 is the tree's flag, kept in
 * `AllSectionsAvailables`, and the rest are character states, kept in `TreesCounts`. Prepare fills
 * both before anything is written. Choosing a tree fades the old page out, marks the new one seen,
 * writes to Ink and then fills the page from what Ink holds. FinishReading writes the place and
 * all the lists back.
 */
#include "game/extras/panels/Story16FamilyTree.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/extras/EnlargedView.h"
#include "game/extras/panels/FamilyTreeRules.h"

namespace game {
namespace {

constexpr std::string_view kPanel = "Family tree";

// An index with no picture gives null, which SetPicture takes as leaving the button's present
// picture alone.
std::shared_ptr<engine::Sprite> PictureFor(const AllSprites& sprites, int index) {
  if (index < 0 || index >= static_cast<int>(sprites.Sprites.size())) return nullptr;
  return sprites.Sprites[index];
}

/// On the button's child named Icon.
void SetPicture(const engine::Ref<engine::Button>& button, std::shared_ptr<engine::Sprite> picture) {
  if (!picture) return;
  // A button without this child, or whose child has no image, is passed over silently.
  if (const auto icon = button->GetNode().FindDescendant("Icon")) {
    if (const auto image = icon->Get<engine::Image>()) image->sprite = std::move(picture);
  }
}

void SetLabel(const engine::Ref<engine::Button>& button, const std::string& text) {
  if (const auto label = button->GetNode().FindDescendant("Label")) {
    if (const auto words = label->Get<engine::Text>()) words->SetText(text);
  }
}

}  // namespace

REGISTER_COMPONENT(Story16FamilyTree);

void AllSprites::Describe(engine::Schema<AllSprites>& schema) { schema.Field("Sprites", &AllSprites::Sprites); }

void FamilyTreePage::Describe(engine::Schema<FamilyTreePage>& schema) {
  schema.Field("Page", &FamilyTreePage::Page).Required();
  schema.Field("Title", &FamilyTreePage::Title).Required();
  schema.Field("Buttons", &FamilyTreePage::Buttons).Required();
  schema.Field("ImageButtons", &FamilyTreePage::ImageButtons);
  schema.Field("Lines", &FamilyTreePage::Lines);
  schema.Field("ChooseButton", &FamilyTreePage::ChooseButton).Required();
  schema.Field("ChooseButtonSprites", &FamilyTreePage::ChooseButtonSprites);
}

void Story16FamilyTree::Describe(engine::Schema<Story16FamilyTree>& schema) {
  using Self = Story16FamilyTree;
  schema.Extends<ExtrasPanel>();
  schema.Field("trees", &Self::_trees).Required();
  schema.Field("data", &Self::_data).Required();
  schema.Field("canvasFamilyTree", &Self::_canvasFamilyTree).Required();
  schema.Field("canvasDescriptionCharacter", &Self::_canvasDescriptionCharacter).Required();
  schema.Field("hideCharacterPanelAnimator", &Self::_hideCharacterPanelAnimator).Required();
  schema.Field("showCharacterPanelAnimator", &Self::_showCharacterPanelAnimator).Required();
  schema.Handler("OpenFamilyTree", &Self::OpenFamilyTree);
  schema.Handler("OpenDescriptionCharacter", &Self::OpenDescriptionCharacter);
  schema.Handler("CloseDescriptionCharacter", &Self::CloseDescriptionCharacter);
  schema.Handler("Exit", &Self::ClosePanel);
}

// Read from Ink on each call, so a change sent by SendDataToInk is seen by the next reader.
std::string Story16FamilyTree::FamilyOf(int treeId) const {
  return Ink().TextOrEmpty(Numbered(VARIABLE_IN_INK_FOR_CHARACTERS, treeId), kPanel);
}

// ---- Opening and leaving

void Story16FamilyTree::Prepare() {
  // What the script lacks or garbles is logged and read as nothing, so that the tree still opens and closes.
  _lastOpeningCharacter = Ink().IntOr(LAST_OPENINIG_SECTION, 0, kPanel);
  // Checked here because the number is used below as a plain index into `_trees`.
  if (_lastOpeningCharacter < 0 || _lastOpeningCharacter >= static_cast<int>(_trees.size())) {
    engine::LogError(R"("{}" holds {}, which is no tree; the first is shown)", LAST_OPENINIG_SECTION,
                     _lastOpeningCharacter);
    _lastOpeningCharacter = 0;
  }
  // Has to come first: it gives both tables an entry for each tree, and the calls below index into
  // them.
  GetAllCount();
  GetDataFamilyFromInk(_lastOpeningCharacter);
  GetSpritesOnFamiliesButtons(_lastOpeningCharacter);
  GetDataLinesFromInk(_lastOpeningCharacter);
  GetSpritesOnSectionsButtonsOnStart();
  ShowTree(_lastOpeningCharacter);
  const FamilyTreePage& tree = _trees[_lastOpeningCharacter];
  // The first tree stands fully visible at once, whatever fade last ran on its page; only later
  // choices are animated.
  if (const auto group = tree.Page->Get<engine::GraphicGroup>()) group->alpha = 1;
  tree.Page->Get<engine::Animator>()->SetController(nullptr);
}

void Story16FamilyTree::ShowTree(int treeId) {
  // The former page goes before the new one comes on, so only one of them is active. When the same
  // tree is chosen again, it is switched straight back on.
  if (_whatFamilyTreeOpen) _whatFamilyTreeOpen->SetActive(false);
  const FamilyTreePage& tree = _trees[treeId];
  tree.Page->SetActive(true);
  _whatFamilyTreeOpen = tree.Page;
  // A tree without glossary data still shows its page, with its texts as they are.
  if (static_cast<size_t>(treeId) >= _data.size()) return;
  const DataForGlossary& data = _data[treeId];
  // Entry 0 is the family itself, so its name serves both as the title and as the label of button
  // 0.
  if (data.HasEntry(0)) tree.Title->SetText(data.Name(0, Language()));
  for (size_t button = 0; button < tree.Buttons.size(); ++button) {
    if (data.HasEntry(static_cast<int>(button)))
      SetLabel(tree.Buttons[button], data.Name(static_cast<int>(button), Language()));
  }
  // The family itself keeps its first picture whatever its list says.
  if (!tree.Buttons.empty() && !tree.ImageButtons.empty())
    SetPicture(tree.Buttons[0], PictureFor(tree.ImageButtons[0], 0));
}

void Story16FamilyTree::ShowFirstView() { _canvasFamilyTree->SetActive(true); }

void Story16FamilyTree::FinishReading() {
  // The tree last chosen, which Prepare reads back to open on.
  if (Ink().Exists(LAST_OPENINIG_SECTION)) Ink().Set(LAST_OPENINIG_SECTION, _lastOpeningCharacter);
  // Nothing more can be chosen while the panel closes.
  SwitchInteractableAllButtons(false);
  SendDataToInk();
}

void Story16FamilyTree::HideViews() {
  // FinishReading switched the buttons off; they are made ready here for the next opening.
  SwitchInteractableAllButtons(true);
  // Flags are read again from Ink, so each tree's button returns to the picture and the lock that
  // its flag calls for.
  GetSpritesOnSectionsButtonsOnStart();
  _canvasDescriptionCharacter->GetNode().SetActive(false);
  _canvasFamilyTree->SetActive(false);
}

// ---- Between Ink and the buttons

void Story16FamilyTree::GetAllCount() {
  TreesCounts.clear();
  for (int tree = 0; tree < static_cast<int>(_trees.size()); ++tree) {
    // Sized by the page, not by the script: "1-0" on a page with four buttons becomes "1", "0",
    // "2", "2".
    TreesCounts.push_back(CharacterStates(FamilyOf(tree), static_cast<int>(_trees[tree].Buttons.size())));
  }
  // Only a placeholder until GetSpritesOnSectionsButtonsOnStart reads the real flags; a
  // SendDataToInk in between would write every tree back as locked.
  AllSectionsAvailables.assign(_trees.size(), kLockedTree);
}

void Story16FamilyTree::GetDataFamilyFromInk(int treeId) {
  // Refreshes one tree's entry, which GetAllCount must have made; without it `at` throws.
  TreesCounts.at(treeId) = CharacterStates(FamilyOf(treeId), static_cast<int>(_trees.at(treeId).Buttons.size()));
}

void Story16FamilyTree::GetSpritesOnFamiliesButtons(int treeId) {
  const FamilyTreePage& tree = _trees.at(treeId);
  // Button 0 is the family itself, which is always there.
  for (size_t button = 1; button < tree.Buttons.size(); ++button) {
    // The state is also the index into the button's pictures: "1" shows picture 1, while "2", or
    // text that is no number, hides the button.
    const int state = StateNumber(TreesCounts[treeId][button]);
    tree.Buttons[button]->GetNode().SetActive(state != kHiddenCharacter);
    if (state != kHiddenCharacter && button < tree.ImageButtons.size()) {
      SetPicture(tree.Buttons[button], PictureFor(tree.ImageButtons[button], state));
    }
  }
}

void Story16FamilyTree::GetDataLinesFromInk(int treeId) {
  const FamilyTreePage& tree = _trees.at(treeId);
  const std::vector<bool> shown = LinesShown(Ink().TextOrEmpty(Numbered(VARIABLE_IN_INK_FOR_LINES, treeId), kPanel));
  // Stops at the shorter list, as the script may name more lines than the page has.
  for (size_t line = 0; line < shown.size() && line < tree.Lines.size(); ++line)
    tree.Lines[line]->SetActive(shown[line]);
}

void Story16FamilyTree::GetSpritesOnSectionsButtonsOnStart() {
  for (int tree = 0; tree < static_cast<int>(_trees.size()); ++tree) {
    // One flag decides both the lock and the look: 0 disables the button and asks for picture 0, 1
    // enables it and asks for picture 1.
    const int flag = TreeFlag(FamilyOf(tree));
    AllSectionsAvailables[tree] = flag;
    _trees[tree].ChooseButton->SetInteractable(flag != kLockedTree);
    SetPicture(_trees[tree].ChooseButton, PictureFor(_trees[tree].ChooseButtonSprites, flag));
  }
}

void Story16FamilyTree::SendDataToInk() {
  for (int tree = 0; tree < static_cast<int>(_trees.size()); ++tree) {
    std::vector<std::string>& states = TreesCounts.at(tree);
    const std::string variable = Numbered(VARIABLE_IN_INK_FOR_CHARACTERS, tree);
    // A page without buttons has no element 0 to hold the flag, and an undeclared variable is not
    // written.
    if (states.empty() || !Ink().Exists(variable)) continue;
    // `TreesCounts` still holds the flag as it was read, so the present one replaces it before
    // joining: "0", "0", "2" with the tree now seen goes back as "1-0-2".
    states[0] = std::to_string(AllSectionsAvailables[tree]);
    Ink().Set(variable, engine::Join(states, "-"));
  }
}

// Switches the character buttons and the trees' buttons together. Before the flags have been read
// the table is empty, and no tree counts as locked.
void Story16FamilyTree::SwitchInteractableAllButtons(bool isActive) {
  for (int tree = 0; tree < static_cast<int>(_trees.size()); ++tree) {
    for (const auto& button : _trees[tree].Buttons) button->SetInteractable(isActive);
    // A locked tree stays locked: choosing it would unlock it behind the story's back.
    const bool locked =
        tree < static_cast<int>(AllSectionsAvailables.size()) && AllSectionsAvailables[tree] == kLockedTree;
    _trees[tree].ChooseButton->SetInteractable(isActive && !locked);
  }
}

// ---- Choosing a tree

void Story16FamilyTree::OpenFamilyTree(int treeId) {
  if (treeId < 0 || treeId >= static_cast<int>(_trees.size())) return;
  // The disabled button already prevents this choice, but the handler keeps the rule for itself,
  // since going on would mark the tree seen.
  if (AllSectionsAvailables.at(treeId) == kLockedTree) return;
  // Set before the fade, so that closing part-way through keeps the tree just chosen.
  _lastOpeningCharacter = treeId;
  // Off until the new page has faded in, so that a second choice cannot start during the first.
  SwitchInteractableAllButtons(false);
  WaitGetDataFamilyFromInk(treeId);
}

engine::Routine Story16FamilyTree::WaitGetDataFamilyFromInk(int treeId) {
  if (_whatFamilyTreeOpen)
    co_await _whatFamilyTreeOpen->Get<engine::Animator>()->PlayAndWait(_hideCharacterPanelAnimator);
  // The flag must be set and sent before the calls below, which read Ink again; otherwise the old
  // flag would come back over it.
  AllSectionsAvailables[treeId] = kSeenTree;
  SendDataToInk();
  GetDataFamilyFromInk(treeId);
  GetSpritesOnFamiliesButtons(treeId);
  GetDataLinesFromInk(treeId);
  GetSpritesOnSectionsButtonsOnStart();

  // Called after the old page has faded out and the new one is filled, so the reader sees no
  // half-changed tree.
  ShowTree(treeId);
  const FamilyTreePage& tree = _trees[treeId];
  // Has to follow GetSpritesOnSectionsButtonsOnStart, which gives this button the picture of its
  // flag and would undo the chosen look.
  SetPicture(tree.ChooseButton, PictureFor(tree.ChooseButtonSprites, kChosenLook));
  co_await tree.Page->Get<engine::Animator>()->PlayAndWait(_showCharacterPanelAnimator);
  // Trees that are still locked stay disabled through this call.
  SwitchInteractableAllButtons(true);
}

// ---- A character's card

void Story16FamilyTree::OpenDescriptionCharacter(int characterId) {
  // The card comes from the tree last chosen, whose glossary data may be absent.
  if (static_cast<size_t>(_lastOpeningCharacter) >= _data.size()) return;
  const DataForGlossary& data = _data[_lastOpeningCharacter];
  // The character's number is the entry's number in the data; one without an entry is logged and
  // opens no card.
  if (!data.HasEntry(characterId)) {
    engine::LogError("Family tree {} has no card for character {}", _lastOpeningCharacter, characterId);
    return;
  }
  _canvasDescriptionCharacter->Show(data.Picture(characterId), data.Name(characterId, Language()),
                                    data.Description(characterId, Language()));
}

void Story16FamilyTree::CloseDescriptionCharacter() { _canvasDescriptionCharacter->Hide(); }

}  // namespace game
