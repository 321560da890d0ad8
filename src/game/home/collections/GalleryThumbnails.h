#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace game {

class ProgressService;

/// One story's thumbnails ("miniaturi") in the gallery: shows those that are unlocked, and counts them in the heading.
class ForMiniaturiInProfil : public engine::Component {
 public:
  static void Describe(engine::Schema<ForMiniaturiInProfil>& schema);

 protected:
  void OnEnable() override;

 private:
  engine::Inject<ProgressService> _progressService;
  int numHistory = 0;
  std::vector<int> NumberInArray;             ///< The cut-scene of each thumbnail.
  std::vector<engine::Ref<engine::Node>> Go;  ///< The thumbnails; the first says that there are none yet.
};

/// One thumbnail: opens its cut-scene, with the hero in the look that it names.
class ForOpenKatInProfil : public engine::Component {
 public:
  static void Describe(engine::Schema<ForOpenKatInProfil>& schema);

  void OpenKat() const;
  /// Stops the thumbnail's press animation after a moment.
  engine::Routine DisableAnimationOnBtn();

 private:
  std::string numForChangeSkin;  ///< "face-wardrobe-eyes".
  std::string numForChangeHair;  ///< The hair colour, if any.
  std::string nameOpenKat;       ///< The cut-scene's address.
  engine::Ref<engine::Animator> thisButton;
};

}  // namespace game
