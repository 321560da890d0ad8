/*
 * Shows three sections of picture cards whose state comes from Ink variables. Before the menu
 * shows, each section's flag is read; it can unlock the section's button and picks its picture.
 * Opening a section locks the section buttons, zeroes its flag, builds a card per entry that the
 * rules return and fades from the menu to the cards; tapping an open card fades on to its
 * description. Closing goes back one page at a time and gives the buttons their earlier states.
 * The three fades share one routine handle, and the card nodes and their open states sit in two
 * parallel lists that must change together.
 */
#include "game/extras/panels/Story17Triptych.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/story/controller/MyInk.h"

namespace game {

REGISTER_COMPONENT(CardInTriptychData);
REGISTER_COMPONENT(Story17Triptych);

void CardInTriptychData::Describe(engine::Schema<CardInTriptychData>& schema) {
  schema.Field("image", &CardInTriptychData::_image);
}

// The image is not a required field, so a card without one is accepted and only its button is set.
// The button is looked up on the card's own node, and any condition other than ENABLE makes it
// dead.
void CardInTriptychData::Init(const std::shared_ptr<engine::Sprite>& cardSprite, CardCondition cardCondition) {
  if (_image) _image->sprite = cardSprite;
  if (const auto button = GetNode().Get<engine::Button>()) {
    button->SetInteractable(cardCondition == CardCondition::ENABLE);
  }
}

void CardInTriptychData::OnDestroy() {
  if (const auto button = GetNode().Get<engine::Button>()) button->onClick.Clear();
}

void Story17Triptych::Describe(engine::Schema<Story17Triptych>& schema) {
  using Self = Story17Triptych;
  schema.Extends<ExtrasPanel>();
  schema.Field("data", &Self::_data).Required();
  schema.Field("canvasMenu", &Self::_canvasMenu).Required();
  schema.Field("panelMenu", &Self::_panelMenu).Required();
  schema.Field("panelCards", &Self::_panelCards).Required();
  schema.Field("panelDescription", &Self::_panelDescription).Required();
  schema.Field("sectionButtons", &Self::_sectionButtons).Required();
  schema.Field("sectionPictures", &Self::_sectionPictures).Required();
  schema.Field("spritesGodsofHellas", &Self::_spritesGodsofHellas).Required();
  schema.Field("spritesGiftsofEros", &Self::_spritesGiftsofEros).Required();
  schema.Field("spritesAllies", &Self::_spritesAllies).Required();
  schema.Field("templateBtnCards", &Self::_templateBtnCards).Required();
  schema.Field("parentForBtnCards", &Self::_parentForBtnCards).Required();
  schema.Field("textNameSectionPanelCards", &Self::_textNameSectionPanelCards).Required();
  schema.Field("textTitle", &Self::_textTitle).Required();
  schema.Field("textDecription", &Self::_textDecription).Required();
  schema.Field("imageCardDescription", &Self::_imageCardDescription).Required();
  schema.Field("counters", &Self::_counters).Required();
  schema.Field("textCountLove", &Self::_textCountLove).Required();
  schema.Field("textWhoIsCharacter", &Self::_textWhoIsCharacter).Required();
  schema.Field("hidePanel", &Self::_hidePanel).Required();
  schema.Field("showPanel", &Self::_showPanel).Required();
  schema.Handler("OpenTriptych", &Self::OpenTriptych);
  schema.Handler("CloseTriptych", &Self::CloseTriptych);
  schema.Handler("OpenCardsGodsofHellas", &Self::OpenCardsGodsofHellas);
  schema.Handler("OpenCardsGiftsofEros", &Self::OpenCardsGiftsofEros);
  schema.Handler("OpenCardsAllies", &Self::OpenCardsAllies);
  schema.Handler("ClosePanelCards", &Self::ClosePanelCards);
  schema.Handler("ClosePanelDescription", &Self::ClosePanelDescription);
}

// A variable that the story lacks, or a flag that is no number, is the story's fault: it is logged and read as nothing,
// so that the triptych still opens and closes rather than leaving the reader under its darkening.
int Story17Triptych::ReadInt(const std::string& name) const {
  try {
    return Ink().Int(name);
  } catch (const std::exception& error) {
    engine::LogError("[Triptych] {}; read as 0", error.what());
    return 0;
  }
}

std::string Story17Triptych::ReadText(const std::string& name) const {
  try {
    return Ink().Text(name);
  } catch (const std::exception& error) {
    engine::LogError("[Triptych] {}; left empty", error.what());
    return {};
  }
}

// A flag other than 0 unlocks its section, but 0 does not lock it: the button then keeps the state
// it already had. The flags must be read before the pictures are chosen, since they serve as the
// index into each section's list.
void Story17Triptych::CheckNewDescriptions() {
  // The order gods, gifts, allies is shared by the buttons, the pictures, the sprite lists and the
  // flag numbers 0, 1 and 2 that the opening handlers pass, so a change here must be made in all
  // of them.
  const std::array words{GODS, GIFTS, ALLIES};
  for (int section = 0; section < SectionLock::kSections; ++section) {
    CheckDescription.at(section) = ReadInt(words[section]);
    if (CheckDescription[section] != 0) _sectionButtons.at(section)->SetInteractable(true);
  }
  _panelMenu->SetController(_showPanel);
  GetSpriteOnBtnInMenuTriptych();
}

void Story17Triptych::ShowFirstView() {
  _panelMenu->GetNode().SetActive(true);
  _panelCards->GetNode().SetActive(false);
  _panelDescription->GetNode().SetActive(false);
  _canvasMenu->SetActive(true);
}

void Story17Triptych::GetSpriteOnBtnInMenuTriptych() {
  const std::array lists{&_spritesGodsofHellas, &_spritesGiftsofEros, &_spritesAllies};
  for (int section = 0; section < SectionLock::kSections; ++section) {
    const auto& sprites = *lists[section];
    const int flag = CheckDescription.at(section);
    // With three pictures the flags 0 to 2 are good; 3 or -1 is logged and the section keeps the
    // picture it had. The signed size keeps the comparison right for negative flags.
    if (flag < 0 || flag >= std::ssize(sprites)) {
      engine::LogError("[Triptych] Section {} has no picture for its flag {}", section, flag);
      continue;
    }
    _sectionPictures.at(section)->sprite = sprites[flag];
  }
}

// The section buttons go dead while a section is open, and get back exactly the states they had: inverting them would
// leave a locked section tappable during the page's fade.
void Story17Triptych::LockSections() {
  std::array<bool, SectionLock::kSections> states{};
  for (int section = 0; section < SectionLock::kSections; ++section) {
    states[section] = _sectionButtons.at(section)->IsInteractable();
  }
  // All three states are collected before any button changes, so the lock remembers the set as it
  // stood.
  const auto locked = _sectionLock.Lock(states);
  for (int section = 0; section < SectionLock::kSections; ++section)
    _sectionButtons[section]->SetInteractable(locked[section]);
}

void Story17Triptych::RestoreSections() {
  std::array<bool, SectionLock::kSections> states{};
  for (int section = 0; section < SectionLock::kSections; ++section) {
    states[section] = _sectionButtons.at(section)->IsInteractable();
  }
  const auto restored = _sectionLock.Unlock(states);
  for (int section = 0; section < SectionLock::kSections; ++section) {
    _sectionButtons[section]->SetInteractable(restored[section]);
  }
}

// `flag` picks the entry of CheckDescription, while `indexSection`, which comes from the handler's
// caller, picks the data. The two must name the same section, and an index outside the data makes
// `at` throw.
void Story17Triptych::OpenSection(const std::string& word, int flag, int indexSection) {
  _textNameSectionPanelCards->SetText(ReadText(word + "_name"));
  LockSections();
  // Zeroed only in this copy, so that the menu shows the section's picture 0 on the way back; the
  // next CheckNewDescriptions reads the story's value again.
  CheckDescription.at(flag) = 0;
  _indexSectionNow = indexSection;
  // Cards of a section opened before must go first, or the new ones would be added after them in
  // both lists.
  ClearCardsObjects();
  _panelCards->GetNode().SetActive(true);

  const DataForGlossary& data = _data.at(_indexSectionNow);
  std::vector<int> values;
  for (int index = 0; index < std::ssize(data.ImageSections); ++index) {
    // One variable is read per picture: for the word "God" and three pictures these are God_0,
    // God_1 and God_2. A missing one counts as 0.
    values.push_back(ReadInt(fmt::format("{}_{}", word, index)));
  }
  for (const TriptychCard& card : CardsFor(values)) {
    const engine::Ref<engine::Node> node = _assetProvider->Instantiate(_templateBtnCards, _parentForBtnCards);
    const bool opens = card.condition == CardCondition::ENABLE;
    if (const auto button = node->Get<engine::Button>(); button && opens) {
      // The listener outlives this call, so it holds its own copies of the index and the word. A
      // card that does not open gets no listener at all.
      button->onClick.Add(*this, [this, index = card.index, word] { OpenDescription(index, word); });
    }
    if (const auto cardData = node->Get<CardInTriptychData>()) cardData->Init(data.Picture(card.index), card.condition);
    // Both lists grow together, so a card's place in one is its place in the other. That place
    // need not equal card.index, which numbers the picture and the story's variables.
    CardsObjects.push_back(node);
    CardsDisable.push_back(opens);
  }
  _pageSwitch.Stop();
  _pageSwitch = HideShowPanels(_panelMenu, _panelCards);
}

void Story17Triptych::OpenDescription(int index, const std::string& sectionName) {
  // The cards go dead while the description is open, so that a tap during the fade cannot open a
  // second one. ClosePanelDescription gives them back their states.
  for (const auto& card : CardsObjects) {
    if (const auto button = card->Get<engine::Button>()) button->SetInteractable(false);
  }
  _panelDescription->GetNode().SetActive(true);
  const DataForGlossary& data = _data.at(_indexSectionNow);
  _textTitle->SetText(data.Name(index, Language()));
  _imageCardDescription->sprite = data.Picture(index);
  // For the section "Gift" and index 3 this reads Gift_3_description.
  _textDecription->SetText(ReadText(fmt::format("{}_{}_description", sectionName, index)));
  // The test uses the index that the handler was given, so the gifts must be opened with the value
  // of GIFTS for their counters to show.
  const bool isGifts = _indexSectionNow == static_cast<int>(SectionTriptychCondition::GIFTS);
  _counters->SetActive(isGifts);
  if (isGifts) {
    _textCountLove->SetText(ReadText(fmt::format("{}_{}{}", sectionName, index, COUNT_LOVE)));
    _textWhoIsCharacter->SetText(ReadText(fmt::format("{}{}{}", sectionName, index, WHO_IS_CHARACTER_FOR_GG)));
  }
  _pageSwitch.Stop();
  _pageSwitch = HideShowPanels(_panelCards, _panelDescription);
}

void Story17Triptych::ClosePanelDescription() {
  // Despite its name, CardsDisable holds true for a card that opens, so its value goes straight to
  // the button.
  for (int card = 0; card < std::ssize(CardsObjects); ++card) {
    if (const auto button = CardsObjects[card]->Get<engine::Button>()) button->SetInteractable(CardsDisable.at(card));
  }
  _pageSwitch.Stop();
  _pageSwitch = HideShowPanels(_panelDescription, _panelCards);
}

// The cards are destroyed at once, before the fade ends. The menu pictures are chosen anew because
// opening the section zeroed its flag.
void Story17Triptych::ClosePanelCards() {
  ClearCardsObjects();
  GetSpriteOnBtnInMenuTriptych();
  _pageSwitch.Stop();
  _pageSwitch = HideShowPanels(_panelCards, _panelMenu);
  RestoreSections();
}

void Story17Triptych::ClearCardsObjects() {
  for (const auto& card : CardsObjects) {
    // A reference may already be empty if its node went away by other means.
    if (card) card->Destroy();
  }
  CardsObjects.clear();
  CardsDisable.clear();
}

// Both panels are active during the wait, and the shown one has no controller until the hidden one
// is switched off, so its entrance starts only then. The references are taken by value because the
// routine goes on after its caller has returned.
engine::Routine Story17Triptych::HideShowPanels(engine::Ref<engine::Animator> hiding,
                                                engine::Ref<engine::Animator> showing) {
  hiding->SetController(_hidePanel);
  showing->SetController(nullptr);
  showing->GetNode().SetActive(true);
  // The length is asked for after the hiding controller is set, so that it is that animation's
  // length and not the earlier one's.
  co_await engine::Wait(engine::Seconds(hiding->StateLength()));
  hiding->GetNode().SetActive(false);
  showing->SetController(_showPanel);
}

void Story17Triptych::HideViews() {
  _canvasMenu->SetActive(false);
  ClearCardsObjects();
  // The panel can be left from inside a section, without ClosePanelCards, and the section buttons
  // would then stay locked.
  RestoreSections();
}

}  // namespace game
