#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class Drawable;
class Graphic;
class GraphicGroup;
}  // namespace engine

namespace game {

enum class PlaybackDirection { FORWARD = 0, BACKWARD = 1 };
constexpr auto EnumNames(PlaybackDirection) { return std::array{"forward", "backward"}; }
enum class RepeatType { NONE = 0, ZERO_TO_ONE = 1, PING_PONG = 2 };
constexpr auto EnumNames(RepeatType) { return std::array{"none", "zeroToOne", "pingPong"}; }

/// Drives a time from 0 to 1 over `playbackTime`, shaped by `curve`, forward or backward; the jigsaw's overlay and
/// pieces play these. A member applies the shaped value to its target.
class TweenBase : public engine::Component {
 public:
  static void Describe(engine::Schema<TweenBase>& schema);

  /// Without `resetValue`, a tween caught in mid-play goes on from where its target is, the other way.
  void PlayForward(bool resetValue);
  void PlayBackward(bool resetValue);
  void Toggle(bool reset);
  void StopTween(bool reset);
  void ResetPlaybackTime() { playbackTime = _defaultPlaybackTime; }
  /// Puts the target at that point at once, without listeners or repeats.
  void AtProgress(float value) { ApplyAt(value, playbackDirection); }
  /// One step of a play.
  void Progress(float value, PlaybackDirection direction);
  void Initialize();

  bool IsPlaying() const { return _isPlaying; }
  float Value() const { return _value; }

  PlaybackDirection playbackDirection = PlaybackDirection::FORWARD;
  /// Linear when not given.
  std::optional<engine::Curve> curve;
  bool unscaledTime = false;
  float playbackTime = 0.3f;
  bool playOnCreate = false;
  RepeatType repeat = RepeatType::NONE;
  /// Hears the unshaped way from `from` (0) to `to` (1).
  engine::Signal<float> onProgress;

 protected:
  void OnCreate() override { Initialize(); }
  void OnFrame() override;

  /// The curve at the value; at 1 it also ends the play.
  float Factor(float value);
  virtual void OnReset() = 0;
  virtual void OnInitialized() {}
  virtual void ApplyAt(float value, PlaybackDirection direction) = 0;

 private:
  void Play(PlaybackDirection direction, bool resetValue);

  float _value = 0;
  float _defaultPlaybackTime = 0.3f;
  bool _isPlaying = false;
  bool _initialized = false;
};

/// One target of an alpha tween: the first of its group, graphic and drawable that it has.
struct TweenGraphics {
  engine::Ref<engine::GraphicGroup> canvasGroup;
  engine::Ref<engine::Graphic> uiGraphics;
  engine::Ref<engine::Drawable> spriteRenderer;

  float Alpha() const;
  void SetAlpha(float alpha) const;
};

class AlphaTween : public TweenBase {
 public:
  static void Describe(engine::Schema<AlphaTween>& schema);

  /// Those of the listed nodes, or of its own node when none are listed; with `propagate`, of all below them too.
  static std::vector<TweenGraphics> DoParse(const std::vector<engine::Ref<engine::Node>>& objects, engine::Node& own,
                                            bool propagate);

  std::vector<engine::Ref<engine::Node>> customObjects;
  bool propagate = false;
  float from = 0;
  float to = 1;

 protected:
  void OnReset() override { SetAlpha(from); }
  void OnInitialized() override;
  void ApplyAt(float value, PlaybackDirection direction) override;

 private:
  void SetAlpha(float alpha);

  std::vector<TweenGraphics> _graphics;
  float _applied = 0;
};

class PositionTween : public TweenBase {
 public:
  static void Describe(engine::Schema<PositionTween>& schema);

  void FromCurrentPosition();

  engine::Vec3 from{0};
  engine::Vec3 to{0};
  /// The offset of a rectangle, or the local position; else the world position.
  bool local = true;

 protected:
  void OnReset() override { SetPosition(from); }
  void OnInitialized() override;
  void ApplyAt(float value, PlaybackDirection direction) override;

 private:
  void SetPosition(engine::Vec3 position);

  engine::Vec3 _applied{0};
};

/// Its curve may overshoot: the scale goes beyond `to` with it.
class ScaleTween : public TweenBase {
 public:
  static void Describe(engine::Schema<ScaleTween>& schema);

  engine::Vec3 from{1};
  engine::Vec3 to{1};

 protected:
  void OnReset() override { SetScale(from); }
  void ApplyAt(float value, PlaybackDirection direction) override;

 private:
  void SetScale(engine::Vec3 scale);
};

class ValueTween : public TweenBase {
 public:
  static void Describe(engine::Schema<ValueTween>& schema);

  float from = 0;
  float to = 1;
  engine::Signal<float> onValue;

 protected:
  void OnReset() override { InvokeValue(0); }
  void ApplyAt(float value, PlaybackDirection direction) override;

 private:
  void InvokeValue(float value);

  float _applied = 0;
};

}  // namespace game
