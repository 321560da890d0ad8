#include "game/home/homescreen/PagedScroll.h"

#include "engine/Engine.h"
#include "engine/ui/Slider.h"

namespace game {

namespace {

float PagePosition(int page, int pageCount) {
  return pageCount > 1 ? static_cast<float>(page) / static_cast<float>(pageCount - 1) : 0;
}

}  // namespace

REGISTER_COMPONENT(JustScrollSwipe);

int NearestPage(float position, int pageCount) {
  const int lastPage = std::max(pageCount - 1, 0);
  return std::clamp(static_cast<int>(std::ceil(position * static_cast<float>(lastPage) - 0.5f)), 0, lastPage);
}

void PageDots::Describe(engine::Schema<PageDots>& schema) {
  schema.Field("dots", &PageDots::dots);
  schema.Field("show", &PageDots::show);
  schema.Field("hide", &PageDots::hide);
}

void PageDots::Move(int from, int to) const {
  if (from != to) dots.at(from)->SetController(hide);
  if (dots.at(to)->GetController() != show) dots.at(to)->SetController(show);
}

void PagedScroll::Describe(engine::Schema<PagedScroll>& schema) {
  schema.Field("scrollBar", &PagedScroll::_scrollBar).Required();
  schema.Field("SpeedAutoMove", &PagedScroll::SpeedAutoMove);
}

void PagedScroll::SetUpPages(int count) {
  _pageCount = count;
  _scrollBar->SetEnabled(true);
  _scrollBar->SetValue(0);
}

void PagedScroll::TurnTo(int page) {
  index = page;
  IsMoveAuto = true;
}

void PagedScroll::TurnToNearest() { TurnTo(NearestPage(_scrollBar->Value(), _pageCount)); }

void PagedScroll::OnFrame() {
  if (!IsMoveAuto) return;
  const float target = PagePosition(index, _pageCount);
  const float next = engine::MoveToward(_scrollBar->Value(), target, SpeedAutoMove * engine::DeltaTime());
  _scrollBar->SetValue(next);
  if (next != target) return;
  IsMoveAuto = false;
  OnTurnEnded();
}

void JustScrollSwipe::Describe(engine::Schema<JustScrollSwipe>& schema) {
  schema.Extends<PagedScroll>();
  schema.Field("SwipeObjects", &JustScrollSwipe::SwipeObjects).Required();
  schema.Handler("StartTapScrollRect", &JustScrollSwipe::StartTapScrollRect);
  schema.Handler("EndTapOnScrollRect", &JustScrollSwipe::EndTapOnScrollRect);
}

}  // namespace game
