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
  /// Brings back what the copy stood over, once it has closed.
  void ShowWhatWasUnderIt();

  /// What the copy stands over, and how opaque it was.
  struct Faded {
    engine::Ref<engine::GraphicGroup> group;
    float alpha = 1;
  };

 private:
  bool OpenUntilSwiped();
  bool PlaceCopy();
  void InitHideGroupPanels(bool destroysCopy) const;
  void EnableDailyReward(bool enabled) const;
  void FadeWhatIsUnderIt();

  engine::Controller HideShop;
  engine::Ref<NewBuyInShopResources> _shop;
  /// The story's balances, and the titles beside them, stand where the copy's balances do: they fade while it is open,
  /// so that nothing of them shows through it.
  std::vector<Faded> _fadedUnderIt;
};

}  // namespace game
