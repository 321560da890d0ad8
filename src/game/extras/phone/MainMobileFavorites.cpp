/*
 * Builds a page of buttons from the story's variables and opens a card for the one that is tapped.
 * ShowList makes a button for each available entry and files its name under the entry's number;
 * ShowDesription then uses that number to find the name, value, description and avatar. The two
 * kinds of page share all of this and differ only in their CardListRules, their avatar prefix and
 * the variables they read. OnDisable empties the page, so each filling starts from nothing.
 */
#include "game/extras/phone/MainMobileFavorites.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/extras/PanelInk.h"
#include "game/extras/phone/PhoneAvatar.h"
#include "game/extras/phone/PhoneRecords.h"
#include "game/extras/phone/PhoneSlide.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
/// The heart of the text's pictures, before the relationship on a card.
constexpr std::string_view kCardValueMark = "<sprite=4> ";
constexpr float kScrolledToTop = 1;

// With a relationship of -3 the favourites show 0, while the list with descriptions shows -3.
constexpr CardListRules kFavourites{
    .negativeShownAsZero = true, .absentValueIsEmpty = false, .scrollsCardToTop = false};
constexpr CardListRules kListWithDescription{
    .negativeShownAsZero = false, .absentValueIsEmpty = true, .scrollsCardToTop = true};
}  // namespace

// PhoneCardList is not registered itself: its constructor is protected and needs the rules that a
// derived page passes in.
REGISTER_COMPONENT(MainPhoneBtnFavorite);
REGISTER_COMPONENT(MainPhoneBtnListWithDescription);
REGISTER_COMPONENT(MainMobileFavorites);
REGISTER_COMPONENT(MainMobileListWithDescription);

void MainPhoneBtnFavorite::Describe(engine::Schema<MainPhoneBtnFavorite>& schema) {
  schema.Field("Name", &MainPhoneBtnFavorite::Name).Required();
  schema.Field("FavoriteLove", &MainPhoneBtnFavorite::FavoriteLove).Required();
  schema.Field("AvatarImage", &MainPhoneBtnFavorite::AvatarImage).Required();
}

void MainPhoneBtnListWithDescription::Describe(engine::Schema<MainPhoneBtnListWithDescription>& schema) {
  schema.Extends<MainPhoneBtnFavorite>();
  schema.Field("spriteName", &MainPhoneBtnListWithDescription::Sprite_Name);
}

// With the default prefix, the label "Bond", the value "5" and the index "2", the line reads "Bond
// 5" and the avatar asked for is "Story19FavoriteAvatar2".
void MainPhoneBtnFavorite::Data(const std::string& name, const std::string& label, const std::string& favoriteLove,
                                const std::string& indexSprite) {
  Name->SetText(name);
  FavoriteLove->SetText(label.empty() ? std::string() : label + " " + favoriteLove);
  ShowAvatar(AvatarImage, Sprite_Name + indexSprite);
}

// The names of the story variables are not fields here. They have defaults in the base class, and
// only MainMobileListWithDescription lets the scene replace them.
void PhoneCardList::Describe(engine::Schema<PhoneCardList>& schema) {
  using Self = PhoneCardList;
  schema.Field("myInk", &Self::_myInk);
  schema.Field("templateFavorite", &Self::_templateFavorite).Required();
  schema.Field("parentForFavorite", &Self::_parentForFavorite).Required();
  schema.Field("panelDescription", &Self::_panelDescription).Required();
  schema.Field("textName", &Self::_textName).Required();
  schema.Field("textLove", &Self::_textLove).Required();
  schema.Field("textDescription", &Self::_textDescription).Required();
  schema.Field("imageAvatar", &Self::_imageAvatar).Required();
  schema.Field("scrollRectDescription", &Self::_scrollRectDescription);
  schema.Field("emptyList", &Self::_emptyList);
  schema.Field("hidePanelAnimator", &Self::_hidePanelAnimator).Required();
  schema.Field("showPanelAnimator", &Self::_showPanelAnimator).Required();
  schema.Handler("ShowDesription", &Self::ShowDesription);
  schema.Handler("CloseDescription", &Self::CloseDescription);
}

MainMobileFavorites::MainMobileFavorites() : PhoneCardList(kFavourites) {}

void MainMobileFavorites::Describe(engine::Schema<MainMobileFavorites>& schema) {
  schema.Extends<PhoneCardList>();
  // This prefix serves the avatar on the card. The buttons take theirs from the Sprite_Name of the
  // button component on the template, so changing one does not change the other.
  schema.Field("Sprite_Name", &MainMobileFavorites::_spriteName);
}

MainMobileListWithDescription::MainMobileListWithDescription() : PhoneCardList(kListWithDescription) {
  // Drops the favourites' prefix that the base class supplies, since this page requires the scene
  // to give its own.
  _spriteName.clear();
}

