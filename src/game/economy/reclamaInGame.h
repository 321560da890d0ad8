#pragma once

#include "engine/scene/Component.h"

namespace game {

class BtnReklama;
class IAdService;
class MyInk;

/// What an advert pays for: the bonus at the end of a chapter, or a choice.
enum class AdType { DEFAULT, CHOICE_BUTTON };

/// Rewarded adverts ("reklama") within a story. Whoever starts one sets `adType` first.
class reclamaInGame : public engine::Component {
 public:
  static void Describe(engine::Schema<reclamaInGame>& schema);

  void UserChoseToWatchBtnViborReklama() { Watch(); }

  AdType adType = AdType::DEFAULT;
  engine::Ref<BtnReklama> btnReklama;  ///< The choice that waits for the advert.

 private:
  engine::Task<> Watch();
  engine::Task<> HandleDefaultAd();
  engine::Task<> HandleStoryChoiceAd();
  void GiveUp() const;
  void HideOffer() const;

  engine::Inject<IAdService> _adService;
  engine::Ref<MyInk> inkScript;
};

}  // namespace game
