/*
 * Keeps a shared list of the enabled windows and lets only the topmost show its panel. OnEnable
 * and OnDisable change the list and then call Arrange, which compares draw orders and covers or
 * uncovers each window.
 */
#include "game/ui/dialogs/TopWindow.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace game {

REGISTER_COMPONENT(TopWindow);

void TopWindow::Describe(engine::Schema<TopWindow>& schema) { schema.Field("panel", &TopWindow::_panel).Required(); }

std::vector<engine::Ref<TopWindow>>& TopWindow::OpenWindows() {
  static std::vector<engine::Ref<TopWindow>> windows;
  return windows;
}

bool TopWindow::IsAnyOpen() {
  auto& windows = OpenWindows();
  std::erase_if(windows, [](const engine::Ref<TopWindow>& window) { return !window; });
  return !windows.empty();
}

void TopWindow::OnEnable() {
  OpenWindows().push_back(engine::Ref(this));
  Arrange();
}

void TopWindow::OnDisable() {
  // The window leaves the list before Arrange runs, so that it cannot be chosen as the top one
  // while it closes.
  std::erase_if(OpenWindows(), [this](const engine::Ref<TopWindow>& window) { return !window || &*window == this; });
  // It leaves uncovered, so its panel is not left transparent for the next opening.
  Cover(false);
  Arrange();
}

// A canvas inside another sorts by its own order only when it says so.
int TopWindow::DrawOrder() const {
  int order = 0;
  for (engine::Ref<engine::Node> node(&GetNode()); node; node = node->Parent()) {
    const engine::Ref<engine::Canvas> canvas = node->Get<engine::Canvas>();
    if (!canvas) continue;
    order = canvas->sortingOrder;
    if (canvas->overrideSorting) break;
  }
  return order;
}

void TopWindow::Arrange() {
  auto& windows = OpenWindows();
  std::erase_if(windows, [](const engine::Ref<TopWindow>& window) { return !window; });
  if (windows.empty()) return;
  // Of two at the same order, the later one is drawn above.
  const auto top = std::ranges::max_element(windows, {}, [](const auto& window) { return window->DrawOrder(); });
  // With orders 5, 9 and 9 in the order of opening, the search from the back finds the third
  // window, and the first two are covered.
  const auto lastTop = std::find_if(windows.rbegin(), windows.rend(),
                                    [&](const auto& window) { return window->DrawOrder() == (*top)->DrawOrder(); });
  for (const auto& window : windows) window->Cover(window != *lastTop);
}

void TopWindow::Cover(bool covered) {
  _isCovered = covered;
  if (!_panel) return;
  _panel->alpha = covered ? 0 : 1;
  _panel->interactable = !covered;
}

}  // namespace game
