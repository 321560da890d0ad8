#pragma once

#include "engine/scene/Component.h"

namespace game {

class Case;
class Story23Inventory;
class Story23Map;

/// Story 23's three extras, each opened by a button of its own in the story's menu: the magic book (a case file of
/// the story's own), the map and the inventory. Each panel closes by its own exit button.
class Story23MainScriptSettingMechanics : public engine::Component {
 public:
  static void Describe(engine::Schema<Story23MainScriptSettingMechanics>& schema);

  void OpenMagicBook();
  void OpenMap();
  void OpenInventory();

 private:
  engine::Ref<Story23Map> _story23Map;
  engine::Ref<Case> _case;  ///< The magic book.
  engine::Ref<Story23Inventory> _story23Inventory;
};

}  // namespace game
