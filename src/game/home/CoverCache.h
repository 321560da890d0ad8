#pragma once

#include <memory>

namespace engine {
class Template;
}

namespace game {

/// Makes a freshly loaded cover ready for the menus and keeps it in `NameSpaceMain::AllCovers`.
void CacheCover(int story, const std::shared_ptr<engine::Template>& cover);

}  // namespace game
