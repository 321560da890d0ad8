#pragma once

#include <memory>

namespace engine {
class Node;
class Template;
}  // namespace engine

namespace game {

/// Makes a freshly loaded cover ready for the menus and keeps it in `NameSpaceMain::AllCovers`.
void CacheCover(int story, const std::shared_ptr<engine::Template>& cover);

/// Shows a cover only inside its holder's mask, if that has one.
void CropToHolder(const engine::Node& cover, const engine::Node& holder);

}  // namespace game
