#include "game/home/homescreen/PromoInHomeSceneScrollSwipe.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/core/IL10nService.h"
#include "game/home/NewHomeSceneScript.h"

namespace game {

using Strip = PromoInHomeSceneScrollSwipe;

namespace {
constexpr float kRewindSpeed = 15;
}

REGISTER_COMPONENT(PromoInHomeSceneScrollSwipe);

const engine::Object& DelayPromoConstrutor::Owner() const { return _strip; }

void DelayPromoConstrutor::StartDelay(engine::Seconds delay) {
  CancelCurrentDelay();
  _currentDelay = TurnAfter(delay);
}

engine::Routine DelayPromoConstrutor::TurnAfter(engine::Seconds delay) {
  co_await engine::Wait(delay);
  _strip.TurnToNextPage();
}

void Strip::Describe(engine::Schema<Strip>& schema) {
  schema.Extends<PagedScroll>();
  schema.Field("SpritesPromo", &Strip::SpritesPromo).Required();
  schema.Field("WhatStoryOpen", &Strip::WhatStoryOpen).Required();
  schema.Field("objectsForMove", &Strip::_objectsForMove).Required();
  schema.Field("activeCircle", &Strip::_activeCircle);
  schema.Field("BtnOpenHist", &Strip::BtnOpenHist).Required();
  schema.Field("scrollRectObj", &Strip::_scrollRectObj).Required();
  schema.Field("newHomeSceneScript", &Strip::_newHomeSceneScript).Required();
  schema.Handler("StartTapOnPromo", &Strip::StartTapOnPromo);
  schema.Handler("EndTapOnPromo", &Strip::EndTapOnPromo);
  schema.Handler("OpenStory", &Strip::OpenStory);
}

engine::Routine Strip::SetUp() {
  co_await engine::EndOfFrame();  // The layout gives the strip its width.
  const int pageCount = static_cast<int>(SpritesPromo.front().HisSprites.size());
  const float pageWidth = _scrollRectObj->GetNode().Size().x;
  for (int number = 0; number < pageCount; ++number) {
    engine::Node& page = *_objectsForMove.at(number);
    page.GetInTree<engine::Image>()->sprite = _l10n->Pick(SpritesPromo).HisSprites.at(number);
    page.SetParent(_scrollRectObj->Content());
    page.SetSize({pageWidth, page.Size().y});
  }
  SetUpPages(pageCount);
  _activeCircle.Move(index, index);
  _delayPromo.StartDelay(DALAY);
}

void Strip::TurnToNextPage() {
  const bool isLastPage = index + 1 >= PageCount();
  SpeedAutoMove = isLastPage ? kRewindSpeed : STANDART_SPEED;
  BtnOpenHist->SetInteractable(false);
  TurnTo(isLastPage ? 0 : index + 1);
}

void Strip::OnTurnEnded() {
  _activeCircle.Move(std::exchange(indexPrevious, index), index);
  BtnOpenHist->SetInteractable(true);
  _delayPromo.StartDelay(DALAY);
}

void Strip::StartTapOnPromo() {
  BtnOpenHist->SetInteractable(false);
  IsMoveAuto = false;
  _delayPromo.CancelCurrentDelay();
}

void Strip::EndTapOnPromo() {
  SpeedAutoMove = STANDART_SPEED;
  TurnToNearest();
}

void Strip::OpenStory() {
  IsMoveAuto = false;
  _delayPromo.CancelCurrentDelay();
  _newHomeSceneScript->OpenHistory(WhatStoryOpen.at(index));
}

}  // namespace game
