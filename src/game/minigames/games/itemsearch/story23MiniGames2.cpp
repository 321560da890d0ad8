/*
 * Runs a search in which a tapped item is lit, offered on a panel, and then written into the
 * story's variables or put back. Control goes from ChooseItem through WaitAfterTap to that panel,
 * whose buttons lead to AddToInventar or Continue, and after a find a second panel asks whether to
 * go on. Handlers lock the buttons and start a routine, which waits for the animations and unlocks
 * them. `_whatItemChoose` carries the tapped item across those waits, while `_search` decides when
 * the finds are in.
 */
#include "game/minigames/games/itemsearch/story23MiniGames2.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/extras/PanelInk.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
constexpr const char* kTaken = "1";
}  // namespace

REGISTER_COMPONENT(story23MiniGames2);

void story23MiniGames2::Describe(engine::Schema<story23MiniGames2>& schema) {
  using Self = story23MiniGames2;
  schema.Field("ParentThisMiniGame", &Self::ParentThisMiniGame).Required();
  schema.Field("Result", &Self::Result);
  schema.Field("items", &Self::_items).Required();
  schema.Field("itemsLight", &Self::_itemsLight).Required();
  schema.Field("panelChoosed", &Self::_panelChoosed).Required();
  schema.Field("foundPicture", &Self::_foundPicture);
  schema.Field("foundName", &Self::_foundName);
  schema.Field("itemNames", &Self::_itemNames).StringKey();
  schema.Field("buttonAddToInventar", &Self::_buttonAddToInventar).Required();
  schema.Field("btnContinues", &Self::_btnContinues).Required();
  schema.Field("panelFindElse", &Self::_panelFindElse).Required();
  schema.Field("btnFindElse", &Self::_btnFindElse).Required();
  schema.Field("btnClose", &Self::_btnClose).Required();
  schema.Field("hideCanvasGroupAnimator", &Self::_hideCanvasGroupAnimator).Required();
  schema.Field("showCanvasGroupAnimator", &Self::_showCanvasGroupAnimator).Required();
  schema.Field("audioSource", &Self::_audioSource);
  schema.Field("audioClipTrue", &Self::_audioClipTrue);
  schema.Handler("ChooseItem", &Self::ChooseItem);
  schema.Handler("AddToInventar", &Self::AddToInventar);
  schema.Handler("Continue", &Self::Continue);
  schema.Handler("FindElse", &Self::FindElse);
  schema.Handler("Close", &Self::Close);
}

void story23MiniGames2::OnStart() {
  Register(ParentThisMiniGame);
  bool isLaidOut = false;
  engine::Guarded(this, [&] {
    // Items and highlights are matched by index, so five items with four highlights fail here and
    // not at a tap on the fifth.
    if (_itemsLight.size() != _items.size()) throw std::invalid_argument("each item needs its highlight");
    LayOut();
    isLaidOut = true;
  });
  // A bag that cannot be read, or one that holds everything already, leaves nothing to search for.
  if (!isLaidOut || !_search.AnyLeft()) {
    engine::LogInfo("Nothing is left to find");
    TernOffBtns();
    EndGame();
  }
}

void story23MiniGames2::LayOut() {
  const PanelInk ink(*_myInk->story);
  _search.attempts = ink.Int(InkVar::kMiniGameAttempts);
  ItemVariables = ink.Pieces(ITEMS, "-");
  if (ItemVariables.size() > _items.size()) {
    engine::LogError("The story names {} items to find, and the scene holds {}", ItemVariables.size(), _items.size());
  }
  // Everything starts hidden, and only a named item that the story knows and has not marked as
  // taken is shown. With five items and three names, the second of them empty, only items 0 and 2
  // can appear.
  _search.present.assign(_items.size(), false);
  for (size_t index = 0; index < _items.size() && index < ItemVariables.size(); ++index) {
    const std::string& name = ItemVariables[index];
    // An empty name still uses up its index, so the names after it keep matching their items.
    if (name.empty()) continue;
    if (!ink.Exists(name)) {
      engine::LogError("The story has no item {}", name);
      continue;
    }
    _search.present[index] = ink.Text(name) != kTaken;
  }
  for (size_t index = 0; index < _items.size(); ++index) _items[index]->GetNode().SetActive(_search.present[index]);
}

void story23MiniGames2::TernOffBtns() const {
  for (const auto& item : _items) item->SetInteractable(false);
}

void story23MiniGames2::TernOnBtns() const {
  for (const auto& item : _items) item->SetInteractable(true);
}

void story23MiniGames2::ChooseItem(int index) {
  if (!TakesInput() || !_search.present.at(index)) return;
  _whatItemChoose = index;
  _itemsLight.at(index)->SetActive(true);
  ShowFoundPicture(index);
  // A second tap would overwrite `_whatItemChoose` while the routine started below still needs it.
  TernOffBtns();
  PlayUnlessMuted(_audioSource, _audioClipTrue);
  WaitAfterTap();
}

