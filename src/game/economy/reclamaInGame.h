#pragma once

#include "engine/scene/Component.h"

namespace game {

enum class AdType { DEFAULT, CHOICE_BUTTON };

/// Rewarded adverts within a story.
class reclamaInGame : public engine::Component {
 public:
  void UserChoseToWatchBtnViborReklama();

  AdType adType = AdType::DEFAULT;
};

}  // namespace game
