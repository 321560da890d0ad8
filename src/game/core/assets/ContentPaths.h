#pragma once

#include <string>
#include <string_view>

/// Where things lie on the content host. The content build writes them there, and the game asks for them there.
namespace game {

std::string MenuCataloguePath();
std::string StoryCataloguePath(int storyId);

/// The label that every asset of a story's catalogue carries.
std::string WholeStoryLabel(int storyId);

/// Beside builtin/ and host/ in the built content: the catalogue of what only tests open. The game never loads it.
inline constexpr std::string_view kFixtureCatalogue = "fixtures/catalogue.json";

}  // namespace game
