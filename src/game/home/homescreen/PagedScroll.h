#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace engine {
class Scrollbar;
}

namespace game {

/// The page nearest to a scroll position between 0 and 1; of two, the lower.
int NearestPage(float position, int pageCount);

/// The row of dots under a strip of pages.
struct PageDots {
  static void Describe(engine::Schema<PageDots>& schema);

  /// With the same page twice, it only makes sure that its dot is lit.
  void Move(int from, int to) const;

  std::vector<engine::Ref<engine::Animator>> dots;
  engine::Controller show;
  engine::Controller hide;
};

/// Glides a scroll view's scrollbar from page to page.
class PagedScroll : public engine::Component {
 public:
  static void Describe(engine::Schema<PagedScroll>& schema);

  int index = 0;               ///< The page that is shown, or being turned to.
  bool IsMoveAuto = false;     ///< A turn is under way.
  float SpeedAutoMove = 0.2f;  ///< Scrollbar lengths a second.

 protected:
  void OnFrame() override;
  virtual void OnTurnEnded() {}

  void SetUpPages(int count);
  int PageCount() const { return _pageCount; }
  void TurnTo(int page);
  void TurnToNearest();

 private:
  engine::Ref<engine::Scrollbar> _scrollBar;
  int _pageCount = 1;
};

/// A list that snaps to its nearest page when the finger lifts.
class JustScrollSwipe : public PagedScroll {
 public:
  static void Describe(engine::Schema<JustScrollSwipe>& schema);

  void StartTapScrollRect() { IsMoveAuto = false; }
  void EndTapOnScrollRect() { TurnToNearest(); }

 protected:
  void OnStart() override { SetUpPages(static_cast<int>(SwipeObjects.size())); }

 private:
  std::vector<engine::Ref<engine::Node>> SwipeObjects;
};

}  // namespace game
