#include <ranges>

#include "Player.h"
#include "Sight.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenQueries.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr double kTapPatience = 20;
constexpr double kDragTime = 0.3;
constexpr double kReadingPace = 0.25;
constexpr double kReadingPatience = 45;
constexpr int kMostReadingTaps = 20000;
/// A control that moves less than this many pixels a frame is at rest, though it may pulse.
constexpr float kStillness = 1.5f;

/// Pixels, or with "%" a share of the screen's side: `tap 16% 60%` reaches the same place of a game on any screen.
float Coordinate(const Step& step, size_t index, float side) {
  const std::string text = step.Text(index);
  if (!text.ends_with('%')) return static_cast<float>(step.Number(index));
  return static_cast<float>(engine::ParseDouble(text.substr(0, text.size() - 1)) / 100 * side);
}

Vec2 PointAt(const Step& step, size_t index) {
  const Vec2 screen = engine::ScreenSize();
  return FlipY(Vec2(Coordinate(step, index, screen.x), Coordinate(step, index + 1, screen.y)));
}

void Tap(Player& player, const Step& step) {
  player.Game();
  if (step.arguments.size() == 2) return player.Tap(PointAt(step, 0));

  const Wanted wanted(step.At(0));
  std::optional<Vec2> point;
  const auto isAtRest = [&] {
    const std::optional<Vec2> before = std::exchange(point, wanted.TapPoint());
    return point && before && glm::distance(*point, *before) < kStillness;
  };
  if (!player.WaitUntil(isAtRest, kTapPatience) && !point) throw std::runtime_error(wanted.WhyNotTappable());
  player.Tap(*point);
}

/// `drag X1 Y1 X2 Y2 [SECONDS [HOLD]]`, or `drag X to Y [at ACROSS DOWN] [SECONDS [HOLD]]` from the centre of one
/// thing to another's, or to the point of it at those fractions of its rectangle from its top left.
void Drag(Player& player, const Step& step) {
  player.Game();
  const bool isBetweenThings = step.arguments.size() >= 3 && step.Is(1, "to");
  const bool hasPoint = isBetweenThings && step.arguments.size() >= 6 && step.Is(3, "at");
  const size_t timing = hasPoint ? 6 : isBetweenThings ? 3 : 4;
  const double seconds = step.arguments.size() > timing ? step.Number(timing) : kDragTime;
  const double hold = step.arguments.size() > timing + 1 ? step.Number(timing + 1) : 0;
  if (!isBetweenThings) return player.Drag(PointAt(step, 0), PointAt(step, 2), seconds, hold);

  // A point of a thing in the world is one of its picture, which a thing on a point of its own sits on.
  const auto areaOf = [&](size_t index, bool isDrawn) {
    const Wanted wanted(step.At(index));
    std::optional<engine::Rect> area;
    const auto find = [&] { return (area = isDrawn ? wanted.Extent() : wanted.Area()).has_value(); };
    if (!player.WaitUntil(find, kTapPatience)) {
      throw std::runtime_error(fmt::format("{} is not on the screen", step.Text(index)));
    }
    return *area;
  };
  const Vec2 from = areaOf(0, false).Center();
  const engine::Rect to = areaOf(2, hasPoint);
  const Vec2 share = hasPoint ? Vec2(step.Number(4), step.Number(5)) : Vec2(0.5f);
  player.Drag(from, Vec2(to.min.x + to.Size().x * share.x, to.max.y - to.Size().y * share.y), seconds, hold);
}

/// What shows of each list that clips a node, innermost first: the screen cut by that list and all those around it.
std::vector<std::pair<engine::Ref<engine::Node>, engine::Rect>> ClippingViews(const engine::Node& node) {
  std::vector<std::pair<engine::Ref<engine::Node>, engine::Rect>> views;
  for (auto clipper = node.GetInParents<engine::Clipper>(); clipper;) {
    views.emplace_back(clipper->GetNode(), engine::ScreenRect(clipper->GetNode()));
    const engine::Ref<engine::Node> above = clipper->GetNode().Parent();
    clipper = above ? above->GetInParents<engine::Clipper>() : nullptr;
  }
  engine::Rect shown{Vec2(0), engine::ScreenSize()};
  for (auto& [list, area] : std::views::reverse(views)) {
    if (area.Overlaps(shown)) shown = {glm::max(shown.min, area.min), glm::min(shown.max, area.max)};
    area = shown;
  }
  return views;
}

