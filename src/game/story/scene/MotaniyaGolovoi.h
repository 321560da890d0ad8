#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/story/controller/InkVariables.h"

namespace game {

class HistoryScript;
class MyInk;
class TextAndImageinInkText;

/// The camera's look-around ("turning of the head") and zoom. A line asks for a move; this component moves the rig
/// frame by frame, tells the script where it has ended, and then shows the line.
class MotaniyaGolovoi : public engine::Component {
 public:
  static void Describe(engine::Schema<MotaniyaGolovoi>& schema);

  /// Runs a request. One that throws is logged, and the line is shown without the move.
  void StartOrAbandon(const std::function<void()>& request);
  /// These read the script's parameters; the move begins with the next frame. They throw on a value that does not fit.
  void RequestLookAround();
  void RequestZoom();

  engine::Ref<MyInk> myInk;
  engine::Ref<engine::Node> cam;  ///< The rig.
  engine::Ref<HistoryScript> historyScript;
  engine::Ref<TextAndImageinInkText> dialogovoe;  ///< The current line's view.

  bool boolAfterMotanie = false;  ///< A move is under way.

  // The patterns that are running; MotaniyaGolovoi.Patterns.cpp says what each does.
  bool boolMotanieOne = false;
  bool boolMotanieTwo = false;
  bool boolMotanieFour = false;
  bool boolMotanieFive = false;
  bool boolMotanieSix = false;
  bool boolMotanieSeven = false;
  bool boolMotanieEight = false;

  // Their targets. A sweep goes to the right one, the left one and the centre; all others use the left one.
  engine::Vec3 Motaniev3Right{0};
  engine::Vec3 Motaniev3Left{0};
  engine::Vec3 Motaniev3Center{0};
  float speed = 50;  ///< The smoothing time, in frames.

  bool isZoom = false;   ///< A zoom has been asked for.
  bool newZoom = false;  ///< The next line zooms even to the value applied last.
  int typeZoom = 0;      ///< 1 one move, 2 there and back, any other two moves.
  int smoothnessZoomType = 1;
  // Each move's target (x, y and scale), its time, and the pause after it.
  engine::Vec3 zoomValue{0};
  float zoomTime = 0;
  float zoomDelay = 0;
  engine::Vec3 zoomValue2{0};
  float zoomTime2 = 0;
  float zoomDelay2 = 0;

 protected:
  void OnFrame() override;

 private:
  struct Pattern;
  enum class Ending;

  InkVariables Vars() const;
  void RequestOlderLookAround();

  // MotaniyaGolovoi.Patterns.cpp
  void StepPatterns();
  /// Each of these moves the rig by a frame, and returns whether it has arrived.
  bool Step(const Pattern& pattern);
  bool StepSweep(int axis);
  bool StepLookAndReturn(int axis);
  bool StepToward(engine::Vec3 target, int axis, float tolerance);
  void Finish(const Pattern& pattern);
  void StoreRestingPoints(const Pattern& pattern);
  void Run(Ending step);

  // MotaniyaGolovoi.Zoom.cpp
  engine::Routine Zoom();
  engine::Pause MoveZoomObjects(engine::Vec3 target, float time, float pause);
  void AfterZoomMethod();
  void ResetZoom();

  void ResetLookAround();
  void StoreRigX();
  void StoreRigY();
  void ResetFigures();
  void ShowSpeakerAgain();
  bool LeadsToNextLocation() const;
  void GoOnToNextLocation();
  void EndMove(bool releasesTaps);
  engine::Routine refreshaForChoise();

  int _sweepLeg = 0;
  engine::Vec3 velocity{0};
};

}  // namespace game
