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

/// For the time that a story is read: every cover but its own leaves the cache, keeping only its address. A cover is
/// a picture of some megabytes once decoded, and the story's screens show none but their own.
void PutAwayCoversBut(int story);
/// Loads the covers that were put away back into the cache, in the background, so that the menus find them there.
void BringBackCovers();

}  // namespace game
