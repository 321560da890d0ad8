/*
 * Plays touches on small scenes built from text and checks what picking, swiping, dragging and
 * world buttons make of them, along with the second counter and the shuffle. Catcher and Clock are
 * games that only take notes: one writes down the item and trigger index at each Action, the other
 * the seconds it hears. Tests give positions in world units, which ScreenOf turns into pixels. The
 * waits between touches belong to the cases, since double clicks and counting depend on time.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/Buttons.h"
#include "game/minigames/DragAndDrop.h"
#include "game/minigames/PickTools.h"
#include "tests/engine/input/TouchTest.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vec2;

/// Stands for a game: notes what the input kits hand it.
class Catcher : public RuleMiniGame, public IDragAndDropAction, public IRuleMiniGameMoreTriggers {
 public:
  static void Describe(engine::Schema<Catcher>& /*schema*/) {}
  void Action() override {
    // With a PickupItem on the node the object is read from it, otherwise from item, which a drop
    // zone fills. A null one is noted as "none", so a call without an item still leaves a trace.
    const PickupItem* pickup = GetNode().As<PickupItem>();
    const Ref<engine::Node> picked = pickup ? pickup->currentPickObject : item;
    actions.push_back(picked ? picked->Name() + "@" + std::to_string(indexTrigger) : "none");
  }
  void EndGame() override {}

  std::vector<std::string> actions;
};
REGISTER_COMPONENT(Catcher);

/// Counts as a game with a time limit does.
class Clock : public MiniGame {
 public:
  static void Describe(engine::Schema<Clock>& /*schema*/) {}
  void Begin() { Restart(CountSeconds(3)); }
  bool End() { return EndOnce(MiniGamesResult::WIN); }

  std::string heard;

 protected:
  // Digits and "!" go into one string, so a single comparison checks both the count and its order.
  void OnSecond(int count) override { heard += std::to_string(count); }
  void OnTimeUp() override { heard += "!"; }
};
REGISTER_COMPONENT(Clock);

// ScreenOf needs this to agree with the scale of the camera in eye. With another scale the touches
// would miss the areas they aim at.
constexpr float kPixelsPerUnit = 240;

class KitsTest : public engine::TouchTest {
 protected:
  static Vec2 ScreenOf(Vec2 world) { return kCenter + world * kPixelsPerUnit; }
  void DragTo(Vec2 from, Vec2 to) {
    Press(ScreenOf(from));
    // The finger travels in ten equal steps rather than one jump, then rests for 0.2 s, so the
    // world runs with the item held over its destination before the release.
    for (int step = 1; step <= 10; ++step) Move(ScreenOf(from + (to - from) * (static_cast<float>(step) / 10)));
    world.RunFor(0.2s);
    Release();
  }

  Ref<engine::Node> eye = Place("Camera: {}");
};

TEST_F(KitsTest, APickRunsTheActionOnlyForAPickableItemThatWasNotSwiped) {
  const Ref<engine::Node> game = Place(R"(
    name: Game
    PickupItem: {}
    SwipeMoveLocation: {}
    Catcher: {}
    children:
      - {name: Stone, position: [1, 0], BoxArea: {size: 1}, PickableObject: {}}
      - {name: Used, position: [-1, 0], BoxArea: {size: 1}, PickableObject: {isPickable: false}}
      - name: Glowing
        position: [0, 2]
        BoxArea: {size: 1}
        PickableObject: {}
        LightEffectDragdeObject: {lightEffect: Glow}
        children: [{name: Glow, active: false}])");
  const Ref<Catcher> catcher = game->Get<Catcher>();

  // Of these three taps only Stone's is noted: Used isn't pickable, and nothing lies at (0, -3).
  Tap(ScreenOf({1, 0}));
  Tap(ScreenOf({-1, 0}));
  Tap(ScreenOf({0, -3}));
  Press(ScreenOf({0, 2}));
  // The glow is lit while the finger is down. Releasing without a swipe puts it out and counts as
  // the pick noted as "Glowing@0".
  EXPECT_TRUE(game->FindDescendant("Glow")->IsActiveSelf());
  Release();
  EXPECT_THAT(catcher->actions, testing::ElementsAre("Stone@0", "Glowing@0"));
  EXPECT_FALSE(game->FindDescendant("Glow")->IsActiveSelf());

  // A swipe that moves the scene picks nothing, and puts the glow out.
  Pull(ScreenOf({0, 2}), {-200, 0});
  EXPECT_FALSE(game->FindDescendant("Glow")->IsActiveSelf());
  Release();
  EXPECT_EQ(catcher->actions.size(), 2u);
  // 200 pixels at 240 to the unit are about 0.83 units, so the swipe has carried the whole game
  // node left.
  EXPECT_LT(game->WorldPosition().x, -0.5f);

  // The old limits hold the scene within five units of the middle.
  DragTo({0, -3}, {-8, -3});
  EXPECT_FLOAT_EQ(game->WorldPosition().x, -SwipeMoveLocation::kOldLimit);
}

TEST_F(KitsTest, AnItemDroppedOnAZoneIsTheGamesItemAsTheActionRunsEvenWhenItJumpsHome) {
  const Ref<engine::Node> game = Place(R"(
    name: Game
    DragAndDropSystem: {draggedObject: [Lens, Spent], isReturnToOriginalCoordinates: true}
    Catcher: {}
    children:
      - {name: Lens, position: [-1, -2], BoxArea: {size: 0.6}, PickableObject: {}}
      - {name: Spent, position: [1, -2], BoxArea: {size: 0.6}, PickableObject: {isAction: NotAction}}
      - name: Socket
        position: [0, 2]
        BoxArea: {size: 1, trigger: true}
        TriggerDragAndDropForRule: {ruleMiniGameItem: Game, index: 3})");
  const Ref<Catcher> catcher = game->Get<Catcher>();
  world.Step();

  DragTo({-1, -2}, {0, 2});
  // The lens is back at its start by now, yet "Lens@3" is expected below: the action saw the item
  // and the zone's index before they were lost.
  EXPECT_EQ(game->Find("Lens")->WorldPosition(), engine::Vec3(-1, -2, 0));
  DragTo({1, -2}, {0, 2});
  Tap(ScreenOf({0, 0}));
  // Neither the drop of Spent, marked NotAction, nor the tap on empty space hands over an item, so
  // both later calls note "none".
  EXPECT_THAT(catcher->actions, testing::ElementsAre("Lens@3", "none", "none"));
  EXPECT_FALSE(catcher->item);
}

