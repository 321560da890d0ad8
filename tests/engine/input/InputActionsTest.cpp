/*
 * Feeds lists of touches to an action set built from JSON and checks which phases its actions go
 * through. The fixture hooks the three events of each action and writes them as text into `heard`,
 * so a test can compare both the events and their order. Further tests choose bindings by group
 * and device, and give texts that must be refused.
 */
#include "engine/input/InputActions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Only `Position` asks for an initial state check, and only the binding of `Second` has a group.
// The tests below depend on both differences.
constexpr auto kSet = R"({
  "name": "Fingers",
  "maps": [{
    "name": "Touch",
    "actions": [
      {"name": "Contact", "type": "Button"},
      {"name": "Position", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true},
      {"name": "Second", "type": "Button"}
    ],
    "bindings": [
      {"path": "<Touchscreen>/touch0/press", "action": "Contact"},
      {"path": "<Touchscreen>/touch0/position", "action": "Position"},
      {"path": "<Touchscreen>/touch1/press", "action": "Second", "groups": "Two"}
    ]
  }]
})";

Touch Finger(int id, Vec2 at, TouchPhase phase = TouchPhase::Moved) {
  return {.id = id, .phase = phase, .position = at};
}

class InputActionsTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Contact", "Position", "Second"}) {
      // The second argument makes a missing action an error, as the last test shows for maps, so
      // the reference is never bound to null.
      InputAction& action = *set->FindAction(name, true);
      action.started.Add([this, name](const InputAction&) { heard.push_back(std::string(name) + " started"); });
      action.performed.Add([this, name](const InputAction&) { heard.push_back(std::string(name) + " performed"); });
      action.canceled.Add([this, name](const InputAction&) { heard.push_back(std::string(name) + " cancelled"); });
    }
  }

  std::unique_ptr<InputActionAsset> set = InputActionAsset::FromJson(kSet);
  std::vector<std::string> heard;
};

TEST_F(InputActionsTest, ButtonsAndValuesGoThroughTheirPhasesOnlyWhileEnabled) {
  set->Update({Finger(1, {5, 5}, TouchPhase::Began)});
  EXPECT_TRUE(heard.empty());

  set->Enable();
  set->Update({Finger(1, {5, 5})});
  // The position is checked at once; the press began before the set was on, so it waits for the next one.
  EXPECT_THAT(heard, ElementsAre("Position started", "Position performed"));
  heard.clear();

  // Only `Position` is cancelled, since the press of this finger never started `Contact`.
  set->Update({Finger(1, {5, 5}, TouchPhase::Ended)});
  // With finger 1 gone, finger 2 is read as `touch0`: the bindings go by place among the touches,
  // not by id.
  set->Update({Finger(2, {7, 8}, TouchPhase::Began)});
  set->Update({Finger(2, {9, 8})});
  // The same position again is no change, so it adds no third "Position performed".
  set->Update({Finger(2, {9, 8})});
  EXPECT_THAT(heard, ElementsAre("Position cancelled", "Contact started", "Contact performed", "Position started",
                                 "Position performed", "Position performed"));
  EXPECT_EQ(set->FindAction("Touch/Position")->ReadVector(), Vec2(9, 8));
  EXPECT_EQ(set->FindAction("Contact")->Phase(), ActionPhase::Performed);
  heard.clear();

  set->Disable();
  // Disabling reports the cancellations at once, without waiting for another `Update`.
  EXPECT_THAT(heard, ElementsAre("Contact cancelled", "Position cancelled"));
  EXPECT_EQ(set->FindAction("Contact")->Phase(), ActionPhase::Disabled);
  heard.clear();
  set->Update({Finger(2, {1, 1})});
  EXPECT_TRUE(heard.empty());
}

TEST_F(InputActionsTest, ABindingMaskAndADeviceFilterChooseTheBindingsThatAreRead) {
  // The second entry is `touch1`, which alone drives `Second`.
  const std::vector<Touch> two = {Finger(1, {0, 0}), Finger(2, {3, 3}, TouchPhase::Began)};
  set->Enable();
  set->Update({Finger(1, {0, 0})});
  // The binding of `Second` is in group "Two", so under this mask its press goes unread.
  set->bindingMask = "One";
  set->Update(two);
  EXPECT_FALSE(set->FindAction("Second")->IsPressed());
  set->bindingMask = "Two";
  set->Update(two);
  EXPECT_TRUE(set->FindAction("Second")->IsPressed());
  // All the bindings are for a touchscreen, so with only a keyboard allowed none is read, and the
  // button counts as released. The list of bindings itself still holds all three.
  set->devices = std::vector<std::string>{"Keyboard"};
  set->Update(two);
  EXPECT_FALSE(set->FindAction("Second")->IsPressed());
  EXPECT_EQ(set->Bindings().size(), 3u);
}

TEST(InputActionsText, AMissingActionMapOrControlIsAnError) {
  const auto built = [](std::string_view text) { return InputActionAsset::FromJson(text); };
  // Each of these three texts has one thing wrong: an action that its map lacks, an unknown
  // control, and an unknown action type.
  EXPECT_THROW(built(R"({"name": "A", "maps": [{"name": "M", "actions": [], "bindings": [
                  {"path": "<Touchscreen>/touch0/press", "action": "Gone"}]}]})"),
               std::invalid_argument);
  EXPECT_THROW(built(R"({"name": "A", "maps": [{"name": "M", "actions": [{"name": "X", "type": "Button"}],
                  "bindings": [{"path": "<Touchscreen>/nose/press", "action": "X"}]}]})"),
               std::invalid_argument);
  EXPECT_THROW(built(R"({"name": "A", "maps": [{"name": "M", "actions": [{"name": "X", "type": "Axis"}],
                  "bindings": []}]})"),
               std::invalid_argument);
  // For broken JSON only the fact of an exception matters, not its type.
  EXPECT_ANY_THROW(built("{"));
  const auto set = built(R"({"name": "A", "maps": []})");
  EXPECT_EQ(set->FindAction("Missing"), nullptr);
  EXPECT_THROW(set->FindActionMap("Touch", true), std::invalid_argument);
}

}  // namespace
}  // namespace engine
