/*
 * Checks a scrolling view that shows a window of items through pooled cells, with the layout
 * deciding where each cell stands. Open builds a fresh scene with one layout and steps once, so
 * that the cells exist before a test reads them. Tests then write the current index or send
 * touches, and compare cell positions with values worked out from the layout's settings. The pool
 * outlives the scenes, so parked cells carry over from one Open to the next.
 */
#include <algorithm>
#include <numbers>

#include "game/ui/collection/CellPoolService.h"
#include "game/ui/collection/FlowLayouts.h"
#include "game/ui/collection/QuadCell.h"
#include "game/ui/collection/UICollectionView.h"
#include "tests/engine/input/TouchTest.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

class CollectionViewTest : public engine::TouchTest {
 protected:
  /// Opens a scene with a view of `count` items; one screen width of dragging is ten items.
  void Open(std::string_view layoutYaml, int count) {
    // Doubled braces come out as single ones. The layout text is inserted as it is, so an argument
    // such as "CoverFlowLayout: {}" keeps its braces.
    const std::string scene = fmt::format(R"(
      type: Scene
      children:
        - {{name: Eye, Camera: {{}}}}
        - {{name: Cell, active: false, QuadCell: {{}}, Mesh: {{}}, BoxArea: {{}}}}
        - name: View
          {}
          UICollectionView: {{cell: Cell, layout: ., dragSpeed: 10}}
          TestFlows: {{coverFlow: ., numberOfCells: {}}})",
                                          layoutYaml, count);
    engine::Get<engine::Scenes>().Open("Flow", *Build(scene));
    view = engine::FindComponent<UICollectionView>();
    world.Step();
  }

  // A reference, so tests can move the view by assigning to it. It belongs to the layout in use at
  // the time of the call.
  float& Index() { return view->m_layout->CurrentIndex; }
  // Ask only for an item inside the current window: the result of the search is used without a
  // check for the end.
  engine::Node& CellOf(int item) {
    return (*std::ranges::find(view->m_cells, item, [](const auto& cell) { return cell->Index; }))->GetNode();
  }
  std::vector<int> LiveItems() {
    std::vector<int> items;
    for (const auto& cell : view->m_cells) items.push_back(cell->Index);
    std::ranges::sort(items);
    return items;
  }

  Ref<UICollectionView> view;
};

TEST_F(CollectionViewTest, OnlyAWindowOfItemsHasCells) {
  // A window holds at most 17 cells, eight on either side. At the ends it is shifted rather than
  // cut: index 95 of 100 would reach from 87 to 103, so it becomes 83 to 99.
  const struct {
    const char* layout;
    int count;
    float index;
    int first, last;
  } cases[] = {{"CoverFlowLayout: {}", 5, 4, 0, 4},        {"CoverFlowLayout: {}", 100, 95, 83, 99},
               {"CoverFlowLayout: {}", 100, 3, 0, 16},     {"DepthFlowLayout: {}", 100, 50.5f, 42, 58},
               {"MessyPaperFlowLayout: {}", 30, 0, 0, 16}, {"CarouselFlowLayout: {}", 4, 0, 0, 3}};
  for (const auto& [layout, count, index, first, last] : cases) {
    Open(layout, count);
    Index() = index;
    world.Step();
    EXPECT_EQ(LiveItems().front(), first) << layout;
    EXPECT_EQ(std::ssize(LiveItems()), last - first + 1) << layout;

    // Empty data sends the cells back to the pool, ready for the next case.
    view->SetData({});
    world.Step();
    EXPECT_TRUE(view->m_cells.empty());
  }
  // Parked cells were used again in every later scene.
  EXPECT_EQ(CellPoolService::Instance()->GetNode().ChildCount(), 17);
  EXPECT_THROW(CellPoolService::Instance()->CreateCell("Unknown", {}), std::out_of_range);
}

TEST_F(CollectionViewTest, LayoutsPlaceCellsByTheirOffset) {
  Open("CoverFlowLayout: {}", 5);
  EXPECT_EQ(view->m_layout->Position(0.5f, 0), Vec3(0.5f, 0, 0.5f));
  // Half an item away is turned by 45 degrees, and the turn stops at 90, as item 3 shows below.
  EXPECT_EQ(view->m_layout->EulerAngle(0.5f, 0).y, 45);
  EXPECT_FLOAT_EQ(CellOf(3).WorldPosition().x, 1.6f);
  EXPECT_EQ(CellOf(3).Rotation().y, 90);

  view->SetLayout(*view->GetNode().Add<CarouselFlowLayout>());
  world.Step();
  // On the ring the last of the five items stands one place to the left of the front, a seventh of
  // a turn away at radius 10.
  EXPECT_NEAR(CellOf(4).WorldPosition().x, -10 * std::sin(2 * std::numbers::pi / 7), 1e-4);

  const char* const piles = "MessyPaperFlowLayout: {rightPosition: [3, 0, 0]}";
  Open(piles, 5);
  // Copied by value, because the cell leaves with its scene when Open is called again. The scatter
  // within a pile must come out the same the second time.
  const Vec3 sheet = CellOf(2).WorldPosition();
  EXPECT_NEAR(sheet.x, 3.5, 0.5);
  EXPECT_EQ(CellOf(0).WorldPosition(), Vec3(0));
  Open(piles, 5);
  EXPECT_EQ(CellOf(2).WorldPosition(), sheet);
}