TEST_F(KitsTest, AHeldItemStaysWithinTheBorderAndMovesToItsDragParent) {
  const Ref<engine::Node> game = Place(R"(
    name: Game
    DragAndDropSystem: {draggedObject: [Lens], isSetBorder: true}
    children:
      - {name: Shelf}
      - {name: Hand}
      - name: Lens
        BoxArea: {size: 1}
        PickableObject: {}
        ChangeParentPickItem: {baseLayerObject: Shelf, dragLayerObject: Hand})");
  const Ref<engine::Node> lens = game->Find("Lens");
  // The lens is built directly under Game, so it is put on the shelf by hand to begin in its base
  // layer.
  lens->SetParent(game->Find("Shelf"));
  world.Step();
  Pull(ScreenOf({0, 0}), Vec2(0, 8) * kPixelsPerUnit);
  world.RunFor(0.3s);
  EXPECT_EQ(lens->Parent()->Name(), "Hand");
  const engine::Ref<engine::Camera> camera = eye->Get<engine::Camera>();
  // The finger went eight units up, but the height comes from the camera's orthographicSize times
  // kBorderShare, not from the finger.
  EXPECT_NEAR(lens->WorldPosition().y, camera->orthographicSize * DragAndDropSystem::kBorderShare, 0.01f);
  Release();
  EXPECT_EQ(lens->Parent()->Name(), "Shelf");
}

TEST_F(KitsTest, AWorldButtonClicksOnAPressAndReleaseOverItAndTellsTwoQuickReleases) {
  const Ref<engine::Node> node = Place("{name: Bunch, BoxArea: {size: 1}, SpriteRenderer: {}, Buttons: {}}");
  const Ref<engine::SpriteRenderer> renderer = node->Get<engine::SpriteRenderer>();
  const Ref<Buttons> button = node->Get<Buttons>();
  const auto rest = std::make_shared<engine::Sprite>(engine::Bitmap({4, 4}, engine::Bitmap::kRgba));
  const auto pressed = std::make_shared<engine::Sprite>(engine::Bitmap({4, 4}, engine::Bitmap::kRgba));
  renderer->sprite = rest;
  button->Hoverimg = pressed;
  // Normalimg is filled from the renderer during this step, so the resting sprite has to be set
  // before it.
  world.Step();
  EXPECT_EQ(button->Normalimg, rest);

  std::vector<std::string> heard;
  // The note records which sprite is showing while the handler runs. "click, pressed" proves that
  // the click is reported before the resting sprite returns.
  button->OnButtonClick.Add([&] { heard.push_back(renderer->sprite == pressed ? "click, pressed" : "click"); });
  button->OnDoubleClick.Add([&] { heard.emplace_back("double"); });
  Tap(ScreenOf({0, 0}));
  world.Step();
  EXPECT_EQ(renderer->sprite, rest);

  // Released elsewhere, a press clicks nothing, but its release counts toward a double click.
  world.RunFor(0.5s);
  Press(ScreenOf({0, 0}));
  Move(ScreenOf({3, 0}));
  Release();
  Tap(ScreenOf({0, 0}));
  // The tap just made closely followed the release made elsewhere, so it gave "double" and then
  // its own click. This wait keeps it from pairing with the next tap, which lands outside the area
  // and adds nothing.
  world.RunFor(0.5s);
  Tap(ScreenOf({2, 0}));
  EXPECT_THAT(heard, testing::ElementsAre("click, pressed", "double", "click, pressed"));
}

TEST_F(KitsTest, TheTickerCountsWholeSecondsAndTheEndComesOnce) {
  const Ref<engine::Node> node = Place("Clock: {}");
  const Ref<Clock> clock = node->Get<Clock>();
  clock->Begin();
  // The count starts at 1 at once and goes up each second, so 1, 2 and 3 are heard by 2.5 s and
  // "!" comes at 3 s. Checking at half seconds stays clear of the borders.
  world.RunFor(2.5s);
  EXPECT_EQ(clock->heard, "123");
  world.RunFor(1s);
  EXPECT_EQ(clock->heard, "123!");

  clock->Begin();
  EXPECT_TRUE(clock->End());
  EXPECT_FALSE(clock->End());
  EXPECT_TRUE(clock->HasEnded());
  // The ending waits its second; the game is gone before it reports.
  world.RunFor(0.5s);
  // The "1" is the restarted count's first call, made before End.
  EXPECT_EQ(clock->heard, "123!1");
  node->Destroy();
  // No expectation follows: the step itself is the check, as it must get by without the destroyed
  // game.
  world.Step();
}

TEST_F(KitsTest, AShuffleKeepsEveryEntry) {
  std::vector<int> numbers{1, 2, 3, 4, 5, 6};
  Shuffle(numbers);
  // The shuffled order is random, so sorting first leaves only lost or doubled entries to fail the
  // comparison.
  std::ranges::sort(numbers);
  EXPECT_THAT(numbers, testing::ElementsAre(1, 2, 3, 4, 5, 6));
}

}  // namespace
}  // namespace game
