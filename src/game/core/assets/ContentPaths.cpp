#include "game/core/assets/ContentPaths.h"

#include <fmt/format.h>

namespace game {
namespace {

/// The folder of the content that this build of the application reads.
constexpr std::string_view PRODUCTION_PATH = "/Loc/2026-12-26/34_0_0/Android";
constexpr std::string_view PATH_TO_MAIN_MENU = "/MainMenu/MainMenu.json";
constexpr std::string_view PATH_TO_STORY = "/Story";

}  // namespace

std::string MenuCataloguePath() { return fmt::format("{}{}", PRODUCTION_PATH, PATH_TO_MAIN_MENU); }

std::string StoryCataloguePath(int storyId) {
  return fmt::format("{0}{1}{2}{1}{2}.json", PRODUCTION_PATH, PATH_TO_STORY, storyId);
}

std::string WholeStoryLabel(int storyId) { return fmt::format("ForAllLoadInHistory{}", storyId); }

}  // namespace game
