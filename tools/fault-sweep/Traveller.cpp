#include "Traveller.h"

#include "Sight.h"
#include "game/story/controller/MyInk.h"

namespace playtest {
namespace {

constexpr double kPace = 0.5;
/// Longer than the longest time-out, with its repeat.
constexpr double kPatience = 180;
constexpr const char* kTroubleButtons = "@NewRepeat @ErrorInInkTextOnBtn @NewOk Ok";
/// The home screen's row of every story, which the way into a story may have to scroll.
constexpr const char* kStoryRow = "AllRow";
constexpr float kRowStep = 300;
constexpr double kSwipeTime = 0.3;

std::vector<Word> WordsOf(const std::string& text) { return ParseScript("tap " + text, "controls").at(0).arguments; }

std::optional<engine::Vec2> FirstTapPoint(const std::vector<Word>& controls) {
  for (const Word& control : controls) {
    if (const auto point = Wanted(control).TapPoint()) return point;
  }
  return std::nullopt;
}

}  // namespace

bool Shows(const std::string& word) { return Wanted(WordsOf(word).at(0)).IsVisible(); }

void Traveller::Reach(const std::string& goal, const std::function<bool()>& hasArrived, const std::string& controls) {
  const std::vector<Word> words = WordsOf(controls);
  _player.Game();
  for (double waited = 0; !hasArrived(); waited += kPace) {
    if (waited > kPatience) throw std::runtime_error(fmt::format("stuck before {}, at {}", goal, DescribeScreen()));
    Act(words);
    _player.Wait(kPace);
    if (_player.Game().IsQuitRequested()) {
      _player.Quit();
      _player.Game();
    }
  }
}

void Traveller::Act(const std::vector<Word>& controls) {
  std::optional<engine::Vec2> point = FirstTapPoint(WordsOf(kTroubleButtons));
  onLook(point.has_value());
  if (!point) point = FirstTapPoint(controls);
  if (!point && game::MyInk::Find()) point = FreePoint();
  if (point) return _player.Tap(*point);
  // A story further along the row than the screen shows: bring the next cards in.
  if (const auto row = Wanted(WordsOf(kStoryRow).at(0)).Centre()) {
    _player.Drag(*row, *row - engine::Vec2(kRowStep, 0), kSwipeTime, kSwipeTime);
  }
}

}  // namespace playtest
