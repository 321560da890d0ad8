#include "Player.h"
#include "Sight.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScreenQueries.h"

namespace playtest {
namespace {

using engine::Vec2;

/// The game counts as stuck when this many inputs in a row change neither the scene nor any text.
constexpr int kMostIdleInputs = 1500;

/// The scene and its texts, with numbers left out: a countdown or a progress figure runs on by itself, and a screen
/// on which only they change has not been led on.
std::string Situation() {
  std::string texts = DescribeScreen();
  std::erase_if(texts, [](char letter) { return letter >= '0' && letter <= '9'; });
  return engine::Get<engine::Scenes>().Active().Name() + ": " + texts;
}

/// Taps, drags, types and presses back at random.
class Monkey {
 public:
  Monkey(Player& player, std::uint64_t seed) : _player(player), _random(seed) {}

  void Act() {
    if (_player.Game().IsQuitRequested()) _player.Quit();
    _player.Game();
    const int roll = _random.Int(0, 100);
    if (roll < 55) {
      _player.Tap(ControlPoint());
    } else if (roll < 87) {
      _player.Tap(AnyPoint());
    } else if (roll < 96) {
      const Vec2 from = AnyPoint();
      _player.Drag(from, AnyPoint(), _random.Float(0.03f, 0.2f));
    } else if (roll < 98) {
      engine::Get<engine::Input>().PushKey(engine::Key::Back);
    } else {
      engine::Get<engine::Input>().PushText("Ая <b>\"1");
    }
    _player.Wait(_random.Int(0, 10) == 0 ? 0.7 : 0.05);
    CheckProgress();
  }

  /// How many inputs went to each scene.
  std::map<std::string, int> visits;

 private:
  Vec2 AnyPoint() {
    const float x = _random.Float();
    return engine::ScreenSize() * Vec2(x, _random.Float());
  }

  Vec2 ControlPoint() {
    auto graphics = engine::GraphicsOnScreen();
    std::erase_if(graphics, [](const engine::ShownGraphic& shown) { return !shown.graphic->takesTaps; });
    return graphics.empty() ? AnyPoint() : graphics[_random.Int(0, static_cast<int>(graphics.size()))].area.Center();
  }

  void CheckProgress() {
    const std::string& scene = engine::Get<engine::Scenes>().Active().Name();
    ++visits[scene];
    _idleInputs = std::exchange(_screen, Situation()) == _screen ? _idleInputs + 1 : 0;
    if (_idleInputs > kMostIdleInputs) {
      throw std::runtime_error(fmt::format("no input leads on from {}: {}", scene, DescribeScreen()));
    }
  }

  Player& _player;
  engine::Random _random;
  std::string _screen;
  int _idleInputs = 0;
};

void Romp(Player& player, const Step& step) {
  Monkey monkey(player, player.GetOptions().seed * 1000 + step.line);
  for (int inputs = step.Int(0); inputs > 0; --inputs) monkey.Act();
  for (const auto& [scene, inputs] : monkey.visits) fmt::print("monkey: {} inputs in {}\n", inputs, scene);
}

const StepTable kSteps{{"monkey", Romp}};

}  // namespace
}  // namespace playtest
