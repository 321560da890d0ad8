#include "game/core/SceneNames.h"

#include <array>

#include "engine/scene/Scenes.h"

namespace game::scenes {
namespace {

std::string StoryPrefix(int story) {
  constexpr std::array kSpelled{"", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"};
  const bool isSpelled = story >= 1 && story <= std::ssize(kSpelled);
  return "History" + (isSpelled ? kSpelled[story - 1] : std::to_string(story));
}

}  // namespace

std::string StoryLoading(int story) { return StoryPrefix(story) + "Promezhutoc"; }

std::string StoryWardrobe(int story) { return StoryPrefix(story) + "Garderob"; }

bool IsActive(std::string_view name) { return engine::Get<engine::Scenes>().Active().Name() == name; }

}  // namespace game::scenes
