#pragma once

#include "game/home/homescreen/PagedScroll.h"
#include "game/home/homescreen/PromoLang.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace game {

class IL10nService;
class NewHomeSceneScript;
class PromoInHomeSceneScrollSwipe;

/// The promo strip's timer.
class DelayPromoConstrutor {
 public:
  explicit DelayPromoConstrutor(PromoInHomeSceneScrollSwipe& strip) : _strip(strip) {}
  const engine::Object& Owner() const;

  /// Turns to the next page after `delay`, unless it is cancelled or the strip is switched off first.
  void StartDelay(engine::Seconds delay);
  void CancelCurrentDelay() { _currentDelay.Stop(); }

 private:
  engine::Routine TurnAfter(engine::Seconds delay);

  PromoInHomeSceneScrollSwipe& _strip;
  engine::Routine _currentDelay;
};

/// The strip of stories at the top of the home screen. It turns by itself, or with a swipe.
class PromoInHomeSceneScrollSwipe : public PagedScroll {
 public:
  static constexpr auto DALAY = 5s;  ///< Between two turns.
  static constexpr float STANDART_SPEED = 0.2f;

  static void Describe(engine::Schema<PromoInHomeSceneScrollSwipe>& schema);

  void StartTapOnPromo();
  void EndTapOnPromo();
  void OpenStory();
  void TurnToNextPage();

 protected:
  void OnStart() override { SetUp(); }
  void OnTurnEnded() override;

 private:
  engine::Routine SetUp();

  engine::Inject<IL10nService> _l10n;
  std::vector<PromoLang> SpritesPromo;  ///< By `LangIndex`.
  std::vector<int> WhatStoryOpen;       ///< The story of each page.
  /// The pages; the first image in each gets its picture.
  std::vector<engine::Ref<engine::Node>> _objectsForMove;
  PageDots _activeCircle;
  engine::Ref<engine::Button> BtnOpenHist;
  engine::Ref<engine::ScrollView> _scrollRectObj;
  engine::Ref<NewHomeSceneScript> _newHomeSceneScript;

  int indexPrevious = 0;  ///< The page whose dot is lit.
  DelayPromoConstrutor _delayPromo{*this};
};

}  // namespace game
