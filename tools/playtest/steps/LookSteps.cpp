#include <algorithm>

#include "Player.h"
#include "Sight.h"
#include "engine/base/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scenes.h"

namespace playtest {
namespace {

constexpr double kPatience = 60;

void Await(Player& player, const Step& step, bool shouldShow, double seconds) {
  const Wanted wanted(step.At(0));
  if (player.WaitUntil([&] { return wanted.IsVisible() == shouldShow; }, seconds)) return;
  throw std::runtime_error(fmt::format("\"{}\" is {} the screen, which shows {}", wanted.Text(),
                                       shouldShow ? "not on" : "on", DescribeScreen()));
}

double Patience(const Step& step) { return step.arguments.size() > 1 ? step.Number(1) : kPatience; }

void AwaitScene(Player& player, const Step& step) {
  const auto active = [] { return engine::Get<engine::Scenes>().Active().Name(); };
  if (player.WaitUntil([&] { return active() == step.Text(0); }, Patience(step))) return;
  throw std::runtime_error(fmt::format("the scene is \"{}\" and shows {}", active(), DescribeScreen()));
}

void Shoot(Player& player, const Step& step) {
  player.Game();
  for (const SeenText& seen : VisibleTexts()) {
    if (!seen.fits) engine::LogWarning("shot {}: \"{}\" does not fit {}", step.Text(0), seen.text, seen.node->Path());
  }
  const Options& options = player.GetOptions();
  if (options.shotFolder.empty()) return;
  player.SaveShot(options.shotFolder / fmt::format("{}-{}.png", step.Text(0), options.language));
}

std::pair<engine::Rect, engine::Rect> AreasOf(const Wanted& first, const Wanted& second) {
  const std::optional<engine::Rect> firstArea = first.Extent();
  const std::optional<engine::Rect> secondArea = second.Extent();
  if (!firstArea || !secondArea) {
    throw std::runtime_error(fmt::format("\"{}\" is not on the screen, which shows {}",
                                         (firstArea ? second : first).Text(), DescribeScreen()));
  }
  return {*firstArea, *secondArea};
}

/// Two things that must not be drawn over each other: their rectangles on the screen share no area.
void CheckApart(Player& player, const Step& step) {
  player.Game();
  const Wanted first(step.At(0));
  const Wanted second(step.At(1));
  const auto [firstArea, secondArea] = AreasOf(first, second);
  const engine::Rect shared = engine::Intersection(firstArea, secondArea);
  if (!engine::HasArea(shared)) return;
  const engine::Vec2 corner = FlipY({shared.min.x, shared.max.y});
  throw std::runtime_error(fmt::format("\"{}\" and \"{}\" overlap by {:.0f}x{:.0f} from {:.0f} {:.0f}", first.Text(),
                                       second.Text(), shared.Size().x, shared.Size().y, corner.x, corner.y));
}

/// A thing shown whole within another, such as the last row of a list within the list.
void CheckInside(Player& player, const Step& step) {
  player.Game();
  const Wanted inner(step.At(0));
  const Wanted outer(step.At(1));
  const auto [innerArea, outerArea] = AreasOf(inner, outer);
  if (outerArea.Contains(innerArea.min) && outerArea.Contains(innerArea.max)) return;
  throw std::runtime_error(fmt::format("\"{}\" reaches out of \"{}\"", inner.Text(), outer.Text()));
}

void PrintTree(Player& player, const Step&) {
  player.Game();
  fmt::print("{}", DescribeTree());
}

StepAction CheckLog(bool shouldOccur) {
  return [shouldOccur](Player& player, const Step& step) {
    const auto mentions = [&](const std::string& line) {
      return std::ranges::any_of(step.At(0).forms, [&](const auto& form) { return engine::Contains(line, form); });
    };
    if (std::ranges::any_of(player.LogLines(), mentions) == shouldOccur) return;
    throw std::runtime_error(shouldOccur ? "it was not logged" : "it was logged");
  };
}

const StepTable kSteps{
    {"wait", [](Player& player, const Step& step) { player.Wait(step.Number(0)); }},
    {"until", [](Player& player, const Step& step) { Await(player, step, true, Patience(step)); }},
    {"gone", [](Player& player, const Step& step) { Await(player, step, false, Patience(step)); }},
    {"expect", [](Player& player, const Step& step) { Await(player, step, true, 0); }},
    {"absent", [](Player& player, const Step& step) { Await(player, step, false, 0); }},
    {"scene", AwaitScene},
    {"shot", Shoot},
    {"apart", CheckApart},
    {"inside", CheckInside},
    {"tree", PrintTree},
    {"allow", [](Player& player, const Step& step) { player.AllowError(step.Text(0)); }},
    {"logged", CheckLog(true)},
    {"unlogged", CheckLog(false)},
    {"include",
     [](Player& player, const Step& step) { player.Play(ReadScript(step.file.parent_path() / step.Text(0))); }},
};

}  // namespace
}  // namespace playtest
