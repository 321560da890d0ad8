/*
 * Covers the jigsaw menu in two groups. The first tests pure rules: prices, thumbnail sizes and
 * averages, and the arithmetic by which the virtualized grid decides how many cells to keep and
 * which to bind. The second builds small scenes from YAML to check the stacking of header
 * sections, the fitting of pictures in frames and the refreshing of an overlay's widgets. Metrics
 * links the two, since a header height only shifts the scroll position from which the same rows
 * are computed.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/jigsaw/list/JigsawListPanel.h"
#include "game/jigsaw/list/JigsawThumbnailUtility.h"
#include "game/jigsaw/menu/MenuOverlay.h"
#include "game/jigsaw/service/JigsawFactory.h"
#include "game/jigsaw/service/JigsawRules.h"
#include "tests/engine/WorldTest.h"

namespace game {
namespace {

TEST(JigsawRulesTest, PriceFallsWithEachAdvertAndNeverBelowNothing) {
  // The prices drop by the whole-number share of the cost, and the last advert takes what is left:
  // 10 over 3 adverts falls by 3 to 7 and 4, then to 0 and not to 1. With no adverts on offer the
  // price stays as it is.
  const struct {
    int cost, adverts;
    std::vector<int> prices;  // After 0, 1, 2, ... adverts.
  } cases[] = {{30, 3, {30, 20, 10, 0, 0}},
               {10, 3, {10, 7, 4, 0}},
               {100, 3, {100, 67, 34, 0}},
               {25, 6, {25, 21, 17, 13, 9, 5, 0}},
               {40, 0, {40, 40, 40}}};
  for (const auto& [cost, adverts, prices] : cases) {
    for (int watched = 0; watched < static_cast<int>(prices.size()); ++watched) {
      EXPECT_EQ(JigsawUnlockPrice(cost, adverts, watched), prices[watched]) << cost << "/" << adverts << "/" << watched;
    }
  }
  EXPECT_EQ(JigsawRemainingAds(3, 1), 2);
  EXPECT_EQ(JigsawRemainingAds(0, 0), 0);
  // The plain difference, not cut off at zero: a caller that shows it has to expect a negative
  // number.
  EXPECT_EQ(JigsawRemainingAds(3, 5), -2);
}

TEST(JigsawRulesTest, ThumbnailsKeepTheProportionsAtAFixedWidth) {
  EXPECT_EQ(JigsawThumbnailUtility::ThumbnailHeight(2048, 1536, 320), 240);
  EXPECT_EQ(JigsawThumbnailUtility::ThumbnailHeight(2048, 1536, 384), 288);
  EXPECT_EQ(JigsawThumbnailUtility::ThumbnailHeight(100, 50, 5), 2);  // 2.5 rounds to even.
  // The exact height would be 0.0032, but a bitmap needs at least one row.
  EXPECT_EQ(JigsawThumbnailUtility::ThumbnailHeight(100000, 1, 320), 1);
}

TEST(JigsawRulesTest, ThumbnailsAtALowerDetailAverageTheirBlocksAsTheGpuWould) {
  engine::Bitmap thumbnail({4, 2});
  for (int x = 0; x < 4; ++x) {
    // All four channels of a pixel get the same value, 10 for each column and 100 for each row, so
    // any channel can be read below.
    for (int y = 0; y < 2; ++y) std::fill_n(thumbnail.At(x, y), 4, static_cast<uint8_t>(10 * x + 100 * y));
  }
  const engine::Bitmap half = JigsawThumbnailUtility::AtDetail(thumbnail, 2);
  ASSERT_EQ(half.size, glm::ivec2(2, 1));
  EXPECT_EQ(half.At(0, 0)[0], 55);  // 0, 10, 100 and 110
  EXPECT_EQ(half.At(1, 0)[3], 75);
  const engine::Bitmap quarter = JigsawThumbnailUtility::AtDetail(thumbnail, 4);
  ASSERT_EQ(quarter.size, glm::ivec2(1, 1));
  // Only two rows exist for blocks of four, so the height stops at 1 and the average covers all 8
  // pixels: halfway between 55 and 75.
  EXPECT_EQ(quarter.At(0, 0)[0], 65);
  EXPECT_EQ(JigsawThumbnailUtility::AtDetail(thumbnail, 1).bytes, thumbnail.bytes);
  // An odd last column or row gets no pixel of its own: 5 x 3 halves to 2 x 1.
  EXPECT_EQ(JigsawThumbnailUtility::AtDetail(engine::Bitmap({5, 3}), 2).size, glm::ivec2(2, 1));
}

TEST(JigsawRulesTest, TheGridBindsTheRowsInAndNearTheView) {
  const JigsawVirtualizedGrid::Metrics metrics{.cellSize = {300, 316}, .spacing = {10, 10}};
  EXPECT_EQ(metrics.PoolSize(1600), 30);  // 33, capped.
  // A view that has no height yet still gets a pool.
  EXPECT_EQ(metrics.PoolSize(0), 24);
  EXPECT_EQ(JigsawVirtualizedGrid::Metrics{.columns = 1}.PoolSize(0), 18);

  // A row takes 316 + 10 = 326 units, so a view of 1600 touches rows 0 to 4. Three more rows below
  // make 8 rows of three cells, 0 to 23.
  const auto atTop = metrics.VisibleRange(100, 0, 1600);
  EXPECT_EQ(atTop.first, 0);
  EXPECT_EQ(atTop.last, 23);
  // The view from 1000 to 2600 touches rows 3 to 7, and the range runs from row 1 to row 10: 30
  // cells, as many as the pool holds.
  const auto lower = metrics.VisibleRange(100, 1000, 1600);
  EXPECT_EQ(lower.first, 3);
  EXPECT_EQ(lower.last, 32);
  EXPECT_EQ(metrics.VisibleRange(4, 0, 1600).last, 3);
  // With no items first lies beyond last, so a loop from one to the other does nothing.
  EXPECT_GT(metrics.VisibleRange(0, 0, 1600).first, metrics.VisibleRange(0, 0, 1600).last);

  EXPECT_EQ(metrics.GridHeight(0), 0);
  EXPECT_EQ(metrics.GridHeight(7), 3 * 316 + 2 * 10);
  // Three cells leave 100 of the 1000 units, shared among four gaps, the two edges included.
  EXPECT_EQ(metrics.BalancedGap(1000), 25);
  EXPECT_EQ(metrics.BalancedGap(800), 10);  // No room: the spacing.
  // Item 4 is in column 1 of row 1. The gap widens only the columns; rows keep their spacing of
  // 10.
  EXPECT_EQ(metrics.CellPosition(4, 25), engine::Vec2(325, -326));
}

class JigsawViewsTest : public engine::WorldTest {};

TEST_F(JigsawViewsTest, HeaderSectionsStackAboveTheGridAndTheRowsCountThem) {
  const auto content = Place(R"(
    rect: {width: 800, height: 400}
    children:
      - {name: Grid, rect: {left: 0, right: 0, height: 10}}
      - {name: Banner, rect: {left: 0, right: 0, height: 120}}
      - {name: Hidden, active: false, rect: {height: 500}}
      - {name: Tabs, rect: {left: 0, right: 0, height: 80}})");
  const auto spacer = engine::Node::Create(JigsawVirtualizedGrid::SpacerName, content);
  spacer->SetSiblingIndex(0);
  auto& grid = *content->Find("Grid");
  // The gap of 50 stands once, between the last header and the grid. The hidden section adds
  // nothing.
  EXPECT_EQ(JigsawVirtualizedGrid::LayOutHeaders(*content, spacer.Get(), grid, 50), 120 + 80 + 50);
  EXPECT_EQ(content->Find("Banner")->SiblingIndex(), 1);
  EXPECT_EQ(content->Find("Banner")->Offset(), engine::Vec2(0, 0));
  EXPECT_EQ(content->Find("Tabs")->Offset(), engine::Vec2(0, -120));
  EXPECT_EQ(grid.Offset(), engine::Vec2(0, -250));
  // The grid came first in the document and has to move behind the headers.
  EXPECT_GT(grid.SiblingIndex(), content->Find("Tabs")->SiblingIndex());

  // A scroll past the headers binds from the first row, as the top of a list without them does; an empty list is
  // as tall as its headers.
  const JigsawVirtualizedGrid::Metrics plain{.cellSize = {300, 316}, .spacing = {10, 10}};
  JigsawVirtualizedGrid::Metrics headed = plain;
  headed.headerHeight = 250;
  EXPECT_EQ(headed.VisibleRange(100, 250, 1600).first, plain.VisibleRange(100, 0, 1600).first);
  EXPECT_EQ(headed.VisibleRange(100, 1250, 1600).first, plain.VisibleRange(100, 1000, 1600).first);
  EXPECT_EQ(headed.VisibleRange(100, 1250, 1600).last, plain.VisibleRange(100, 1000, 1600).last);
  EXPECT_EQ(headed.ScrollableHeight(0), 250);
  EXPECT_EQ(headed.ScrollableHeight(7), plain.GridHeight(7) + 250);

  const auto bare = Place("{rect: {width: 800, height: 400}, children: [{name: Grid, rect: {height: 10}}]}");
  // Without headers the gap is left out too, so the grid starts at the very top.
  EXPECT_EQ(JigsawVirtualizedGrid::LayOutHeaders(*bare, nullptr, *bare->Find("Grid"), 50), 0);
  EXPECT_EQ(bare->Find("Grid")->Offset(), engine::Vec2(0, 0));
}

TEST_F(JigsawViewsTest, PicturesFitTheirFramesWithoutDistortion) {
  const auto frame = Place("{rect: {width: 800, height: 800}, children: [{name: Art, Image: {}}]}");
  const auto art = frame->Find("Art");
  const auto image = art->Get<engine::Image>();
  const struct {
    engine::Vec2 picture, size;
  } cases[] = {{{1600, 900}, {800, 450}}, {{900, 1600}, {450, 800}}};
  for (const auto& [picture, size] : cases) {
    image->sprite = std::make_shared<engine::Sprite>(engine::Bitmap(glm::ivec2(picture)));
    JigsawFactory::ApplyContainFitToResult(*frame);
    EXPECT_EQ(art->Size(), size);
  }

  // Without a sprite, or in a frame with no width, there are no proportions to work with, and the
  // size must stay untouched.
  image->sprite = nullptr;
  art->SetSize({10, 10});
  JigsawFactory::ApplyContainFit(*image);
  EXPECT_EQ(art->Size(), engine::Vec2(10, 10));
  frame->SetSize({0, 500});
  image->sprite = std::make_shared<engine::Sprite>(engine::Bitmap(glm::ivec2(16, 9)));
  JigsawFactory::ApplyContainFit(*image);
  EXPECT_EQ(art->Size(), engine::Vec2(10, 10));
}

// Counts its refreshes, to show which widgets an overlay reaches.
struct CountingWidget : MenuWidget {
  void UpdateWidget() override { ++updates; }
  int updates = 0;
};
// Lets the YAML below name the widget as a component.
REGISTER_COMPONENT(CountingWidget);

TEST_F(JigsawViewsTest, AnOverlayRefreshesTheWidgetsThatWereOnAtItsCreation) {
  const auto overlay = Place(R"(
    MenuOverlay: {isDefault: true}
    children:
      - {name: On, CountingWidget: {}}
      - {name: Off, active: false, CountingWidget: {}}
      - {name: Quiet, MenuOverlay: {}, children: [{name: Inner, CountingWidget: {}}]})");
  // The overlay marked as default opens and refreshes its widgets within this first step.
  world.Step();
  const auto on = overlay->Find("On")->Get<CountingWidget>();
  const auto off = overlay->Find("Off")->Get<CountingWidget>();
  EXPECT_TRUE(overlay->Get<MenuOverlay>()->IsOpened());
  EXPECT_EQ(on->updates, 1);
  EXPECT_EQ(on->MenuOverlay(), overlay->Get<MenuOverlay>());
  // A widget belongs to the nearest overlay above it, so Inner answers to Quiet and not to the
  // outer one.
  EXPECT_EQ(overlay->Find("Quiet/Inner")->Get<CountingWidget>()->MenuOverlay(),
            overlay->Find("Quiet")->Get<MenuOverlay>());
  EXPECT_FALSE(overlay->Find("Quiet")->Get<MenuOverlay>()->IsOpened());

  // Switching the widget on later does not add it to those the overlay refreshes.
  overlay->Find("Off")->SetActive(true);
  overlay->Get<MenuOverlay>()->UpdateWidgets();
  EXPECT_EQ(on->updates, 2);
  EXPECT_EQ(off->updates, 0);
}

}  // namespace
}  // namespace game
