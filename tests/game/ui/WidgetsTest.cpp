/*
 * Runs small UI widgets in a simulated world: a view pool, a click binder, an animator wrapper,
 * sliding rows, screen scalers, mail links and a moving bubble. The world tests build nodes in
 * code or from scene text, drive them with calls, taps or a new screen size, and let time pass
 * before they look, because much of the work is spread over frames. Small helper types delay
 * creation, count clicks or record opened links, so that effects can be read as plain values.
 */
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/PreferenceKeys.h"
#include "game/ui/widgets/AdvancedAnimator.h"
#include "game/ui/widgets/HypperLinkTextSupport.h"
#include "game/ui/widgets/ImageTweenMove.h"
#include "game/ui/widgets/NewScrollSwipe.h"
#include "game/ui/widgets/OnClickBinder.h"
#include "game/ui/widgets/Scalers.h"
#include "game/ui/widgets/SnapRow.h"
#include "game/ui/widgets/UiViewPool.h"
#include "tests/engine/input/TouchTest.h"

namespace game {
namespace {

using engine::Node;
using engine::Ref;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;

using WidgetsTest = engine::TouchTest;

struct SlowFactory : IUiViewFactory<SnapItem> {
  engine::Task<Ref<SnapItem>> Create(Ref<Node> parent) override {
    // Gives up a frame before each view, so a warm-up can be cancelled part of the way through.
    co_await engine::NextFrame();
    co_return Node::Create("View", parent)->Add<SnapItem>();
  }
};

TEST_F(WidgetsTest, ThePoolKeepsWhatACancelledWarmUpMadeAndLendsItOut) {
  const auto pool = std::make_shared<UiViewPool<SnapItem>>(std::make_shared<SlowFactory>());
  const Ref<Node> root = Node::Create("Idle");
  const Ref<Node> list = Node::Create("List");
  const engine::CancelToken token;
  const engine::Task<> warmup = pool->Warmup(root, 5, token);
  EXPECT_TRUE(pool->Warmup(root, 9).IsDone());
  world.RunUntil([&] { return pool->TotalCount() == 1; });
  token.Cancel();
  EXPECT_THROW(world.Await(warmup), engine::Cancelled);

  const Ref<SnapItem> first = pool->Rent(list);
  EXPECT_TRUE(first->GetNode().IsActive() && first->GetNode().Parent() == list);
  // Just one view was counted at the cancel, yet two can be rented: the one in the making is
  // finished and kept. The third rent gives an empty reference.
  EXPECT_TRUE(pool->Rent(list));
  EXPECT_FALSE(pool->Rent(list));
  pool->Return(first);
  pool->Return(first);
  // The second return of the same view must not count. The pool owns two, so a target of 3 makes
  // one more; with one still lent out, two are available.
  world.Await(pool->Warmup(root, 3));
  EXPECT_EQ(pool->AvailableCount(), 2);
  // The view that has waited longest goes out first, before the newly made one.
  EXPECT_EQ(pool->Rent(list), first);

  pool->Dispose();
  // Nodes go at the step, the lent ones under the list included. No count can be negative, so a
  // sum of 0 means that all three are 0.
  world.Step();
  EXPECT_EQ(pool->TotalCount() + root->ChildCount() + list->ChildCount(), 0);
}

struct Panel : engine::Component {
  void Count() { ++clicks; }
  engine::Task<> CountTen() {
    clicks += 10;
    co_return;
  }
  int clicks = 0;
};

TEST_F(WidgetsTest, TheBinderTakesTheFirstNodeDepthFirstAndGoesOnAfterAFault) {
  // Depth first, Box/Go comes before the Go directly under the root. If the other one were bound,
  // the click on Box/Go would count nothing and the sum would be 10 rather than 11.
  const Ref<Node> root = Place(R"(
    name: Root
    Button: {}
    children: [{name: Box, children: [{name: Go, Button: {}}]}, {name: Go, Button: {}}])");
  Panel& panel = *root->Add<Panel>();
  OnClickBinder::Bind(panel,
                      {{"Lost", &Panel::Count}, {"Box", &Panel::Count}, {"Go", &Panel::Count}, {"", &Panel::CountTen}});
  EXPECT_THAT(TakeErrors(), ElementsAre(R"x([OnClick] Object "Lost" not found in "Root(Clone)")x",
                                        R"([OnClick] Button component not found on object "Box")"));
  root->Find("Box/Go")->Get<engine::Button>()->Click();
  root->Get<engine::Button>()->Click();
  EXPECT_EQ(panel.clicks, 11);
}

TEST_F(WidgetsTest, TheAnimatorWrapperRestsReportsStatesAndRemembersParameters) {
  const Ref<Node> node = Place(R"(
    Animator:
      controller:
        parameters: {Go: 0, Pace: 0}
        states: [{name: Rest, length: 1}, {name: Jump, length: 0.2}]
        transitions: [{from: Rest, to: Jump, trigger: Go}, {from: Jump, to: Rest}]
    AdvancedAnimator: {waitAnimationNames: [Rest]})");
  AdvancedAnimator& wrapper = *node->Get<AdvancedAnimator>();
  std::string story;
  wrapper.RegisterStateStartHandler("Jump", [&] { story += '('; });
  wrapper.RegisterStateCompleteHandler("Jump", [&] { story += ')'; });
  // The inner call registers the handler and yields the handle that the outer call removes, so no
  // ! may appear in the story, while the other start handler stays.
  wrapper.UnregisterStateStartHandler("Jump", wrapper.RegisterStateStartHandler("Jump", [&] { story += '!'; }));
  world.Step();
  EXPECT_FALSE(wrapper.IsActive());

  wrapper.SetFloat("Pace", 2.5f);
  wrapper.SetTrigger("Go");
  world.RunFor(1s);
  // The plus belongs to the closing bracket alone: the start is reported once, the completion at
  // least once.
  EXPECT_THAT(story, testing::MatchesRegex(R"(\(\)+)"));
  EXPECT_FALSE(wrapper.IsActive());

  node->SetActive(false);
  node->SetActive(true);
  EXPECT_EQ(node->Get<engine::Animator>()->Parameter("Pace"), 2.5f);
}

TEST_F(WidgetsTest, ASnapRowWrapsWhileDraggedAndSnapsWhenLetGo) {
  const Ref<Node> row = Place(R"(
    ScrollRectSnap: {panel: Panel, center: ., bttn: [A, B, C]}
    children:
      - name: Panel
        children:
          - {name: A, position: [-4, 0, 0], SnapItem: {}}
          - {name: B, SnapItem: {}}
          - {name: C, position: [4, 0, 0], SnapItem: {}})");
  const auto isEnlarged = [&](const char* name) { return row->FindDescendant(name)->Get<SnapItem>()->uvelich; };
  world.Step();
  row->Get<SnapRow>()->StartDrag();
  // The items now stand at -7, -3 and 1. A is too far out and moves by the row's length of 3 times
  // 4, from -4 to 8, which puts it at 5, past C.
  row->Find("Panel")->SetOffset({-3, 0});
  world.RunFor(1s);
  EXPECT_EQ(row->Find("Panel/A")->Offset().x, 8);
  // C is nearest to the centre by now, but B is still the enlarged one until the drag ends.
  EXPECT_TRUE(isEnlarged("B"));

  row->Get<SnapRow>()->EndDrag();
  world.RunFor(5s);
  EXPECT_TRUE(isEnlarged("C") && !isEnlarged("B"));
  // C sits at 4, so the panel eases to -4; the tolerance leaves room for the last bit of easing.
  EXPECT_NEAR(row->Find("Panel")->Offset().x, -4, 0.02);
}

TEST_F(WidgetsTest, ASwipeRowEasesToTheNearestCardAndCopesWithOne) {
  const Ref<Node> row = Place(R"(
    Scrollbar: {}
    Text: {}
    NewScrollSwipe:
      {ScrollBar: ., descriptionText: ., descriptions: [a, b, c, d, e], standartSize: 100, upSize: 150}
    children:
      - each: {from: 1, to: 5}
        Image: {}
        MainPhoneBtnGuid: {ForSprite: ., ForSpriteLoaded: Picture}
        children: [{name: Picture, rect: {width: 40, height: 40}, Image: {}}])");
  NewScrollSwipe& swipe = *row->Get<NewScrollSwipe>();
  engine::Scrollbar& bar = *row->Get<engine::Scrollbar>();
  swipe.objects = row->Children();
  swipe.OpenNewScrollSwipe();
  // Five cards lie at 0, 0.25, 0.5, 0.75 and 1, so 0.6 is nearest to 0.5, the third card, with
  // text c.
  bar.SetValue(0.6f);
  Tap(kCenter);
  world.RunFor(2s);
  EXPECT_EQ(bar.Value(), 0.5f);
  EXPECT_EQ(row->Get<engine::Text>()->GetText(), "c");
  EXPECT_EQ(row->Child(0)->Size(), Vec2(100));
  EXPECT_EQ(row->Child(2)->Size(), Vec2(150));
  // The picture grows with its card: 40 times 150 / 100 is 60.
  EXPECT_EQ(row->Child(2)->Child(0)->Size(), Vec2(60));

  // With one card there is no gap to divide the scroll range by, and its coordinate has to be 0.
  // Index 0 is also the one entry left to open at.
  swipe.objects.resize(1);
  swipe._whatElementFirst = 0;
  swipe.OpenNewScrollSwipe();
  EXPECT_THAT(swipe.Coordinates, ElementsAre(0));
}

TEST_F(WidgetsTest, ASwipeRowCentresEachCardAtItsValueHoweverWideItsViewIs) {
  // The row's padding is right for a view 800 wide, as a row that spans the phone's canvas has it.
  for (const float width : {800.f, 1333.f, 500.f}) {
    SCOPED_TRACE(width);
    const Ref<Node> view = Place(fmt::format(R"(
      rect: {{width: {}, height: 400}}
      ScrollView: {{content: Content, horizontal: true, vertical: false, horizontalBar: .}}
      Scrollbar: {{}}
      NewScrollSwipe: {{ScrollBar: ., standartSize: 240, upSize: 300}}
      children:
        - name: Content
          rect: {{left: 0, top: 0, bottom: 0}}
          RowLayout: {{padding: [250, 0]}}
          SizeFitter: {{width: true}}
          children:
            - each: {{from: 0, to: 4}}
              name: "Card${{item}}"
              rect: {{width: 300, height: 400}}
              MainPhoneBtnGuid: {{ForSprite: Frame}}
              children: [{{name: Frame, rect: {{width: 240, height: 320}}, Image: {{}}}}])",
                                             width));
    NewScrollSwipe& swipe = *view->Get<NewScrollSwipe>();
    swipe.objects = view->Find("Content")->Children();
    swipe.OpenNewScrollSwipe();
    for (int card = 0; card < 5; ++card) {
      view->Get<engine::Scrollbar>()->SetValue(swipe.Coordinates.at(card));
      world.Step();
      EXPECT_NEAR(engine::ScreenRect(*swipe.objects.at(card)).Center().x, engine::ScreenRect(*view).Center().x, 0.5f)
          << card;
    }
  }
}

TEST_F(WidgetsTest, ScalersFollowTheScreen) {
  // A screen narrower than 1080 x 2400 for its height is scaled by its width, so that it still holds 800 units across.
  const struct {
    glm::ivec2 screen;
    // Height scales by 1.35 / 2400 and width by 1 / 800. At 1080 x 2520 the height alone would
    // give 1.4175, but the width limits it to 1.35. The camera gets a size of its own on the first
    // two screens and keeps the scene's 7 on the rest.
    float byHeight, byWidth, cameraSize;
  } cases[] = {{{1080, 2400}, 1.35f, 1.35f, 5.56f},  {{720, 1280}, 0.72f, 0.9f, 5.5f},
               {{1170, 2532}, 1.42425f, 1.4625f, 7}, {{1536, 2048}, 1.152f, 1.92f, 7},
               {{1080, 2520}, 1.35f, 1.35f, 7},      {{904, 2316}, 1.13f, 1.13f, 7}};
  for (const auto& [screen, byHeight, byWidth, cameraSize] : cases) {
    engine::Get<engine::Screen>().size = screen;
    const Ref<Node> scene = Place(R"(
      children:
        - {name: Eye, Camera: {orthographicSize: 7}, IzmenenieEkrana: {canvass: [Listed]}}
        - {name: Listed, Canvas: {}}
        - {name: Tall, Canvas: {camera: Eye}, IzmenitScaleCanvas: {isCanvasToCamera: true}}
        - {name: Wide, Canvas: {}, IzmenitScaleWidthCanvas: {}})");
    world.RunFor(0.1s);
    const auto canvas = [&](const char* name) { return scene->Find(name)->Get<engine::Canvas>(); };
    EXPECT_EQ(scene->Find("Eye")->Get<engine::Camera>()->orthographicSize, cameraSize);
    EXPECT_FLOAT_EQ(canvas("Listed")->ScaleFactor(), byHeight);
    EXPECT_FLOAT_EQ(canvas("Tall")->ScaleFactor(), byHeight);
    EXPECT_EQ(canvas("Tall")->Mode(), engine::CanvasMode::Camera);
    EXPECT_FLOAT_EQ(canvas("Wide")->ScaleFactor(), byWidth);
  }
}

TEST(WorldCameraSize, ANarrowerScreenSeesThePhonesWidthAndMoreUpAndDown) {
  constexpr float kPhoneWidth = 4.95f * 2 * 1080 / 2400;
  const struct {
    glm::ivec2 screen;
    // Narrow means a width below 1080 / 2400 = 0.45 of the height. 904 x 2316 comes to 0.39 and
    // needs a size of about 5.71 to show the phone's 4.455 units across. A screen of 0 by 0 keeps
    // the size and must not lead to a division by 0.
    bool isNarrow;
  } cases[] = {{{1080, 2400}, false}, {{720, 1280}, false}, {{1536, 2048}, false},
               {{1080, 2520}, true},  {{904, 2316}, true},  {{0, 0}, false}};
  for (const auto& [screen, isNarrow] : cases) {
    SCOPED_TRACE(screen.x);
    const float size = WorldCameraSize(4.95f, screen.x, screen.y);
    if (!isNarrow) {
      EXPECT_EQ(size, 4.95f);
      continue;
    }
    EXPECT_GT(size, 4.95f);
    EXPECT_FLOAT_EQ(2 * size * static_cast<float>(screen.x) / static_cast<float>(screen.y), kPhoneWidth);
  }
}

TEST_F(WidgetsTest, AWidenedViewSeesTheBackdropsGoOnPastTheEndsOfThePhonesViewAndGetsItsSizeBack) {
  // The phone's view ends 4.95 above and below its centre and 2.2275 to either side. Room reaches
  // down to -4.9 and still counts as reaching the bottom; Short stops at -4.7 and does not. Narrow
  // goes just 1.5 sideways, while Floor goes down to -5.1 and Sea to -5. Framed is as big as Room
  // but has an Animator, and is left alone.
  const Ref<Node> scene = Place(R"(
    children:
      - {name: Eye, position: [0, 0, -10], Camera: {orthographicSize: 4.95}}
      - name: Game
        children:
          - {name: Room, position: [0.5, 0.1], SpriteRenderer: {size: [8, 10]}}
          - {name: Halved, scale: 0.5, SpriteRenderer: {size: [16, 20]}}
          - {name: Short, position: [0, 0.3], SpriteRenderer: {size: [8, 10]}}
          - {name: Narrow, SpriteRenderer: {size: [3, 10]}}
          - {name: Floor, position: [0, -4.6], SpriteRenderer: {size: [9, 1]}}
          - {name: Lens, position: [1.5, -3], SpriteRenderer: {size: [1, 1]}}
          - {name: Framed, SpriteRenderer: {size: [8, 10]}, Animator: {}}
          - {name: Sea, position: [0, -3.1], Mesh: {size: [9, 3.8]}}
          - name: Screen
            Canvas: {}
            children:
              - {name: Backdrop, rect: {width: 1422, height: 1778}, Image: {}}
              - {name: Panel, rect: {width: 680, height: 700}, Image: {}}
              - {name: Raised, rect: {width: 1422, height: 1778, y: 40}, Image: {}})");
  const auto picture = std::make_shared<engine::Sprite>(engine::Bitmap({4, 4}));
  for (const auto& renderer : scene->GetAllInTree<engine::SpriteRenderer>()) renderer->sprite = picture;
  for (const auto& image : scene->GetAllInTree<engine::Image>()) image->sprite = picture;
  const auto camera = scene->Find("Eye")->Get<engine::Camera>();
  Node& game = *scene->Find("Game");
  const auto beyond = [&](const char* name) {
    const Ref<Node> node = game.Find(name);
    if (const auto sprite = node->Get<engine::SpriteRenderer>()) return sprite->beyond;
    if (const auto mesh = node->Get<engine::Mesh>()) return mesh->beyond;
    return node->Get<engine::Image>()->beyond;
  };

  // Left, bottom, right and top: twice as far as the view reaches, where a picture reaches the phone's ends.
  const struct {
    glm::ivec2 screen;
    // Twice the view's height. 904 x 2316 is narrow, so the view grows to about 11.41 high and the
    // reach is about 22.83; 1768 x 2208 is wider than the phone and keeps 9.9.
    float reach;
  } screens[] = {{{904, 2316}, 2 * 4.95f * 2 * 1080 / 2400 * 2316 / 904}, {{1768, 2208}, 2 * 9.9f}};
  for (const auto& [screen, reach] : screens) {
    SCOPED_TRACE(screen.x);
    engine::Get<engine::Screen>().size = screen;
    // Cleared so that a value from the first screen cannot pass for one of the second.
    for (const auto& renderer : scene->GetAllInTree<engine::SpriteRenderer>()) renderer->beyond = engine::Vec4(0);
    WiderView view;
    view.Widen(camera, game);
    // A second call must not widen the widened view, nor take its size for the one to restore.
    view.Widen(camera, game);
    EXPECT_FLOAT_EQ(camera->ViewSize().y, reach / 2);
    // The values are in the node's own units, so Halved, at half scale, needs twice the reach.
    // Images count in canvas units: Backdrop goes on by twice its height of 1778. Raised, moved up
    // by 40, leaves the bottom end uncovered and gets nothing.
    const struct {
      const char* name;
      engine::Vec4 beyond;
    } cases[] = {
        {"Room", engine::Vec4(reach)},     {"Halved", engine::Vec4(2 * reach)},
        {"Short", {0, 0, 0, reach}},  // Not as high as the phone's view: only its top goes on.
        {"Narrow", engine::Vec4(0)},       {"Floor", {0, reach, 0, 0}},
        {"Lens", engine::Vec4(0)},         {"Framed", engine::Vec4(0)},
        {"Sea", {0, reach, 0, 0}},         {"Screen/Backdrop", engine::Vec4(2 * 1778)},
        {"Screen/Panel", engine::Vec4(0)}, {"Screen/Raised", engine::Vec4(0)},
    };
    for (const auto& [name, expected] : cases) {
      for (int side = 0; side < 4; ++side) EXPECT_NEAR(beyond(name)[side], expected[side], 1e-3) << name << side;
    }
    view.Restore();
    EXPECT_EQ(camera->orthographicSize, 4.95f);
  }
}

TEST(MailLinks, EachAddressIsWrappedOnceAndALongOneShortened) {
  using Links = HypperLinkTextSupport;
  const std::string link = R"(<#7f7fe5><u><link="Me@x.org">Me@x.org</link></u></color>)";
  const std::string linked = Links::WithLinks("Пишите: Me@x.org или Me@x.org, @ нет");
  EXPECT_EQ(linked, "Пишите: " + link + " или " + link + ", @ нет");
  // A second pass must find nothing to wrap in text that already holds links.
  EXPECT_EQ(Links::WithLinks(linked), linked);
  EXPECT_THAT(Links::ShortLink("abcdefghijklmnop@example.org"), HasSubstr(">abcdefghijklmnop@example.org<"));
  // 28 characters are shown whole. At 29 the middle goes: the first 9, three dots and the last 16
  // make 28 again.
  EXPECT_THAT(Links::ShortLink("abcdefghijklmnopq@example.org"), HasSubstr(">abcdefghi...nopq@example.org<"));
}

struct RecordingShell : engine::IShell {
  void OpenLink(const std::string& url) override { links.push_back(url); }
  void ShowWebPage(const std::string&) override {}
  void Share(const std::string&, const std::string&) override {}
  void CopyToClipboard(const std::string&) override {}
  std::string ClipboardText() const override { return {}; }
  void KeepScreenAwake() override {}
  std::vector<std::string> links;
};

TEST_F(WidgetsTest, ATapOpensMailToTheLinkOrToTheEscapedSupportAddress) {
  const auto& shell = Install<engine::IShell, RecordingShell>();
  // In a mailto link ? starts the header fields and = sets one, so both have to come out escaped,
  // as %3F and %3D; the @ stays.
  engine::Prefs().SetString(pref::kSupportEmail, "help@x.org?bcc=thief");
  const Ref<Node> screen = Place(R"(
    Canvas: {}
    children: [{rect: fill, Text: {text: me@x.org}, HypperLinkTextSupport: {textErrorNetwork: .}}])");
  world.RunFor(0.1s);
  Tap(kCenter);
  // This tap lands beside the address and must open nothing: three taps leave two links.
  Tap(kCenter / 2.f);
  world.RunFor(0.3s);
  screen->GetInTree<HypperLinkTextSupport>()->WhatScene = HypperLinkTextSupport::kMailSupport;
  Tap(kCenter);
  world.RunFor(0.3s);
  EXPECT_THAT(shell.links, ElementsAre("mailto:me@x.org?subject=", "mailto:help@x.org%3Fbcc%3Dthief?subject="));
}

TEST_F(WidgetsTest, ABubblePausesArrivesAndEndsWithItsNode) {
  const Ref<Node> node = Place("{position: [2, 7, 0], ImageTweenMove: {myTransform: ., duration: 1}}");
  ImageTweenMove& bubble = *node->Get<ImageTweenMove>();
  // Pausing with no move running must not hold back the move that follows.
  bubble.Bubble_Pause();
  bubble.Bubble_Move();
  world.RunFor(0.5s);
  bubble.Bubble_Pause();
  world.RunFor(1s);
  // Half of the way from 2 to 10 is 6; the second spent paused must add nothing.
  EXPECT_NEAR(node->LocalPosition().x, 6, 0.3);
  bubble.Bubble_Play();
  world.RunFor(0.6s);
  EXPECT_EQ(node->LocalPosition(), engine::Vec3(10, 7, 0));

  bubble.Bubble_Move();
  // Destroyed in mid-move: nothing is asserted, the move just has to end along with its node.
  node->Destroy();
  world.RunFor(0.1s);
}

}  // namespace
}  // namespace game
