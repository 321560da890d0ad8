#include "engine/ui/Layout.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/engine/WorldTest.h"

namespace engine {
namespace {

using LayoutTest = WorldTest;

/// Left, top, width and height within the parent.
Vec4 PlaceOf(const Ref<Node>& node) {
  const Rect outer = node->Parent()->WorldRect();
  const Rect own = node->WorldRect();
  return {own.min.x - outer.min.x, outer.max.y - own.max.y, own.Size()};
}

TEST_F(LayoutTest, ACanvasScalesBetweenItsReferenceWidthAndHeight) {
  Get<Screen>().size = {1080, 2400};
  const Ref<Node> node = Place("{Canvas: {referenceResolution: [1080, 1920], match: 0.5}}");
  const Ref<Canvas> canvas = node->Get<Canvas>();
  EXPECT_NEAR(canvas->ScaleFactor(), std::sqrt(1.25f), 1e-4);
  canvas->SetReferenceResolution({540, 1920}, 0);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
  canvas->SetReferenceResolution({540, 1920}, 1);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.25f);
}

TEST_F(LayoutTest, ARowSharesOutWhatIsLeftAndSkipsWhatIsOffOrIgnored) {
  const Ref<Node> row = Place(R"(
    rect: {width: 500, height: 100}
    RowLayout: {padding: [20, 0], spacing: 10}
    children:
      - {name: Fixed, rect: {width: 50, height: 40}}
      - {name: Off, active: false, rect: {width: 50}}
      - {name: Free, rect: {width: 50}, LayoutItem: {ignore: true}}
      - {name: Wide, rect: {height: 100, pivot: [1, 0]}, LayoutItem: {grow: 1}})");
  world.Step();
  EXPECT_EQ(PlaceOf(row->Find("Fixed")), Vec4(20, 30, 50, 40));
  EXPECT_EQ(PlaceOf(row->Find("Wide")), Vec4(80, 0, 400, 100));
  EXPECT_EQ(row->Find("Free")->Offset(), Vec2(0));
}

TEST_F(LayoutTest, NestedLayoutsFitWrappedTextAtOnceEvenWhileSwitchedOff) {
  const Ref<Node> panel = Place(R"(
    active: false
    rect: {width: 340}
    ColumnLayout: {padding: 20}
    SizeFitter: {height: true}
    children:
      - {name: Words, Text: {text: A line that is far too long for so narrow a panel}}
      - name: Grid
        GridLayout: {cell: [100, 50], spacing: 10}
        SizeFitter: {height: true}
        children: [{name: A}, {name: B}, {name: C}])");
  RebuildLayout(*panel->Find("Words"));

  const Ref<Text> words = panel->Find("Words")->Get<Text>();
  EXPECT_GT(words->LineCount(), 1);
  EXPECT_TRUE(words->Fits());
  EXPECT_EQ(PlaceOf(panel->Find("Grid/C")), Vec4(45, 60, 100, 50));
  EXPECT_FLOAT_EQ(panel->Size().y, 40 + words->GetNode().Size().y + 110);
}

}  // namespace
}  // namespace engine
