#pragma once

#include "engine/scene/Component.h"

namespace game {

struct InputName {
  std::string variablesStateNameInInk;
  std::vector<std::string> LanguagePodpis;
};

/// The story scene's wardrobe and shop controller.
class InventoryScrypt : public engine::Component {
 public:
  /// Restarts the chapter through the loading scene.
  void StartPromezhutochnayaScena();
  /// An entry of this story's name inputs.
  const InputName& NameInput(int number) const;

  bool isFreeChoise = false;  ///< The server has made this story's paid choices free.
  int vvelyImya = 0;          ///< 1 once a name has been entered.
};

}  // namespace game
