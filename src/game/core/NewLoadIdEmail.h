#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "game/core/IL10nService.h"

namespace engine {
class Text;
}

namespace game {

/// Holds what a player needs for writing to support, and shows it in a label whose text has the
/// places "{idPlayer.idFortext}" and "{supportEmail.supportEmail}".
class NewLoadIdEmail : public engine::Component {
 public:
  static void Describe(engine::Schema<NewLoadIdEmail>& schema);

  /// Reads both values again after a moment, without falling back on the built-in address.
  engine::Routine whaitGet();
  /// Shows another text, with the same two places.
  void SetKey(std::string key);
  const std::string& Key() const { return _textKey; }

  std::string idFortext;  ///< The player's id, without padding.
  std::string supportEmail;

 protected:
  void OnEnable() override;

 private:
  void Show() const;

  engine::Inject<IL10nService> _l10n;
  engine::Ref<engine::Text> _label;
  std::string _textKey;
};

}  // namespace game
