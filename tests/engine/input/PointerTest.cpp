/*
 * Drives the pointer system from raw input to its effects: button clicks, drags, the back key and
 * collider queries. Input is pushed into `Input` and takes effect at the next step of the world,
 * so the helpers of `TouchTest` step after each push. Handlers write words into `heard`, and a
 * `Zone` writes one character for each overlap callback, which lets the tests compare whole
 * sequences.
 */
#include "engine/input/Collider.h"
#include "engine/input/PointerRouter.h"
#include "engine/input/Relays.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/input/TouchTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class PointerTest : public TouchTest {
 protected:
  void SetUp() override {
    button->onClick.Add([this] { heard.emplace_back("click"); });
    const Ref<DragRelay> relay = screen->Find("Area")->Get<DragRelay>();
    relay->onBegin.Add([this] { heard.emplace_back("begin"); });
    relay->onEnd.Add([this] { heard.emplace_back("end"); });
  }

  // The button sits inside the draggable area, so one press may become a click or a drag. `Cover`
  // comes later among the children and so lies on top, but blocks nothing until a test activates
  // it.
  Ref<Node> screen = Place(R"(
    Canvas: {}
    children:
      - name: Area
        rect: fill
        DragRelay: {}
        GraphicGroup: {}
        children:
          - name: Button
            rect: {width: 200, height: 200}
            Button: {face: Face}
            children: [{name: Face, rect: fill, Image: {color: "#00000000"}}]
      - {name: Cover, active: false, rect: fill, Image: {}, DragRelay: {}})");
  // Found through `screen`, which must therefore be declared first.
  Ref<Button> button = screen->GetInTree<Button>();
  std::vector<std::string> heard;
};

TEST_F(PointerTest, AQuickTapIsPolledOverTwoFramesAndClicksThroughAChild) {
  Input& input = Get<Input>();
  // Both events come before one step. The press is shown in that frame and the release is held
  // over to the next, so code that polls once a frame misses neither.
  input.PushPointerDown(0, kCenter);
  input.PushPointerUp(0, kCenter);
  world.Step();
  EXPECT_TRUE(input.WasPressed() && input.IsHeld() && !input.WasReleased());
  // The button's face shrinks while pressed, and needs some time after the release to return to
  // full size.
  EXPECT_LT(button->GetNode().Child(0)->Scale().x, 1);
  world.Step();
  EXPECT_TRUE(input.WasReleased() && !input.IsHeld());
  EXPECT_THAT(heard, ElementsAre("click"));
  world.RunFor(0.5s);
  EXPECT_TRUE(input.Touches().empty());
  EXPECT_EQ(button->GetNode().Child(0)->Scale().x, 1);
}

TEST_F(PointerTest, AWobbleStillClicksButADragDoesNot) {
  // A movement of 10 stays a click and one of 60 becomes a drag, so the threshold lies between
  // them.
  Pull(kCenter, {10, 0});
  Release();
  Pull(kCenter, {60, 0});
  Release();
  EXPECT_THAT(heard, ElementsAre("click", "begin", "end"));
}

