#pragma once

#include "engine/scene/Component.h"

namespace game {

class BtnReklama;

enum class AdType { DEFAULT, CHOICE_BUTTON };

/// Rewarded adverts within a story.
class reclamaInGame : public engine::Component {
 public:
  void UserChoseToWatchBtnViborReklama();

  AdType adType = AdType::DEFAULT;
  engine::Ref<BtnReklama> btnReklama;  ///< The choice that waits for the advert.
};

}  // namespace game
