/*
 * Checks what lies at a point of the screen and in which order, how canvases take their size, and
 * how texts report their lines, links and clipping. Each test opens a small scene on a Stage,
 * whose screen is 100 x 200 with y growing upwards, and looks nodes up by name. Most results are
 * read straight after a change; only the canvas test steps frames, because its size is settled
 * there.
 */
#include "engine/ui/ScreenQueries.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/Stage.h"

namespace engine {
namespace {

// Joins the names in the order found, so one short string checks both the hits and their order.
std::string NamesAt(Vec2 point) {
  std::string names;
  for (const Ref<Graphic>& graphic : GraphicsAt(point)) names += graphic->GetNode().Name();
  return names;
}

TEST(ScreenQueries, FindsWhatTakesTapsTopmostFirst) {
  Stage stage;
  stage.Open(R"(
- name: Front
  Canvas: {sortingOrder: 2, scaleFactor: 2}
  children:
    - {name: A, rect: fill, scale: [1, 1, 0], Image: {color: "#00000000"}}
    - {name: Off, rect: fill, active: false, Image: {}}
    - {name: Through, rect: fill, GraphicGroup: {blocksTaps: false}, children: [{name: X, rect: fill, Image: {}}]}
    - {name: B, rect: fill, Canvas: {overrideSorting: true, sortingOrder: -1}, Image: {}}
    - {name: Window, rect: {width: 20, height: 20}, Clipper: {radius: 10},
       children: [{name: C, rect: {width: 50, height: 100}, Image: {}}]}
- {name: D, Canvas: {sortingOrder: 1}, Image: {}}
- {name: E, Canvas: {mode: camera, camera: Eye, sortingOrder: 9}, Image: {}}
- {name: Unseen, layer: Far, Canvas: {mode: camera, camera: Eye}, Image: {}}
- {name: Eye, position: [30, 4, -10], Camera: {cullingMask: [Default]}}
)");
  // C lies over A as a later sibling, then come D with order 1 and B with its own -1. E is last in
  // spite of its 9, because a camera canvas lies below the overlay ones. A counts although fully
  // transparent; Off, X and Unseen, whose layer the camera does not draw, do not.
  EXPECT_EQ(NamesAt({50, 100}), "CADBE");
  // Window covers 30 to 70 by 80 to 120, so the point is inside its square. The corner radius of
  // 10 units is 20 pixels at scale 2, and the point is about 25 from the centre, so the rounded
  // corner cuts C away.
  EXPECT_EQ(NamesAt({68, 118}), "ADBE");
  EXPECT_EQ(NamesAt({-1, 100}), "");

  FindNode("E")->Get<Canvas>()->SetMode(CanvasMode::Overlay);
  // As an overlay canvas E is now sorted by its 9 and comes first.
  EXPECT_EQ(NamesAt({1, 1}), "EADB");
  EXPECT_EQ(ScreenRect(*FindNode("Window")), (Rect{{30, 80}, {70, 120}}));
}

TEST(Canvas, FitsItselfToTheScreenOnlyWhileNoOtherCanvasHoldsIt) {
  Stage stage;
  stage.Open(R"(
- {name: Outer, Canvas: {scaleFactor: 2}}
- {name: Inner, rect: {width: 10, height: 10}, Canvas: {}}
)");
  const Ref<Node> inner = FindNode("Inner");
  EXPECT_EQ(inner->Size(), Vec2(100, 200));

  inner->SetParent(FindNode("Outer"));
  inner->SetSize({10, 10});
  stage.world.Step();
  stage.world.Step();
  EXPECT_EQ(inner->Size(), Vec2(10, 10));

  // A removed component stays until the end of its frame, so the inner canvas can fit itself only
  // in the second step.
  FindNode("Outer")->Get<Canvas>()->Remove();
  stage.world.Step();
  stage.world.Step();
  EXPECT_EQ(inner->Size(), Vec2(100, 200));
}

TEST(Text, FollowsItsKeyUntilItIsGivenAText) {
  // Declared before the stage and so destroyed after it: the label strings are handed only its
  // address.
  struct Strings : IStringSource {
    std::string TextForKey(const std::string& key) override { return key + language; }
    std::string language = "-en";
  } strings;
  Stage stage;
  stage.Open("- {name: Label, Canvas: {}, Text: {key: Hello, fontSize: 20}}");
  const Ref<Text> label = FindNode("Label")->Get<Text>();
  Get<LabelStrings>().SetSource(&strings);
  EXPECT_EQ(label->GetText(), "Hello-en");
  strings.language = "-ru";
  Get<LabelStrings>().Refresh();
  EXPECT_EQ(label->GetText(), "Hello-ru");

  label->SetText("<link=terms>Terms</link><br>apply");
  EXPECT_EQ(label->LineCount(), 2);
  // The two lines are centred on y = 100, so 110 falls on the upper one, which holds the link, and
  // 90 on the lower.
  EXPECT_EQ(label->LinkAt({50, 110}), "terms");
  EXPECT_EQ(label->LinkAt({50, 90}), std::nullopt);
  label->visibleCharacters = 3;
  // Counts characters of the text without its markup.
  EXPECT_EQ(label->PlainText(), "Ter");
}

// What a playtest measures to find words drawn outside their box: the lines as they are set, and the clipping.
TEST(Text, TellsWhereItsLinesAreDrawnAndWhatClipsThem) {
  Stage stage;
  stage.Open(R"(
- name: Screen
  Canvas: {}
  children:
    - name: Window
      rect: {width: 60, height: 120}
      Clipper: {}
      children: [{name: Words, rect: {width: 90, height: 100}, Text: {text: "Hermes flies far", fontSize: 20}}]
)");
  const Ref<Text> words = FindNode("Words")->Get<Text>();
  const Rect box = words->GetNode().LocalRect();
  const std::vector<Rect> wrapped = words->LineRects();
  ASSERT_EQ(std::ssize(wrapped), words->LineCount());
  // With a single line the loop below would have no order to check.
  ASSERT_GT(wrapped.size(), 1u);
  for (size_t i = 0; i < wrapped.size(); ++i) {
    EXPECT_GE(wrapped[i].min.x, box.min.x);
    EXPECT_LE(wrapped[i].max.x, box.max.x);
    if (i > 0) EXPECT_LE(wrapped[i].max.y, wrapped[i - 1].min.y + 0.01f);
  }

  words->wrap = false;
  const std::vector<Rect> unwrapped = words->LineRects();
  ASSERT_EQ(unwrapped.size(), 1u);
  // Centred text that no longer wraps sticks out on both sides of its box.
  EXPECT_LT(unwrapped[0].min.x, box.min.x);
  EXPECT_GT(unwrapped[0].max.x, box.max.x);
  EXPECT_NEAR(unwrapped[0].Center().x, box.Center().x, 0.5f);
  words->visibleCharacters = 0;
  EXPECT_TRUE(words->LineRects().empty());

  const std::vector<ShownGraphic> graphics = GraphicsOnScreen();
  const auto shown = std::ranges::find_if(
      graphics, [](const ShownGraphic& each) { return each.graphic->GetNode().Name() == "Words"; });
  ASSERT_NE(shown, graphics.end());
  EXPECT_EQ(shown->clip, ScreenRect(*FindNode("Window")));
  // The area is that of the node's box, 90 wide and cut to the window's 60, not that of the words
  // that overflow it.
  EXPECT_EQ(shown->area, Intersection(ScreenRect(words->GetNode()), shown->clip));
}

}  // namespace
}  // namespace engine
