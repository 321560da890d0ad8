#pragma once

#include "engine/animation/Animator.h"

namespace game {

class IL10nService;
struct Settings;

/// A button ("nazhat": press) that leads out of the game: to a link, the share sheet, or a mail to support.
class BtnNazhat : public engine::Component {
 public:
  static void Describe(engine::Schema<BtnNazhat>& schema);

  /// Opens the link.
  engine::Routine NazhatNaknopku();
  engine::Routine ShareButtonClick();
  /// Writes to support, with the player's id as the subject.
  engine::Routine pochta();

 private:
  void StopPressAnimation() const;

  engine::Inject<IL10nService> _l10nService;
  engine::Inject<Settings> _settings;
  engine::Ref<engine::Animator> ImageAnim;
  std::string ssilkaAndroid;  ///< The link; the game's store page when empty.
};

}  // namespace game