engine::Routine story23MiniGames2::WaitAfterTap() {
  co_await engine::Wait(kAfterTap);
  // With a single find the game ends right here, so the item goes into the story's bag and
  // `_search` need not count it.
  if (_search.TakesAtOnce()) {
    TakeItem(_whatItemChoose);
    EndGame();
    co_return;
  }
  ShowPanel(_panelChoosed, {_buttonAddToInventar, _btnContinues});
}

void story23MiniGames2::ShowFoundPicture(int index) const {
  // The list of names may be shorter than the list of items; an item beyond its end leaves the
  // text as it was.
  if (_foundName && index < static_cast<int>(_itemNames.size())) _foundName->SetKey(_itemNames.at(index));
  if (!_foundPicture) return;
  const engine::Ref<engine::Node> face = _items.at(index)->GetNode().FindDescendant("Face");
  const engine::Ref<engine::Image> picture = face ? face->Get<engine::Image>() : nullptr;
  if (picture) _foundPicture->sprite = picture->sprite;
}

void story23MiniGames2::TakeItem(int index) {
  // The index is in range because only an item with a name in `ItemVariables` can be present, and
  // so be chosen.
  PanelInk(*_myInk->story).Set(ItemVariables.at(index), kTaken);
  _items.at(index)->GetNode().SetActive(false);
  _itemsLight.at(index)->SetActive(false);
}

void story23MiniGames2::AddToInventar() {
  if (HasEnded()) return;
  // Locked before the wait, so that a second press cannot start another closing of the same panel.
  _buttonAddToInventar->SetInteractable(false);
  _btnContinues->SetInteractable(false);
  TakeItem(_whatItemChoose);
  WaitClosePanelChoosed();
}

engine::Routine story23MiniGames2::WaitClosePanelChoosed() {
  co_await engine::Wait(kBeforeClosing);
  co_await HidePanel(_panelChoosed);
  // The story has had the item since the button was pressed; only the count follows here. With
  // three finds allowed the third call gives true, and an earlier one does if it empties the
  // scene.
  if (_search.Take(_whatItemChoose)) {
    _buttonAddToInventar->SetInteractable(true);
    _btnContinues->SetInteractable(true);
    EndGame();
    co_return;
  }
  TernOnBtns();
  ShowPanel(_panelFindElse, {_btnFindElse, _btnClose});
}

void story23MiniGames2::Continue() {
  if (HasEnded()) return;
  _buttonAddToInventar->SetInteractable(false);
  _btnContinues->SetInteractable(false);
  WaitClosePanelChoosedWhenContinue();
}

engine::Routine story23MiniGames2::WaitClosePanelChoosedWhenContinue() {
  co_await engine::Wait(kBeforeClosing);
  co_await HidePanel(_panelChoosed);
  _buttonAddToInventar->SetInteractable(true);
  _btnContinues->SetInteractable(true);
  // The item was not taken: its light goes out, it stays present, and it can be tapped again
  // without a find being counted.
  _itemsLight.at(_whatItemChoose)->SetActive(false);
  TernOnBtns();
}

void story23MiniGames2::FindElse() {
  if (HasEnded()) return;
  _btnFindElse->SetInteractable(false);
  _btnClose->SetInteractable(false);
  WaitHidePanelFindElse();
}

engine::Routine story23MiniGames2::WaitHidePanelFindElse() {
  co_await HidePanel(_panelFindElse);
  _btnFindElse->SetInteractable(true);
  _btnClose->SetInteractable(true);
  TernOnBtns();
}

void story23MiniGames2::Close() {
  // Nothing unlocks these again, since the player's choice to stop ends the game even with items
  // left.
  _btnFindElse->SetInteractable(false);
  _btnClose->SetInteractable(false);
  TernOffBtns();
  EndGame();
}

// The parameters are taken by value because callers do not await this routine: a reference to the
// list they build in the call would dangle after the first suspension.
engine::Routine story23MiniGames2::ShowPanel(engine::Ref<engine::Animator> panel,
                                             std::vector<engine::Ref<engine::Button>> buttons) {
  // Off before the panel appears, so that a press during the opening animation cannot start the
  // closing one over it.
  for (const auto& button : buttons) button->SetInteractable(false);
  panel->GetNode().SetActive(true);
  co_await panel->PlayAndWait(_showCanvasGroupAnimator);
  for (const auto& button : buttons) button->SetInteractable(true);
}

engine::Routine story23MiniGames2::HidePanel(engine::Ref<engine::Animator> panel) {
  co_await panel->PlayAndWait(_hideCanvasGroupAnimator);
  // Only after the animation, which an earlier switch-off would cut short.
  panel->GetNode().SetActive(false);
}

}  // namespace game