// A variable name that the scene leaves out keeps the base default, so the list then reads the
// favourites' variable. An empty languageKey means no label, and with no label neither the button
// nor the card shows a value.
void MainMobileListWithDescription::Describe(engine::Schema<MainMobileListWithDescription>& schema) {
  using Self = MainMobileListWithDescription;
  schema.Extends<PhoneCardList>();
  schema.Field("names", &Self::_names);
  schema.Field("available", &Self::_available);
  schema.Field("love", &Self::_love);
  schema.Field("description", &Self::_description);
  schema.Field("spriteName", &Self::_spriteName).Required();
  schema.Field("languageKey", &Self::_languageKey);
}

MyInk& PhoneCardList::Story() {
  if (!_myInk) _myInk = MyInk::Find();
  return *_myInk;
}

void PhoneCardList::ShowList() {
  const PanelInk ink(*Story().story);
  const std::string names = ink.Text(_names);
  // Decided before the early return, so the notice is set even when there are no names at all.
  if (_emptyList) _emptyList->SetActive(AvailableEntries(names, ink.Text(_available)).empty());
  if (names.empty()) return;
  // Flags are separated by dashes: "1-0-1" gives 1, 0, 1, and a piece that is not a number counts
  // as 0. The loop appends, so the page has to go off, which clears the vector, between two calls
  // of ShowList.
  const std::vector<std::string> flags = ink.Pieces(_available, "-");
  for (int index = 0; index < std::ssize(flags); ++index) {
    AvailableFavorites.push_back(ParseNumber(flags[index]).value_or(0));
  }
  const std::string label = Label();
  for (const ListedEntry& entry : AvailableEntries(names, ink.Text(_available))) {
    // A name's position must equal its entry number, because ShowDesription looks it up by that
    // number. With entries 0 and 2 available the list grows to 1 and then to 3, leaving an empty
    // name at 1. Taking the larger size keeps a lower number from cutting off names already
    // stored.
    NameList.resize(std::max<size_t>(NameList.size(), entry.index + 1));
    NameList[entry.index] = entry.name;
    const auto button = engine::Instantiate(_templateFavorite, _parentForFavorite);
    // The handler keeps its own copy of the number, as the entry is gone by the time the button is
    // tapped.
    const int id = entry.index;
    button->GetInTree<engine::Button>()->onClick.Add(*this, [this, id] { ShowDesription(id); });
    button->Get<MainPhoneBtnFavorite>()->Data(entry.name, label, ValueOf(id), std::to_string(id));
  }
}

std::string PhoneCardList::Label() const {
  return _languageKey.empty() ? std::string() : _l10nService->Message(_languageKey);
}

// Being const, this cannot do the lookup in Story(), so _myInk must already be set. ShowList sees
// to that before it makes a button.
std::string PhoneCardList::ValueOf(int id) const {
  const PanelInk ink(*_myInk->story);
  const std::string variable = Numbered(_love, id);
  if (_rules.absentValueIsEmpty && !ink.Exists(variable)) return {};
  const std::string value = ink.Text(variable);
  return _rules.negativeShownAsZero ? LoveShown(value) : value;
}

// The value and description are read from the story at each tap, not copied from the button. An id
// beyond the names filed by ShowList makes at() throw.
void PhoneCardList::ShowDesription(int id) {
  if (_isSliding) return;
  _panelDescription->SetActive(true);
  _textName->SetText(NameList.at(id));
  const std::string label = Label();
  _textLove->SetText(label.empty() ? std::string() : std::string(kCardValueMark) + label + " " + ValueOf(id));
  _textDescription->SetText(PanelInk(*Story().story).Text(Numbered(_description, id)));
  ShowAvatar(_imageAvatar, _spriteName + std::to_string(id));
  // One card panel serves all entries, so the place to which the previous description was scrolled
  // is reset.
  if (_rules.scrollsCardToTop && _scrollRectDescription) _scrollRectDescription->SetVerticalPosition(kScrolledToTop);
  ShowPanelDescription();
}

engine::Routine PhoneCardList::ShowPanelDescription() {
  _isSliding = true;
  co_await Slide(*_panelDescription->Get<engine::Animator>(), _showPanelAnimator, SPEED_SHOW_PHONE_SMS);
  _isSliding = false;
}

void PhoneCardList::CloseDescription() {
  if (_isSliding || !_panelDescription->IsActive()) return;
  HidePanelDescription();
}

engine::Routine PhoneCardList::HidePanelDescription() {
  _isSliding = true;
  co_await Slide(*_panelDescription->Get<engine::Animator>(), _hidePanelAnimator, SPEED_HIDE_PHONE_SMS);
  _panelDescription->SetActive(false);
  _isSliding = false;
}

// The flag is lowered as well, because the page may go off in the middle of a slide. Left raised,
// it would make ShowDesription and CloseDescription return at once the next time.
void PhoneCardList::OnDisable() {
  AvailableFavorites.clear();
  NameList.clear();
  _parentForFavorite->DestroyChildren();
  _panelDescription->SetActive(false);
  _isSliding = false;
}

}  // namespace game
