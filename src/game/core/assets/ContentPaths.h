#pragma once

#include <string>

/// Where things lie on the content host. The content build writes them there, and the game asks for them there.
namespace game {

std::string MenuCataloguePath();
std::string StoryCataloguePath(int storyId);

/// The label that every asset of a story's catalogue carries.
std::string WholeStoryLabel(int storyId);

}  // namespace game
