#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GraphicGroup;
}

namespace game {

/// A window that opens over a screen. Of the windows that are open, only the one drawn on top shows its panel; those
/// beneath keep their shade but hide the rest until it closes, so that no badge or cross of theirs shows through.
class TopWindow : public engine::Component {
 public:
  static void Describe(engine::Schema<TopWindow>& schema);

  bool IsCovered() const { return _isCovered; }
  /// Whether any window is open over the screen.
  static bool IsAnyOpen();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The canvas order that it is drawn at.
  int DrawOrder() const;
  void Cover(bool covered);
  /// Uncovers the top one of the open windows and covers the rest.
  static void Arrange();
  static std::vector<engine::Ref<TopWindow>>& OpenWindows();

  engine::Ref<engine::GraphicGroup> _panel;
  bool _isCovered = false;
};

}  // namespace game
