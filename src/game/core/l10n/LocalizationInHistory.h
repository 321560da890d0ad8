#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "game/core/Lang.h"

namespace engine {
class Text;
}

namespace game {

class IL10nService;

/// Applies the current language once more shortly after its scene opens, so that every label of
/// the scene has it.
class LanguageRefresher : public engine::Component {
 protected:
  void OnStart() override { ApplyLater(); }

  engine::Inject<IL10nService> _l10NService;

 private:
  engine::Routine ApplyLater();
};

/// In a story scene it also suggests the hero's default name in the player's language.
class LocalizationInHistory : public LanguageRefresher {
 public:
  static void Describe(engine::Schema<LocalizationInHistory>& schema);

  int localization = 0;  ///< The `Lang` in which the scene opened.
  std::string NameHero;  ///< In Russian.
  std::string NameHeroEng;
  engine::Ref<engine::Text> placeholderName;

 protected:
  void OnStart() override;
};

}  // namespace game
