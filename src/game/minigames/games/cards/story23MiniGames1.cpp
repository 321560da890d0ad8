/*
 * Deals the offered cards into a carousel and records the one chosen in the story's variables.
 * OnEnable starts two timed paths: one blurs the view and shows the location, the other creates
 * the cards and waits for their pictures. `_isLoading` is the gate between setup and play, so
 * OnFrame and Choose do nothing until the carousel has opened. Both then read lists that share one
 * index, the place in the carousel.
 */
#include "game/minigames/games/cards/story23MiniGames1.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/extras/PanelInk.h"
#include "game/story/controller/MyInk.h"
#include "game/ui/widgets/NewScrollSwipe.h"

namespace game {
namespace {
constexpr const char* kNotOffered = "0";
}  // namespace

REGISTER_COMPONENT(story23MiniGames1);

void story23MiniGames1::Describe(engine::Schema<story23MiniGames1>& schema) {
  using Self = story23MiniGames1;
  schema.Field("Template", &Self::Template).Required();
  schema.Field("newScrollSwipe", &Self::_newScrollSwipe).Required();
  schema.Field("VariableFromInk", &Self::VariableFromInk).Required();
  schema.Field("spriteName", &Self::_spriteName).Required();
  schema.Field("name", &Self::_name).Required();
  schema.Field("description", &Self::_description);
  schema.Field("whatChoose", &Self::_whatChoose).Required();
  schema.Field("txtName", &Self::_txtName).Required();
  schema.Field("txtDescription", &Self::_txtDescription);
  schema.Field("btnChoose", &Self::_btnChoose).Required();
  schema.Handler("Choose", &Self::Choose);
}

void story23MiniGames1::OnEnable() {
  // Enabling the component again must not register twice or deal a second set of cards.
  if (std::exchange(_isRegistered, true)) return;
  Register(GetNode());
  _btnChoose->SetInteractable(false);
  ShowLocation();
  GetData();
}

engine::Routine story23MiniGames1::ShowLocation() {
  co_await engine::Wait(kShowLocation);
  _myInk->SetBlurredView(true);
  _myInk->location->SetActive(true);
}

void story23MiniGames1::GetData() {
  _hand = CardHand::Deal(PanelInk(*_myInk->story).Scan(VariableFromInk, 0));
  std::vector<Picture> pictures;
  // The pictures are requested for the whole hand before the first is awaited, so their loading
  // can overlap.
  for (const int card : _hand.cards) pictures.push_back(CreateCards(card));
  WhaitOpenScrollSwipe(std::move(pictures));
}

story23MiniGames1::Picture story23MiniGames1::CreateCards(int index) {
  // Each call must add one entry to every list, because the later lookups go by place and not by
  // card number. With a hand of 0, 2 and 5, place 1 is card 2 in all of them.
  NewScrollSwipe& carousel = *_newScrollSwipe;
  carousel._descriptions.push_back(Numbered(_description, index));
  carousel.objects.push_back(engine::Instantiate(Template, carousel.ParentForContent));
  _listNames.push_back(Numbered(_name, index));
  // The name is read anew each frame; a missing one is told once, and the card goes without.
  if (!PanelInk(*_myInk->story).Exists(_listNames.back()))
    engine::LogError("The story names no card {}", _listNames.back());
  _listVariables.push_back(Numbered(VariableFromInk, index));
  _listDescription.push_back(Numbered(_description, index));
  return _assetProvider->Load<engine::Sprite>(Numbered(_spriteName, index));
}

engine::Routine story23MiniGames1::WhaitOpenScrollSwipe(std::vector<Picture> pictures) {
  // Each picture goes to its own card, in the order of the cards; one that comes after the game has gone is dropped.
  for (size_t place = 0; place < pictures.size(); ++place) {
    const std::shared_ptr<engine::Sprite> picture = co_await pictures[place];
    const auto& image = _newScrollSwipe->objects.at(place)->Get<MainPhoneBtnGuid>()->ForSpriteLoaded;
    // A picture that failed to load leaves the card as the template made it, and the carousel
    // still opens.
    if (picture && image) image->sprite = picture;
  }
  co_await engine::Wait(kOpenCarousel);
  // With an empty hand `_isLoading` stays false, so OnFrame and Choose do not index the empty
  // lists.
  if (_hand.IsEmpty()) {
    engine::LogInfo("No card of {} is offered", VariableFromInk);
    EndOnceWithoutResult();
    co_return;
  }
  _newScrollSwipe->_whatElementFirst = 0;
  _newScrollSwipe->OpenNewScrollSwipe();
  _isLoading = true;
  _btnChoose->SetInteractable(true);
}

void story23MiniGames1::OnFrame() {
  if (!_isLoading) return;
  // With three cards an index of 3 becomes 2 and -1 becomes 0. The upper bound is at least 0 here,
  // since an empty hand does not get this far.
  indexNow = std::clamp(_newScrollSwipe->indexNow, 0, static_cast<int>(_listNames.size()) - 1);
  const PanelInk ink(*_myInk->story);
  const std::string& name = _listNames.at(indexNow);
  _txtName->SetText(ink.Exists(name) ? ink.Text(name) : "");
  if (_txtDescription) _txtDescription->SetText(_listDescription.at(indexNow));
}

void story23MiniGames1::Choose() {
  if (!_isLoading || !TakesInput()) return;
  _btnChoose->SetInteractable(false);
  const PanelInk ink(*_myInk->story);
  // `indexNow` is the clamped value from OnFrame, so the card taken is the one whose name was last
  // shown.
  const std::string& chosen = _listVariables.at(indexNow);
  ink.Set(chosen, kNotOffered);
  ink.Set(_whatChoose, chosen);
  EndOnceWithoutResult();
}

void story23MiniGames1::OnDestroy() {
  // When the whole scene goes, the controller goes with it, and there is no camera left to give back.
  if (!_myInk || !_myInk->IsRunning()) return;
  // Takes back the blur that ShowLocation put on.
  _myInk->SetBlurredView(false);
}

}  // namespace game
