#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

class NewBuyInShopResources;
class NewReklamaScript;
class ScriptForDownBar;

/// What a screen wants of the menu bar. The currency bar is always there.
struct MenuBarLayout {
  bool hasBottomBar;
  bool hasAdvertsAndWheel;
  int selectedButton;
};

namespace menubar {
inline constexpr MenuBarLayout kCoverFlow{true, true, 0};
inline constexpr MenuBarLayout kGames{true, true, 1};
inline constexpr MenuBarLayout kHome{true, true, 2};
inline constexpr MenuBarLayout kProfile{true, true, 3};
inline constexpr MenuBarLayout kCollection{true, false, 3};  ///< Achievements and the cut-scene gallery.
inline constexpr MenuBarLayout kSettings{true, false, 4};
inline constexpr MenuBarLayout kCurrencyOnly{false, false, 3};  ///< The story page.
}  // namespace menubar

/// The root of the menu bar, of which every menu screen places its own copy.
class ScriptForShopBarFortuneWell : public engine::Component {
 public:
  static void Describe(engine::Schema<ScriptForShopBarFortuneWell>& schema);

  /// Sets up the template in `NameSpaceMain` and puts a copy into the active scene. Throws before it is loaded.
  static engine::Ref<ScriptForShopBarFortuneWell> Place(const MenuBarLayout& layout);
  /// The scene's copy, if it has one.
  static engine::Ref<ScriptForShopBarFortuneWell> Live();

  void ShowCanvasNizhniiBar() const;
  void HideCanvasNizhniiBar() const;
  void ShowCanvasForEmeraldsAndKeys() const;
  void HideCanvasForEmeraldsAndKeys() const;
  void ShowCanvasForAddsAndFortuneWell() const;
  void HideCanvasForAddsAndFortuneWell() const;
  void showNizhniiBarAndShop() const;
  void hideNizhniiBarAndShop() const;
  void showAll() const;
  void hideAll() const;

  /// Its repeat button runs `Lastmethods`.
  void ShowNetworkError() const;
  void ShowNetworkError(std::function<void()> retry);
  engine::Routine onClickRepeat();
  engine::Routine closeCanvasNetworkError();

  // Each of these canvases has an animator and a group, for fading.
  engine::Ref<engine::Node> CanvasNizhniiBar;  ///< The bottom bar.
  engine::Ref<engine::Node> CanvasForEmeraldsAndKeys;
  engine::Ref<engine::Node> CanvasForAddsAndFortuneWell;
  engine::Ref<engine::Node> CanvasNetworkError;

  engine::Ref<engine::Button> btnRepeat;
  engine::Ref<ScriptForDownBar> scriptForDownBar;
  engine::Ref<NewBuyInShopResources> newBuyInShopResources;
  engine::Ref<NewReklamaScript> newReklamaScript;  ///< The menus' adverts.
  /// Fades, for any node with a group. Other screens borrow them.
  engine::Controller showPanels;
  engine::Controller hidePanels;
  /// The retry action. It stays until it is replaced.
  std::function<void()> Lastmethods;

 private:
  engine::Routine _closing;
};

}  // namespace game
