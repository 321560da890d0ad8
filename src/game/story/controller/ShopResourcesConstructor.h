#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "game/story/controller/ScenePart.h"

namespace game {

class NewBuyInShopResources;

/// Opens a copy of the menus' currency bar, with its emerald and key panels, over the story.
class ShopResourcesConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// Finds the bar to copy from, and keeps the daily reward out of its copies.
  void GetShopObject();
  /// Lets the menus' copies offer the daily reward again.
  void ExitToMainMenu() const;

  // The copy goes when its panel is closed. False when none was made.
  bool OpenEmeraldShopWithDestroyOnSwipe();
  bool OpenKeysShopWithDestroyOnSwipe();

  // The settings screen shows the bar itself, for as long as it is open.
  void OpenShopInSettings();
  void hideAnimation() const;
  void DestroyShop() const;

  bool IsOpen() const { return static_cast<bool>(_shop); }
  /// Brings back the story's own balances once its copy has closed.
  void ShowStoryWallets();

 private:
  bool OpenUntilSwiped();
  bool PlaceCopy();
  void InitHideGroupPanels(bool destroysCopy) const;
  void EnableDailyReward(bool enabled) const;
  void HideStoryWallets();

  engine::Controller HideShop;
  engine::Ref<NewBuyInShopResources> _shop;
  /// The story's balances stand where the copy's do, so they step aside while it is open: none shows through it.
  std::vector<engine::Ref<engine::GraphicGroup>> _hiddenWallets;
};

}  // namespace game
