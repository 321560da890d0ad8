/*
 * Shows one emotion overlay at a time, switching at once or cross-fading. Subclasses supply the
 * wanted number, the place where the shown number is kept and the preparation of an overlay; 0
 * stands for no emotion. The field num is the emotion wanted now and numEmociiNow the one last
 * settled, and coroutines compare or reread them after a wait because the line may have changed.
 * Pictures are loaded on first need.
 */
#include "game/story/view/EmotionOverlays.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/AllAnimationForHistory.h"

namespace game {
namespace {

constexpr auto kEntryDelay = 0.12s;
constexpr auto kStep = 0.01s;
constexpr auto kCrossFadeTime = 0.12s;
constexpr float kFadeSpeed = 0.5f;

}  // namespace

void EmotionOverlays::Describe(engine::Schema<EmotionOverlays>& schema) {
  schema.Field("myInk", &EmotionOverlays::myInk);
  schema.Field("isAnimation", &EmotionOverlays::isAnimation);
  schema.Field("parentEmocii", &EmotionOverlays::parentEmocii);
  schema.Field("listEmocii", &EmotionOverlays::_listEmocii).Address();
}

void EmotionOverlays::EnableEmocii() {
  const int wanted = NumberOfLine();
  const bool atOnce = SwitchesAtOnce(wanted);
  num = wanted;
  // The wanted emotion is already on screen, so a line that repeats it causes no flicker.
  if (num == NumberOnScreen()) return;
  if (atOnce) {
    ShowAtOnce();
  } else {
    CrossFade();
  }
}

void EmotionOverlays::ShowOnEntry() {
  num = NumberOfLine();
  if (SwitchesAtOnce(num)) {
    ShowAtOnce();
  } else if (num != 0) {
    PoyavleniePersa();
  }
}

void EmotionOverlays::PutAllAway() {
  // Starts at 1 because 0 means no emotion and has nothing to put away.
  for (int number = 1; number < std::ssize(Overlays()); ++number) PutAway(number);
  Settle(0);
}

void EmotionOverlays::ShowAtOnce() {
  if (numEmociiNow != num) PutAway(numEmociiNow);
  if (const auto overlay = Overlay(num)) {
    Prepare(num);
    // PutAway leaves the alpha at 0, and no fade runs here to raise it.
    overlay->Get<engine::SpriteRenderer>()->color.a = 1;
    Show(num);
  }
  // Settles even when there is no overlay, as with 0, so that the state matches the now empty
  // face.
  Settle(num);
}

engine::Routine EmotionOverlays::PoyavleniePersa() {
  co_await engine::Wait(kEntryDelay);
  co_await engine::Wait(kStep);
  // Reads num only after the 0.13 seconds of waiting, so an emotion requested in the meantime is
  // the one that appears.
  FadeIn(num);
  Settle(num);
}

engine::Routine EmotionOverlays::CrossFade() {
  co_await engine::Wait(kStep);
  // Both numbers are taken after the first step and kept, so the second half finishes the same
  // pair even if num changes during the wait.
  const int from = numEmociiNow;
  const int to = num;
  if (from != 0 && Overlay(from)) {
    // An interrupted cross-fade may have left another overlay lowered; it gets its order back
    // before this one takes its place.
    RestoreOrder();
    // Puts the leaving overlay one step behind the entering one: a hero overlay at 6 goes to 5
    // while the new one is drawn at 6.
    ShiftOrder(*(_lowered = from), -1);
    FadeOut(from, kFadeSpeed);
  }
  FadeIn(to);

  co_await engine::Wait(kCrossFadeTime);
  RestoreOrder();
  // If the same emotion was asked for again, putting it away would hide the overlay that has just
  // faded in.
  if (from != 0 && from != to) PutAway(from);
  Settle(to);
}

void EmotionOverlays::FadeIn(int number) {
  if (number == 0 || !Overlay(number)) return;
  Prepare(number);
  engine::Animator& animator = *Overlay(number)->Get<engine::Animator>();
  animator.SetSpeed(kFadeSpeed);
  animator.SetController(myInk->allAnimationForHistory->ShowEmocii);
  Show(number);
}

void EmotionOverlays::FadeOut(int number, float speed) {
  if (number == 0 || !Overlay(number)) return;
  engine::Animator& animator = *Overlay(number)->Get<engine::Animator>();
  const engine::Controller& fade = myInk->allAnimationForHistory->HideEmocii;
  animator.SetSpeed(speed);
  // Setting the controller again could restart a fade that is already running, so only the speed
  // changes then.
  if (animator.GetController() != fade) animator.SetController(fade);
}

void EmotionOverlays::Show(int number) {
  if (Overlay(number)->Get<engine::SpriteRenderer>()->sprite) {
    Overlay(number)->SetActive(true);
  } else {
    LoadEmotionsSprite(number);
  }
}

engine::Routine EmotionOverlays::LoadEmotionsSprite(int number) {
  const auto handleEmotions = engine::Library().Load<engine::Sprite>(_listEmocii.at(number));
  const auto picture = co_await handleEmotions;
  handleEmotions.Release();
  // The line may have moved on during the load; a late picture for an emotion no longer wanted is
  // dropped, and its overlay stays inactive.
  if (!picture || number != num) co_return;
  Overlay(number)->Get<engine::SpriteRenderer>()->sprite = picture;
  Overlay(number)->SetActive(true);
}

void EmotionOverlays::PutAway(int number) {
  const auto overlay = Overlay(number);
  if (!overlay) return;
  // An overlay with motion of its own keeps its controller.
  const auto animator = overlay->Get<engine::Animator>();
  if (animator && !SwitchesAtOnce(number)) animator->SetController(nullptr);
  if (const auto renderer = overlay->Get<engine::SpriteRenderer>()) renderer->color.a = 0;
  overlay->SetActive(false);
}

// Writes both copies of the shown number, the one here and the one in MyInk, which EnableEmocii
// compares with; they must not drift apart.
void EmotionOverlays::Settle(int number) { numEmociiNow = NumberOnScreen() = number; }

void EmotionOverlays::ShiftOrder(int number, int step) {
  std::vector<engine::Ref<engine::Node>> nodes =
      SortsChildren() ? Overlay(number)->Children() : std::vector<engine::Ref<engine::Node>>();
  nodes.push_back(Overlay(number));
  for (const auto& node : nodes) {
    if (const auto renderer = node->Get<engine::SpriteRenderer>()) renderer->sortingOrder += step;
  }
}

void EmotionOverlays::RestoreOrder() {
  // Empties _lowered as it reads it, so a second call cannot raise the same overlay twice.
  const auto lowered = std::exchange(_lowered, std::nullopt);
  if (lowered && myInk && Overlay(*lowered)) ShiftOrder(*lowered, 1);
}

void EmotionOverlays::EnsureRenderer(engine::Node& node, int sortingOrder) {
  if (!node.Get<engine::SpriteRenderer>()) node.Add<engine::SpriteRenderer>()->sortingOrder = sortingOrder;
}

}  // namespace game
