#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class MenuOverlay;

/// A part of a jigsaw overlay that the overlay can ask to refresh.
class MenuWidget : public engine::Component {
 public:
  static void Describe(engine::Schema<MenuWidget>& schema);

  /// The nearest overlay on its node or above, found once at creation.
  const engine::Ref<game::MenuOverlay>& MenuOverlay() const { return _menuOverlay; }

  /// Does nothing unless a derived widget fills it.
  virtual void UpdateWidget() {}

 protected:
  /// A derived widget runs this first.
  void OnCreate() override;

 private:
  engine::Ref<game::MenuOverlay> _menuOverlay;
};

/// A full layer of the jigsaw's interface, with the widgets inside it.
class MenuOverlay : public engine::Component {
 public:
  static void Describe(engine::Schema<MenuOverlay>& schema);

  /// Refreshes every collected widget, in the order of the tree.
  void UpdateWidgets();

  bool IsOpened() const { return _isOpened; }
  /// Its own rectangle, taken once at creation.
  const engine::Ref<engine::Node>& RectTransform() const { return _rectTransform; }
  const std::vector<engine::Ref<MenuWidget>>& Widgets() const { return _widgets; }

 protected:
  // A derived overlay runs these first.
  /// Collects the widgets that are active now; those switched off at this moment are never collected.
  void OnCreate() override;
  /// A default overlay opens itself.
  void OnStart() override;

 private:
  bool _isDefault = false;
  std::vector<engine::Ref<MenuWidget>> _widgets;
  engine::Ref<engine::Node> _rectTransform;
  bool _isOpened = false;
};

}  // namespace game
