#include "game/jigsaw/menu/MenuOverlay.h"

#include "engine/Engine.h"

namespace game {
namespace {

/// Switched on, with every node up to the overlay's. At creation the tree is still being switched on, so the nodes'
/// own switches are what counts.
bool IsSwitchedOnBelow(const engine::Node& node, const engine::Node& overlay) {
  for (const engine::Node* at = &node; at; at = at->Parent().Get()) {
    if (!at->IsActiveSelf()) return false;
    if (at == &overlay) return true;
  }
  return false;
}

}  // namespace

REGISTER_COMPONENT(MenuOverlay);

void MenuWidget::Describe(engine::Schema<MenuWidget>& /*schema*/) {}

void MenuWidget::OnCreate() { _menuOverlay = GetNode().GetInParents<game::MenuOverlay>(); }

void MenuOverlay::Describe(engine::Schema<MenuOverlay>& schema) { schema.Field("isDefault", &MenuOverlay::_isDefault); }

void MenuOverlay::OnCreate() {
  _rectTransform = GetNode();
  _widgets.clear();
  for (const engine::Ref<MenuWidget>& widget : GetNode().GetAllInTree<MenuWidget>(engine::Search::All)) {
    if (widget->IsEnabled() && IsSwitchedOnBelow(widget->GetNode(), GetNode())) _widgets.push_back(widget);
  }
}

void MenuOverlay::OnStart() {
  if (!_isDefault) return;
  UpdateWidgets();
  _isOpened = true;
}

void MenuOverlay::UpdateWidgets() {
  for (const engine::Ref<MenuWidget>& widget : std::vector(_widgets)) {
    if (widget) widget->UpdateWidget();
  }
}

}  // namespace game
