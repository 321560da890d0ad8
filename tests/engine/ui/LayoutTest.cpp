/*
 * Checks where canvases, rows, columns, grids and fitters put their nodes, first against numbers
 * worked out by hand and then against the layout itself. The second kind steps a frame, records
 * every rect, forces a full rebuild and expects the same rects, so a frame that misses a change
 * shows up as a difference. The trees are built from scene descriptions, and the larger one is
 * shared by the tests of changes and of animated fields.
 */
#include "engine/ui/Layout.h"

#include <fmt/format.h>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/engine/WorldTest.h"

namespace engine {
namespace {

using LayoutTest = WorldTest;

/// Left, top, width and height within the parent.
Vec4 PlaceOf(const Ref<Node>& node) {
  // World y grows upwards, so the distance from the top is taken between the two upper edges.
  const Rect outer = node->Parent()->WorldRect();
  const Rect own = node->WorldRect();
  return {own.min.x - outer.min.x, outer.max.y - own.max.y, own.Size()};
}

TEST_F(LayoutTest, ACanvasScalesBetweenItsReferenceWidthAndHeight) {
  Get<Screen>().size = {1080, 2400};
  const Ref<Node> node = Place("{Canvas: {referenceResolution: [1080, 1920], match: 0.5}}");
  const Ref<Canvas> canvas = node->Get<Canvas>();
  // Width alone asks for 1080 / 1080 = 1 and height for 2400 / 1920 = 1.25. Halfway between them
  // is the geometric mean, about 1.118; the plain average of 1.125 would fail here.
  EXPECT_NEAR(canvas->ScaleFactor(), std::sqrt(1.25f), 1e-4);
  canvas->SetReferenceResolution({540, 1920}, 0);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
  canvas->SetReferenceResolution({540, 1920}, 1);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.25f);
}

TEST_F(LayoutTest, ACanvasOfAReferenceHeightKeepsItsLeastWidthOnANarrowScreen) {
  const Ref<Canvas> canvas = Place("{Canvas: {referenceHeight: 1600, leastWidth: 720}}")->Get<Canvas>();
  // The factor is the smaller of height / 1600 and width / 720. For 1080 x 2520 the height asks
  // for 1.575, which would leave a width of only 686 units, so 1080 / 720 = 1.5 wins. For 1536 x
  // 2048 the height's 1.28 leaves 1200 units and stands.
  const struct {
    glm::ivec2 screen;
    float factor;
  } cases[] = {{{1080, 2400}, 1.5f}, {{1536, 2048}, 1.28f}, {{1080, 2520}, 1.5f}, {{904, 2316}, 904 / 720.f}};
  for (const auto& [screen, factor] : cases) {
    Get<Screen>().size = screen;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), factor) << screen.x << "x" << screen.y;
    // The factor already follows the new screen, but the node's size is brought up to date here.
    canvas->Fit();
    EXPECT_GE(canvas->GetNode().Size().x, 720 - 1e-3f);
  }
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
  // Of the 500 units, 40 go to padding, 50 to Fixed and 10 to the one gap, as nodes that are off
  // or ignored add no gap of their own. Wide takes the remaining 400 and starts at 20 + 50 + 10 =
  // 80, whatever its pivot. Fixed is centred in the height: (100 - 40) / 2 = 30.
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
  // Called on the innermost text, with no frame stepped, yet the fitted panel above it must come
  // out right too.
  RebuildLayout(*panel->Find("Words"));

  const Ref<Text> words = panel->Find("Words")->Get<Text>();
  EXPECT_GT(words->LineCount(), 1);
  EXPECT_TRUE(words->Fits());
  // Padding leaves the grid 300 units, room for two cells of 100 with a gap of 10, since three
  // would need 320. The cells' 210 units are centred, which puts C at (300 - 210) / 2 = 45, one
  // row down at 50 + 10 = 60.
  EXPECT_EQ(PlaceOf(panel->Find("Grid/C")), Vec4(45, 60, 100, 50));
  // The terms are the padding of 20 above and below, the wrapped text, and two grid rows with
  // their gap: 50 + 10 + 50.
  EXPECT_FLOAT_EQ(panel->Size().y, 40 + words->GetNode().Size().y + 110);
}

/// Where every node of a tree lies, in the order of a walk.
std::vector<Rect> RectsIn(const Node& node) {
  // Parents come before their children, so two lists can be compared entry by entry while the tree
  // keeps its shape.
  std::vector<Rect> rects{node.WorldRect()};
  for (const auto& child : node.ChildList()) std::ranges::copy(RectsIn(*child), std::back_inserter(rects));
  return rects;
}

/// Steps a frame, and expects the tree to lie as a layout made afresh puts it.
void ExpectLaidOutAfresh(World& world, Node& root) {
  world.Step();
  // Must be read before the rebuild, which overwrites the rects the frame produced.
  const std::vector<Rect> stepped = RectsIn(root);
  RebuildLayout(root);
  EXPECT_EQ(stepped, RectsIn(root));
}

