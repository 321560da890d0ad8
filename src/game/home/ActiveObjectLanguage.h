#pragma once

#include "engine/scene/Component.h"

namespace game {

class IL10nService;

/// Shows the logo of the current language, whenever its node is switched on.
class ActiveObjectLanguage : public engine::Component {
 public:
  static void Describe(engine::Schema<ActiveObjectLanguage>& schema);

  /// Used when there is no list: it shows in every language but English.
  engine::Ref<engine::Node> objectLogo;
  std::vector<engine::Ref<engine::Node>> LanguageLogo;  ///< By `LangIndex`.

 protected:
  void OnEnable() override;

 private:
  engine::Inject<IL10nService> _l10n;
};

}  // namespace game
