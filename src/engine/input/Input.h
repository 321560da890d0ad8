#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/System.h"

namespace engine {

enum class Key { Back, Backspace, Delete, Enter, Left, Right, Home, End };

/// A key, or the text that a key produced.
using Keystroke = std::variant<Key, std::string>;

enum class TouchPhase { Began, Moved, Still, Ended, Cancelled };

/// One finger in this frame. Positions are screen pixels, y up.
struct Touch {
  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  /// The way since the last frame.
  Vec2 delta{0};
};

/// What the player does, whatever lies under the finger: `Get<Input>()`. The owner of the world pushes events at any
/// time; they are applied in order when the next frame starts. A finger changes its phase once a frame, so even the
/// quickest tap shows a press in one frame and a release in the next.
class Input : public System {
 public:
  void PushPointerDown(int id, Vec2 position);
  /// Ignored for a pointer that is not down.
  void PushPointerMove(int id, Vec2 position);
  void PushPointerUp(int id, Vec2 position);
  /// Ends a touch without a release or a click.
  void PushPointerCancel(int id);
  /// Positive notches scroll toward the top.
  void PushWheel(Vec2 position, float notches);
  void PushKey(Key key) { _queue.emplace_back(Keystroke(key)); }
  void PushText(std::string text) { _queue.emplace_back(Keystroke(std::move(text))); }

  /// These three ask about the first finger that is on the screen.
  bool WasPressed() const { return IsFirstTouch(TouchPhase::Began); }
  bool WasReleased() const { return IsFirstTouch(TouchPhase::Ended); }
  bool IsHeld() const { return !_touches.empty() && !_touches.front().IsOver(); }
  /// Where that finger is, or was last.
  Vec2 PointerPosition() const { return _pointerPosition; }
  /// Oldest first. A finger that has just lifted is listed for this one frame.
  const std::vector<Touch>& Touches() const { return _touches; }

  bool WasKeyPressed(Key key) const;
  const std::vector<Keystroke>& Keystrokes() const { return _keystrokes; }

  void OnPhase(Phase phase) override;

 private:
  struct Wheel {
    Vec2 position;
    float notches;
  };

  bool IsFirstTouch(TouchPhase phase) const { return !_touches.empty() && _touches.front().phase == phase; }
  void ForgetLastFrame();
  /// Each is false when the event must wait for the next frame.
  bool Apply(const Touch& change);
  bool Apply(const Keystroke& keystroke);
  bool Apply(const Wheel& wheel);

  std::deque<std::variant<Touch, Keystroke, Wheel>> _queue;
  std::vector<Touch> _touches;
  std::vector<Keystroke> _keystrokes;
  Vec2 _pointerPosition{0};
};

}  // namespace engine
