/*
 * Turns a leftward swipe from the right screen edge, or the back key, into one step back. OnFrame
 * passes the first touch to Follow, which remembers where the finger went down and calls GoBack if
 * it has travelled far enough by the time it lifts. GoBack can also be called directly as a
 * handler.
 */
#include "game/home/SwipeDetector.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/core/SceneNames.h"
#include "game/economy/NewHidegroupImage.h"
#include "game/home/ScriptForDownBar.h"

namespace game {

REGISTER_COMPONENT(SwipeDetector);

void SwipeDetector::Describe(engine::Schema<SwipeDetector>& schema) {
  schema.Field("minSwipeDistance", &SwipeDetector::_minSwipeDistance);
  schema.Field("edgeThreshold", &SwipeDetector::_edgeThreshold);
  schema.Field("sceneName", &SwipeDetector::_sceneName);
  schema.Field("shopPanel", &SwipeDetector::_shopPanel);
  schema.Field("katSceneName", &SwipeDetector::_katSceneName);
  schema.Field("achievementSceneName", &SwipeDetector::_achievementSceneName);
  schema.Handler("GoBack", &SwipeDetector::GoBack);
}

void SwipeDetector::OnStart() { DownBar = engine::FindComponent<ScriptForDownBar>(); }

void SwipeDetector::OnFrame() {
  const auto& input = engine::Get<engine::Input>();
  // Only the first touch is followed; further fingers are ignored.
  if (!input.Touches().empty()) Follow(input.Touches().front());
  if (input.WasKeyPressed(engine::Key::Back)) GoBack();
}

void SwipeDetector::Follow(const engine::Touch& touch) {
  if (touch.phase == engine::TouchPhase::Began) {
    _fingerDownPosition = touch.position;
    // On a screen 1080 wide with a threshold of 100, the touch must begin at x = 980 or beyond.
    _isSwiping = touch.position.x >= engine::ScreenSize().x - _edgeThreshold;
  } else if (touch.phase == engine::TouchPhase::Ended && std::exchange(_isSwiping, false)) {
    // From x = 1050, lifting at 950 is enough for a distance of 100; a rightward move gives a
    // negative difference and does nothing.
    if (_fingerDownPosition.x - touch.position.x >= _minSwipeDistance) GoBack();
  }
}

// Takes one step per call, in this order: the currency panel, the shop panel, then the scene. An
// open panel therefore keeps the scene from changing.
void SwipeDetector::GoBack() const {
  if (const auto currencyPanel = engine::FindComponent<NewHidegroupImage>()) {
    currencyPanel->Close();
  } else if (_shopPanel && _shopPanel->IsActiveSelf()) {
    _shopPanel->SetActive(false);
  } else if (DownBar && (scenes::IsActive(_achievementSceneName) || scenes::IsActive(_katSceneName))) {
    DownBar->OpenScene(_sceneName);
  }
}

}  // namespace game
