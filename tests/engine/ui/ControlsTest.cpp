/*
 * Drives scroll views, a slider and a text input with simulated touches and keys, then reads back
 * offsets, values and text. Each test places a node tree from a scene description and acts on it
 * around kCenter. The moment of each check matters: a drag moves content while the finger is still
 * down, but gliding and springing back need the world to run.
 */
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "tests/engine/input/TouchTest.h"

namespace engine {
namespace {

// The strip covers the list's whole first screenful, so a touch at the centre meets both views.
// The list hides 5000 - 1000 = 4000 units of height, the strip 4000 - 1000 = 3000 of width.
class ScrollViewTest : public TouchTest {
 protected:
  Ref<Node> screen = Place(R"(
    Canvas: {}
    children:
      - name: List
        rect: {width: 1000, height: 1000}
        Image: {}
        ScrollView: {content: Column}
        children:
          - name: Column
            rect: {left: 0, right: 0, top: 0, height: 5000}
            children:
              - name: Strip
                rect: {left: 0, right: 0, top: 0, height: 1000}
                Image: {}
                Scrollbar: {enabled: false}
                ScrollView: {content: Pages, horizontal: true, vertical: false, horizontalBar: ., inertia: false}
                children: [{name: Pages, rect: {left: 0, top: 0, bottom: 0, width: 4000}}])");
  Ref<ScrollView> list = screen->Find("List")->Get<ScrollView>();
  Ref<ScrollView> strip = screen->FindDescendant("Strip")->Get<ScrollView>();
};

TEST_F(ScrollViewTest, ADragGoesToTheViewOfItsDirectionAndGlidesOn) {
  Pull(kCenter, {-300, 20});
  Release();
  EXPECT_FLOAT_EQ(strip->Content()->Offset().x, -300);
  // 300 of the strip's 3000 hidden units have gone by, hence 0.1.
  EXPECT_NEAR(screen->GetInTree<Scrollbar>()->Value(), 0.1, 1e-4);
  // Position 1 is the top: the drag's 20 vertical units did not reach the list.
  EXPECT_EQ(list->VerticalPosition(), 1);

  Pull(kCenter, {-20, 300});
  EXPECT_FLOAT_EQ(list->Content()->Offset().y, 300);
  Release();
  world.RunFor(1s);
  EXPECT_GT(list->Content()->Offset().y, 700);
  EXPECT_FLOAT_EQ(strip->Content()->Offset().x, -300);
}

TEST_F(ScrollViewTest, ItGivesWayPastItsEndAndSpringsBackUnlessDisabled) {
  Pull(kCenter, {0, -400});
  const float pulled = list->Content()->Offset().y;
  EXPECT_THAT(pulled, testing::AllOf(testing::Lt(-100), testing::Gt(-400)));

  // Disabled before the finger lifts, the view must hold its stretched offset exactly; the spring
  // only runs once it is enabled again.
  list->SetEnabled(false);
  Release();
  world.RunFor(1s);
  EXPECT_EQ(list->Content()->Offset().y, pulled);
  list->SetEnabled(true);
  world.RunFor(2s);
  EXPECT_EQ(list->Content()->Offset().y, 0);
}

TEST_F(ScrollViewTest, AScrollbarMovesTheContentAndKeepsItsExactValue) {
  const Ref<Scrollbar> bar = screen->GetInTree<Scrollbar>();
  // A third of 3000 is 1000. The bar must keep the number it was given, since one worked back from
  // the offset could differ in its last bits.
  bar->SetValue(1.f / 3);
  world.RunFor(0.5s);
  EXPECT_NEAR(strip->Content()->Offset().x, -1000, 0.01);
  EXPECT_EQ(bar->Value(), 1.f / 3);
}

using ControlsTest = TouchTest;

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  const Ref<Slider> slider = Place(R"(
    Canvas: {}
    children:
      - rect: {width: 400, height: 100}
        Image: {}
        Slider: {max: 100, fill: Fill}
        children: [{name: Fill, rect: fill}])")
                                 ->GetInTree<Slider>();
  // This is 100 units from the left edge of a 400 wide slider: a quarter, so 25 of 100.
  Tap(kCenter - Vec2(100, 0));
  EXPECT_FLOAT_EQ(slider->Value(), 25);
  EXPECT_FLOAT_EQ(slider->GetNode().Child(0)->Size().x, 100);
  Pull(kCenter, {500, 0});
  EXPECT_EQ(slider->Value(), 100);
}

TEST_F(ControlsTest, ATextInputEditsCharactersOnlyWhileFocused) {
  const Ref<TextInput> field = Place(R"(
    Canvas: {}
    children:
      - rect: {width: 400, height: 100}
        Image: {}
        TextInput: {label: Label, placeholder: Hint, characterLimit: 5}
        children: [{name: Label, rect: fill, Text: {}}, {name: Hint}])")
                                   ->GetInTree<TextInput>();
  Input& input = Get<Input>();
  input.PushText("early");
  Tap(kCenter);
  // The line break is dropped and the limit counts characters, not bytes, leaving "Алёну".
  // Backspace gives "Алён", Home and Delete "лён", and the last letter goes in at the start.
  input.PushText("Алё\nнушка");
  input.PushKey(Key::Backspace);
  input.PushKey(Key::Home);
  input.PushKey(Key::Delete);
  input.PushText("Е");
  world.Step();
  EXPECT_EQ(field->GetText(), "Елён");
  EXPECT_FALSE(field->GetNode().Find("Hint")->IsActive());

  Tap(Vec2(0));
  input.PushText("x");
  world.Step();
  EXPECT_EQ(field->GetText(), "Елён");
}

}  // namespace
}  // namespace engine
