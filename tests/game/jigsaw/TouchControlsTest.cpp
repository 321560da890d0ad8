/*
 * Feeds made-up touches to TouchControls and checks which callbacks reach a receiver. Update
 * compares the fingers with those of the call before, and passes the changes on through four
 * actions, a contact and a position for each of two fingers. Callbacks arrive only while the
 * controls are enabled and a receiver is set.
 */
#include "game/jigsaw/board/TouchControls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace game {
namespace {

using testing::ElementsAre;

// Writes each callback down as text, so that one list shows both what was heard and in what order.
class Receiver : public ITouchActions {
 public:
  void OnPrimaryFingerContact(const engine::InputAction& action) override { Note("contact 1", action); }
  void OnSecondaryFingerContact(const engine::InputAction& action) override { Note("contact 2", action); }
  void OnPrimaryFingerPosition(const engine::InputAction& action) override { Note("position 1", action); }
  void OnSecondaryFingerPosition(const engine::InputAction& action) override { Note("position 2", action); }

  std::vector<std::string> heard;

 private:
  void Note(const std::string& what, const engine::InputAction& action) {
    // A callback in the Waiting phase means that the action has let go; any other phase counts as
    // on.
    heard.push_back(what + (action.Phase() == engine::ActionPhase::Waiting ? " off" : " on"));
  }
};

engine::Touch Finger(int id, engine::Vec2 at, engine::TouchPhase phase) {
  return {.id = id, .phase = phase, .position = at};
}

TEST(TouchControlsTest, TheTwoFingersReachTheReceiverUntilItIsTakenAway) {
  TouchControls controls;
  EXPECT_EQ(controls.Asset().Name(), "TouchControls");
  EXPECT_EQ(controls.Actions().size(), 4u);
  // Touches are counted from 0 in the path, so touch1 is the second finger.
  EXPECT_EQ(controls.Bindings().at(1)->path, "<Touchscreen>/touch1/press");
  EXPECT_TRUE(controls.ControlSchemes().empty());
  EXPECT_TRUE(controls.Contains(controls.Touch().SecondaryFingerPosition()));
  EXPECT_EQ(controls.Touch().PrimaryFingerPosition().ExpectedControlType(), "Vector2");

  Receiver receiver;
  controls.Touch().SetCallbacks(&receiver);
  controls.Enable();
  using engine::TouchPhase;
  // Each of the four actions calls twice when its finger lands, which gives the eight "on"
  // entries, grouped by action. The next update adds two "off" entries for the lifted finger and
  // nothing for the still one.
  controls.Update({Finger(1, {10, 20}, TouchPhase::Began), Finger(2, {30, 40}, TouchPhase::Began)});
  controls.Update({Finger(1, {10, 20}, TouchPhase::Ended), Finger(2, {30, 40}, TouchPhase::Still)});
  EXPECT_THAT(receiver.heard,
              ElementsAre("contact 1 on", "contact 1 on", "contact 2 on", "contact 2 on", "position 1 on",
                          "position 1 on", "position 2 on", "position 2 on", "contact 1 off", "position 1 off"));
  EXPECT_EQ(controls.Touch().SecondaryFingerPosition().ReadVector(), engine::Vec2(30, 40));

  receiver.heard.clear();
  // The second finger is still down here, so the empty update lifts it, and yet nobody is told.
  controls.Touch().SetCallbacks(nullptr);
  controls.Update({});
  EXPECT_TRUE(receiver.heard.empty());

  controls.Dispose();
  EXPECT_THROW(controls.Touch(), std::logic_error);
}

}  // namespace
}  // namespace game