TEST_F(CollectionViewTest, ADragWrapsRoundTheRingAndSettles) {
  Open("CoverFlowLayout: {wrap: true}", 10);
  // A full width is ten items, so this step is worth 0.4 of one.
  const Vec2 step{0.04f * 1080, 0};
  Press(kCenter);
  Move(kCenter + step);
  EXPECT_EQ(view->m_dragState, DragState::Starting);
  Move(kCenter + 2.f * step);
  // The first step only began the drag. The second turns the ring back by 0.4 from 0, which wraps
  // to 9.6, and on release that rounds up past the seam to 0.
  EXPECT_NEAR(Index(), 9.6, 1e-4);
  Release();
  EXPECT_EQ(Index(), 0);

  Press(kCenter);
  Move(kCenter - Vec2(540, 0));
  // Half a screen is worth five items, yet this single move turns the ring by just two.
  EXPECT_FLOAT_EQ(Index(), 2);
  // A second finger ends the drag.
  Press(Vec2(0), /*finger=*/1);
  EXPECT_EQ(view->m_dragState, DragState::None);
}

TEST_F(CollectionViewTest, ATapCentresACellInOneSecondAndStepsStopAtTheEnds) {
  Open("CoverFlowLayout: {sideAngles: 0}", 2);
  Tap(kCenter + Vec2(1.2f * 240, 0));
  // The index changes at once while the cell glides after it: it is still on its way after 0.3 s
  // and exactly in place after 1.05 s.
  EXPECT_EQ(Index(), 1);
  world.RunFor(0.3s);
  EXPECT_GT(CellOf(1).WorldPosition().x, 0.05);
  world.RunFor(0.75s);
  EXPECT_EQ(CellOf(1).WorldPosition(), Vec3(0, 0, 1));

  view->StepRight();
  EXPECT_EQ(Index(), 1);
  view->StepLeft();
  view->StepLeft();
  EXPECT_EQ(Index(), 0);
}

TEST_F(CollectionViewTest, ARingSpreadsItsBoxesByDensityAndKeepsTheFrontOneLast) {
  const struct {
    int count;
    int density;
    double degrees;
  } cases[] = {{2, 6, 30}, {3, 2, 60}, {4, 1, 90}, {5, 1, 72}};
  for (const auto& [count, density, degrees] : cases) {
    Open(fmt::format("CircularFlowLayout: {{radius: 2, depth: 1, lift: 0.5, boxDensity: {}, "
                     "boxScaleCurve: [[-1, 0.5], [0, 1], [1, 0.5]]}}",
                     density),
         count);
    const double angle = degrees * std::numbers::pi / 180;
    EXPECT_NEAR(CellOf(1).WorldPosition().x, 2 * std::sin(angle), 1e-4) << count;
    EXPECT_NEAR(CellOf(1).WorldPosition().z, 1 - std::cos(angle), 1e-4) << count;
    // The curve is read at the angle as a share of half a turn, so at 90 degrees it gives 0.75.
    EXPECT_NEAR(CellOf(1).Scale().x, 1 - 0.5 * degrees / 180, 1e-4) << count;
    // With two boxes the last one is also item 1, already checked on the right.
    if (count > 2) EXPECT_NEAR(CellOf(count - 1).WorldPosition().x, -2 * std::sin(angle), 1e-4) << count;
    EXPECT_EQ(CellOf(0).Scale(), Vec3(1));
    // The front box must be the view's last child, whatever its item number.
    EXPECT_EQ(view->GetNode().Child(view->GetNode().ChildCount() - 1).Get(), &CellOf(0)) << count;
  }

  // Turned by one box to the left, and by two more round the seam.
  Open("CircularFlowLayout: {boxDensity: 2}", 3);
  const Vec2 oneBox{-0.1f * 1080, 0};
  for (const int front : {1, 2, 0}) {
    Press(kCenter);
    Move(kCenter + oneBox);
    Release();
    EXPECT_EQ(Index(), front);
    // Longer than the one-second glide, so the box has come to rest.
    world.RunFor(1.1s);
    engine::Node& last = *view->GetNode().Child(view->GetNode().ChildCount() - 1);
    EXPECT_EQ(&last, &CellOf(front));
    EXPECT_NEAR(last.WorldPosition().x, 0, 1e-4);
  }

  // A single box, made larger, stands alone in front.
  Open("CircularFlowLayout: {boxScale: [1.5, 1.5, 1]}", 1);
  EXPECT_EQ(CellOf(0).Scale(), Vec3(1.5f, 1.5f, 1));
  EXPECT_EQ(CellOf(0).WorldPosition(), Vec3(0));
}

}  // namespace
}  // namespace game