// Loose is ignored by the column, so Badge below it forms a layout of its own that no change in
// the panel's flow reaches. The string ends without a line break and its top keys are indented by
// four spaces; the animation test relies on both when it appends a component.
constexpr std::string_view kPanel = R"(
    rect: {width: 600}
    ColumnLayout: {padding: 10, spacing: 10}
    SizeFitter: {height: true}
    children:
      - {name: Title, Text: {text: Short}}
      - name: Row
        rect: {height: 100}
        RowLayout: {spacing: 10}
        children:
          - {name: A, rect: {width: 100, height: 50}}
          - {name: B, rect: {width: 100, height: 50}, LayoutItem: {grow: 1}}
          - {name: C, rect: {width: 100, height: 50}, LayoutItem: {grow: 1}}
      - name: Box
        ColumnLayout: {}
        SizeFitter: {height: true}
        children: [{name: Inner, rect: {height: 80}}]
      - {name: Hidden, active: false, rect: {height: 70}}
      - name: Loose
        rect: fill
        LayoutItem: {ignore: true}
        children:
          - {name: Badge, rect: {left: 0, width: 10}, RowLayout: {}, SizeFitter: {width: true}, children: [{name: Tag, Text: {text: New}}]})";

TEST_F(LayoutTest, AFrameAfterAChangeLaysOutAsAFreshLayoutWould) {
  // The changes reach the tree by different ways: through setters, by writing a public field
  // directly, by altering the hierarchy, and by switching, adding or removing components. Each
  // must be noticed without anyone asking for a rebuild.
  const std::vector<std::pair<std::string_view, std::function<void(Node&)>>> changes = {
      {"a text",
       [](Node& panel) {
         panel.Find("Title")->Get<Text>()->SetText(
             "A title that wraps across the panel, since it is far too long for one line");
       }},
      {"a text's field", [](Node& panel) { panel.Find("Title")->Get<Text>()->fontSize = 90; }},
      {"a text emptied", [](Node& panel) { panel.Find("Title")->Get<Text>()->SetText(""); }},
      {"a text in a tree laid out apart",
       [](Node& panel) { panel.Find("Loose/Badge/Tag")->Get<Text>()->SetText("Newest"); }},
      {"an added child", [](Node& panel) { Node::Create("D", panel.Find("Row"))->SetSize({60, 40}); }},
      {"a destroyed child", [](Node& panel) { panel.Find("Row/A")->Destroy(); }},
      {"a child switched on", [](Node& panel) { panel.Find("Hidden")->SetActive(true); }},
      {"a child switched off", [](Node& panel) { panel.Find("Row")->SetActive(false); }},
      {"another order", [](Node& panel) { panel.Find("Row/C")->SetSiblingIndex(0); }},
      {"a fitted child's size", [](Node& panel) { panel.Find("Box/Inner")->SetSize({0, 200}); }},
      {"a child moved elsewhere", [](Node& panel) { panel.Find("Box/Inner")->SetParent(panel.Find("Row")); }},
      {"the panel's width", [](Node& panel) { panel.SetSize({400, panel.Size().y}); }},
      {"a component switched off", [](Node& panel) { panel.Find("Loose")->Get<LayoutItem>()->SetEnabled(false); }},
      {"a component added", [](Node& panel) { panel.Find("Row/C")->Add<Text>()->SetText("Wide words"); }},
      {"a component removed", [](Node& panel) { panel.Find("Loose")->Get<LayoutItem>()->Remove(); }},
  };
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    // Each change gets a new panel, so that none builds on the one before it.
    const Ref<Node> panel = Place(kPanel);
    world.Step();
    world.Step();
    const std::vector<Rect> before = RectsIn(*panel);
    make(*panel);
    // A component goes at the end of the frame, so that frame's layout still sees it.
    world.Step();
    ExpectLaidOutAfresh(world, *panel);
    // Without this a change that moved nothing would pass, as the stepped and the rebuilt layout
    // would agree trivially.
    EXPECT_NE(before, RectsIn(*panel));
    panel->Destroy();
  }

  // The layout takes back what is moved out of its place.
  const Ref<Node> panel = Place(kPanel);
  world.Step();
  const std::vector<Rect> before = RectsIn(*panel);
  panel->Find("Row/A")->SetOffset({300, -300});
  ExpectLaidOutAfresh(world, *panel);
  EXPECT_EQ(before, RectsIn(*panel));
}

TEST_F(LayoutTest, AnimatedFieldsAreLaidOutOnEveryFrame) {
  for (const std::string_view track :
       {"{field: ColumnLayout.spacing.y, keys: {0: 10, 1: 40}}",
        "{target: B, field: LayoutItem.grow, ease: linear, keys: {0: 1, 1: 4}}",
        "{target: Title, field: Text.fontSize, ease: linear, keys: {0: 32, 1: 320}}",
        "{target: Inner, field: size.y, keys: {0: 80, 1: 160}}",
        "{target: Box, field: SizeFitter.min.y, ease: linear, keys: {0: 100, 1: 400}}"}) {
    SCOPED_TRACE(track);
    // The panel's text goes in as an argument, so its own braces are left alone; only the doubled
    // ones in the format string turn into single braces.
    const Ref<Node> panel = Place(fmt::format("{}\n    Animator: {{controller: {{tracks: [{}]}}}}", kPanel, track));
    for (int frame = 0; frame < 5; ++frame) {
      const std::vector<Rect> before = RectsIn(*panel);
      ExpectLaidOutAfresh(world, *panel);
      // The first frame also does the panel's first layout, so movement is only demanded from the
      // second on.
      if (frame > 0) EXPECT_NE(before, RectsIn(*panel));
    }
    panel->Destroy();
  }
}

}  // namespace
}  // namespace engine
