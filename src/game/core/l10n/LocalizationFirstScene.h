#pragma once

#include "engine/async/Task.h"
#include "game/core/l10n/LanguagePickers.h"

namespace game {

/// Gives the loading scene its logo and first texts. It goes by the stored language alone, so it
/// needs no string table.
class LocalizationFirstScene : public engine::Component {
 public:
  static void Describe(engine::Schema<LocalizationFirstScene>& schema);

 protected:
  void OnStart() override { ShowTexts(); }

 private:
  engine::Routine ShowTexts();

  engine::Ref<engine::Text> _loadingLabel;
  // The panel that asks for consent to downloads.
  engine::Ref<engine::Text> _confirmTitle;
  engine::Ref<engine::Text> _confirmText;
  engine::Ref<engine::Text> _yesLabel;
  engine::Ref<engine::Text> _noLabel;
  PerLanguage<engine::Ref<engine::Node>> _logos;
};

}  // namespace game
