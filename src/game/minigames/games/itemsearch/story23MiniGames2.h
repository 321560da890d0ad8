#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/games/itemsearch/ItemSearch.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

/// Story 23's search: the player taps an item, puts it in the bag or back, and looks on until the story's number of
/// finds is in. The bag is the story's: each item's Ink variable, named in "WhatItemsName", holds "1" once taken, and
/// an item taken before is not there to find.
class story23MiniGames2 : public MiniGame {  // NOLINT(readability-identifier-naming): scenes name it so.
 public:
  static constexpr std::string_view ITEMS = "WhatItemsName";
  static constexpr engine::Seconds kAfterTap{0.5};
  static constexpr engine::Seconds kBeforeClosing{0.5};

  static void Describe(engine::Schema<story23MiniGames2>& schema);

  void ChooseItem(int index);
  void AddToInventar();
  void Continue();
  void FindElse();
  void Close();

 protected:
  void OnStart() override;

 private:
  /// Reads the story's bag, and hides what is in it already.
  void LayOut();
  void TernOffBtns() const;
  void TernOnBtns() const;
  /// Puts item `index` into the story's bag.
  void TakeItem(int index);
  /// Shows the item's picture and name on the panel that asks whether it goes into the bag.
  void ShowFoundPicture(int index) const;
  void EndGame() { EndOnce(Result); }

  engine::Routine WaitAfterTap();
  engine::Routine WaitClosePanelChoosed();
  engine::Routine WaitClosePanelChoosedWhenContinue();
  engine::Routine WaitHidePanelFindElse();
  /// Shows a panel, and lets its buttons be used once it is in.
  engine::Routine ShowPanel(engine::Ref<engine::Animator> panel, std::vector<engine::Ref<engine::Button>> buttons);
  engine::Routine HidePanel(engine::Ref<engine::Animator> panel);

  engine::Ref<engine::Node> ParentThisMiniGame;
  int Result = 0;  ///< What "GameResult" gets; play does not change it.
  int _whatItemChoose = 0;
  std::vector<std::string> ItemVariables;
  std::vector<engine::Ref<engine::Button>> _items;
  std::vector<engine::Ref<engine::Node>> _itemsLight;
  engine::Ref<engine::Animator> _panelChoosed;
  engine::Ref<engine::Image> _foundPicture;  ///< On that panel: the item's picture, since the panel hides it.
  engine::Ref<engine::Text> _foundName;      ///< And its name, from `_itemNames`: string keys, one for each item.
  std::vector<std::string> _itemNames;
  engine::Ref<engine::Button> _buttonAddToInventar;
  engine::Ref<engine::Button> _btnContinues;
  engine::Ref<engine::Animator> _panelFindElse;
  engine::Ref<engine::Button> _btnFindElse;
  engine::Ref<engine::Button> _btnClose;
  engine::Controller _hideCanvasGroupAnimator;
  engine::Controller _showCanvasGroupAnimator;
  engine::Ref<engine::AudioSource> _audioSource;
  Clip _audioClipTrue;

  ItemSearch _search;
};

}  // namespace game