TEST_F(PointerTest, NoClickWhenCoveredLockedCancelledOrDestroyed) {
  const auto expectNoClick = [this] {
    // The query and a real tap must agree, so both are checked in each state.
    EXPECT_FALSE(Get<PointerRouter>().TapTargetAt(kCenter));
    Tap(kCenter);
  };
  screen->Find("Cover")->SetActive(true);
  expectNoClick();
  screen->Find("Cover")->SetActive(false);
  button->SetInteractable(false);
  expectNoClick();
  button->SetInteractable(true);
  screen->GetInTree<GraphicGroup>()->interactable = false;
  expectNoClick();
  screen->GetInTree<GraphicGroup>()->interactable = true;

  // Two presses that never become clicks: one is cancelled by the system, and the other loses its
  // button before the finger is lifted.
  Press(kCenter);
  Get<Input>().PushPointerCancel(0);
  world.Step();
  Press(kCenter);
  button->GetNode().Destroy();
  world.Step();
  Release();
  EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(PointerTest, TheBackKeyPressesOnlyAButtonMarkedForItThatATapWouldReach) {
  const Ref<Node> page = Place(R"(
    Canvas: {sortingOrder: 1}
    children:
      - {name: Back, rect: {width: 200, height: 200}, Image: {}, Button: {backKey: true}}
      - {name: Sheet, active: false, rect: fill, Image: {}})");
  const Ref<Button> back = page->Find("Back")->Get<Button>();
  int backs = 0;
  back->onClick.Add([&] { ++backs; });
  const auto pressBack = [this] {
    Get<Input>().PushKey(Key::Back);
    world.Step();
  };

  pressBack();
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(heard.empty());

  // The back key is refused twice, first because the sheet covers the button and then because the
  // button is locked, so the count stays at 1.
  page->Find("Sheet")->SetActive(true);
  pressBack();
  page->Find("Sheet")->SetActive(false);
  back->SetInteractable(false);
  pressBack();
  EXPECT_EQ(backs, 1);
}

TEST_F(PointerTest, AHandlerCanHandTheDragToAnotherNode) {
  const Ref<Node> cover = screen->Find("Cover");
  cover->Get<DragRelay>()->onEnd.Add([this] { heard.emplace_back("cover's end"); });
  screen->Find("Area")->Get<DragRelay>()->onDrag.Add([&] {
    cover->SetActive(true);
    // From here on the drag's events go to the cover. That is why its own end is heard and the
    // "end" of `Area` is not.
    Get<PointerRouter>().CurrentEvent()->dragTarget = cover;
  });
  Pull(kCenter, {100, 0});
  Release();
  EXPECT_THAT(heard, ElementsAre("begin", "cover's end"));
}

using ColliderTest = TouchTest;

TEST_F(ColliderTest, QueriesRespectShapeLayerAndDepth) {
  const Ref<Node> scene = Place(R"(
    children:
      - {name: Eye, Camera: {}}
      - {name: Box, position: [0, 0, 5], rotation: [0, 0, 45], scale: [1, 1, 0], BoxArea: {size: 2}}
      - {name: Ball, layer: Toys, CircleArea: {radius: 0.5}}
      - {name: Hook, position: [10, 0, 0], PolygonArea: {points: [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [0, 1]]}})");
  const Colliders& colliders = Get<Colliders>();
  // Both shapes lie under the centre. The ball at depth 0 is nearer than the box at depth 5, until
  // the layer filter leaves the ball out.
  EXPECT_EQ(colliders.UnderScreenPoint(kCenter)->GetNode().Name(), "Ball");
  EXPECT_EQ(colliders.UnderScreenPoint(kCenter, {"Default"})->GetNode().Name(), "Box");
  // Turned by 45 degrees, the box of side 2 reaches about 1.41 along the x axis, so 1.3 is inside.
  // Along the diagonal it reaches only 1, while (0.9, 0.9) is about 1.27 away.
  EXPECT_EQ(colliders.AllAt({1.3f, 0}).size(), 1u);
  EXPECT_TRUE(colliders.AllAt({0.9f, 0.9f}).empty());
  // In the polygon's own coordinates this is (2.5, 2), inside the upright arm. The point below is
  // (1, 2), in the notch, which a test of the bounding box alone would accept.
  EXPECT_EQ(colliders.AllAt({12.5f, 2}).size(), 1u);
  EXPECT_TRUE(colliders.AllAt({11, 2}).empty());
}

// Writes an overlap as text: `(` when it begins, `-` for each report while it lasts and `)` when
// it ends.
struct Zone : Component, TriggerListener {
  void OnOverlapBegin(Collider&) override { story += '('; }
  void OnOverlap(Collider&) override { story += '-'; }
  void OnOverlapEnd(Collider&) override { story += ')'; }
  std::string story;
};

TEST_F(ColliderTest, ATriggerReportsAnOverlapFromBeginningToEnd) {
  const Ref<Zone> zone = Place("BoxArea: {size: [4, 1], trigger: true}")->Add<Zone>();
  // The boxes form a cross, in which neither has a corner inside the other, so a test of corners
  // alone would miss the overlap.
  const Ref<Node> crossing = Place("BoxArea: {size: [1, 4]}");
  world.RunFor(0.1s);
  crossing->SetLocalPosition({5, 0, 0});
  world.RunFor(0.1s);
  EXPECT_THAT(zone->story, testing::MatchesRegex(R"(\(--+\))"));
}

TEST_F(ColliderTest, AZoneHearsOfItemsMovedByAnimationAndOfThoseThatAreHidden) {
  const Ref<Zone> zone = Place("BoxArea: {size: [1, 1], trigger: true}")->Add<Zone>();
  // The item slides from x = 3 to 0 within 0.2 s. The boxes are 1 wide, so they overlap once x
  // falls below 1, and hiding the item must end the overlap just as moving away does.
  const Ref<Node> item = Place(R"(
    position: [3, 0]
    BoxArea: {size: [1, 1]}
    Animator: {controller: {type: Animation, tracks: [{field: position.x, keys: {0: 3, 0.2: 0}}]}})");
  world.RunFor(0.3s);
  item->SetActive(false);
  world.RunFor(0.1s);
  EXPECT_THAT(zone->story, testing::MatchesRegex(R"(\(-+\))"));
}

TEST_F(ColliderTest, ABoxCanBeMovedAndResizedWhileItRuns) {
  const Ref<BoxArea> box = Place("BoxArea: {size: 1}")->Get<BoxArea>();
  box->SetCenter({2, 0});
  box->SetSize({3, 1});
  // The box now spans x from 0.5 to 3.5, so its old centre is outside and 3.4 is inside.
  EXPECT_FALSE(box->Contains({0, 0}));
  EXPECT_TRUE(box->Contains({3.4f, 0}));
  EXPECT_EQ(box->GetSize(), Vec2(3, 1));
  EXPECT_EQ(box->Center(), Vec2(2, 0));
}

}  // namespace
}  // namespace engine