/// Where to drag: the innermost list whose middle a finger reaches, as a player drags the feed and not the strip of a
/// row that peeks out under the tab bar. Failing that, the innermost list, or the screen.
engine::Rect DragView(const engine::Node& node) {
  const auto views = ClippingViews(node);
  if (views.empty()) return {Vec2(0), engine::ScreenSize()};
  const auto& router = engine::Get<engine::PointerRouter>();
  for (const auto& [list, area] : views) {
    const engine::Ref<engine::Node> touched = router.NodeAt(area.Center());
    if (touched && touched->IsWithin(*list)) return area;
  }
  return views.front().second;
}

/// Drags the list that holds something, or the place in the world where it lies, until that is in view. A list
/// follows the finger, while some places move against it: a drag that takes the thing further away is made the other
/// way from then on, as a player would.
void Reveal(Player& player, const Step& step) {
  constexpr int kMostDrags = 60;
  constexpr float kReach = 0.3f;
  /// Up and down, a thing in the world need only be on the screen: places in the world pan sideways.
  constexpr float kWorldReachUp = 0.45f;
  const Wanted wanted(step.At(0));
  if (!player.WaitUntil([&] { return !wanted.Nodes().empty(); }, kTapPatience)) {
    throw std::runtime_error("there is no such thing");
  }
  float direction = 1;
  int stillDrags = 0;
  for (int drags = 0; drags < kMostDrags && stillDrags < 2; ++drags) {
    const auto found = wanted.Nodes();
    // A drag may close what held it, as a sheet pulled down.
    if (found.empty()) throw std::runtime_error("it went away while its list was dragged");
    const engine::Ref<engine::Node> node = found.front();
    const bool isInCanvas = static_cast<bool>(node->GetInTree<engine::Graphic>(engine::Search::All));
    const Vec2 place = engine::ScreenRect(*node).Center();
    const engine::Rect view = DragView(*node);
    const Vec2 reach = view.Size() * Vec2(kReach, isInCanvas ? kReach : kWorldReachUp);
    const Vec2 away = place - view.Center();
    const Vec2 overshoot = glm::abs(away) - reach;
    if (std::max(overshoot.x, overshoot.y) <= 0) return;

    const Vec2 way = glm::clamp(away, -reach, reach) * (overshoot.x > overshoot.y ? Vec2(1, 0) : Vec2(0, 1));
    player.Drag(view.Center(), view.Center() - way * direction, kDragTime, kDragTime);
    player.Wait(0.5);
    if (!node) continue;
    const Vec2 now = engine::ScreenRect(*node).Center();
    const bool isStill = glm::distance(now, place) < 2 * kStillness;
    // At the end of its way: a list may show it only in part.
    if (isInCanvas) {
      if (isStill && wanted.IsVisible()) return;
      continue;
    }
    if (glm::distance(now, view.Center()) < glm::length(away) - kStillness) {
      stillDrags = 0;
      continue;
    }
    direction = -direction;
    if (isStill && view.Contains(now)) return;
    if (isStill) ++stillDrags;
  }
  throw std::runtime_error("dragging does not bring it into view");
}

void Type(Player& player, const Step& step) {
  player.Game();
  engine::Get<engine::Input>().PushText(Wanted(step.At(0)).Text());
  player.Frame();
}

StepAction Press(engine::Key key) {
  return [key](Player& player, const Step& step) {
    player.Game();
    for (int count = step.arguments.empty() ? 1 : step.Int(0); count > 0; --count) {
      engine::Get<engine::Input>().PushKey(key);
      player.Frame();
    }
  };
}

/// `read until X [choosing Y]`: taps through lines, and through Y whenever it shows.
void Read(Player& player, const Step& step) {
  if (!step.Is(0, "until")) throw std::runtime_error("write: read until \"text\"");
  const Wanted wanted(step.At(1));
  std::string screen;
  double idleTime = 0;
  for (int taps = 0; !player.WaitUntil([&] { return wanted.IsVisible(); }, kReadingPace); ++taps) {
    idleTime = std::exchange(screen, DescribeScreen()) == screen ? idleTime + kReadingPace : 0;
    if (idleTime > kReadingPatience || taps > kMostReadingTaps)
      throw std::runtime_error("the story stands at " + screen);

    std::optional<Vec2> point;
    for (size_t index = 3; !point && index < step.arguments.size(); ++index) point = Wanted(step.At(index)).TapPoint();
    if (!point) point = FreePoint();
    if (!point) point = Wanted(Word{.forms = {"CutSceneTap"}}).TapPoint();
    if (point) player.Tap(*point);
  }
}

const StepTable kSteps{{"tap", Tap},
                       {"drag", Drag},
                       {"reveal", Reveal},
                       {"type", Type},
                       {"back", Press(engine::Key::Back)},
                       {"erase", Press(engine::Key::Backspace)},
                       {"enter", Press(engine::Key::Enter)},
                       {"read", Read}};

}  // namespace
}  // namespace playtest
