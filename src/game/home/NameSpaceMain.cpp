/*
 * Keeps the chosen story, availability and cached covers across scenes. Setters for the per-story
 * lists grow them on demand through EntryFor, while CachedCover only checks the range and never
 * grows anything. A missing cover and an unknown story therefore look the same to a reader: null.
 */
#include "game/home/NameSpaceMain.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace game {

namespace {

constexpr const char* kChoiceRecorded = "Set book Chapter";

// Setting story 5 in a list of three resizes it to six, with entries 3 to 5 holding default
// values. Resizing can move the storage, so references into the list must not be kept across this
// call. A negative number is not resized for, and at() throws.
template <class Entry>
Entry& EntryFor(std::vector<Entry>& byStory, int story) {
  if (story >= std::ssize(byStory)) byStory.resize(story + 1);
  return byStory.at(story);
}

}  // namespace

std::string NameSpaceMain::SetChooseHistory(int numHistory, std::string cover, std::string zhanr, std::string opisanie,
                                            std::string bookGlava, std::string nameHistory) {
  numHistoryNow = numHistory;
  coverNow = std::move(cover);
  zhanrNow = std::move(zhanr);
  opisanieNow = std::move(opisanie);
  bookChapterNow = std::move(bookGlava);
  nameHistoryNow = std::move(nameHistory);
  return kChoiceRecorded;
}

std::string NameSpaceMain::SetMainScriptInKatsScene(std::string path) {
  pathToPhpScripts = std::move(path);
  return "set path";
}

std::string NameSpaceMain::SetMainScriptInKatsScene(engine::Ref<MainScriptInKatsScene> controller) {
  mainScriptInKatsScene = std::move(controller);
  return kChoiceRecorded;
}

void NameSpaceMain::SetAvailability(int story, Availability state) { EntryFor(historyAvailable, story) = state; }

void NameSpaceMain::SetCachedCover(int story, std::shared_ptr<engine::Template> cover) {
  // A cover waits here until a screen shows it, and each screen shows it at a size of its own: its pictures rest
  // meanwhile, to be decoded at the detail of their first draw.
  if (cover) {
    for (const auto& picture : cover->Root().GetAllInTree<engine::SpriteRenderer>(engine::Search::All)) {
      // Sprites that have been drawn before are left as they are.
      if (picture->sprite && picture->sprite->lastDrawn < 0) picture->sprite->Rest();
    }
  }
  EntryFor(AllCovers, story) = std::move(cover);
}

std::shared_ptr<engine::Template> NameSpaceMain::CachedCover(int story) const {
  return story >= 0 && story < std::ssize(AllCovers) ? AllCovers[story] : nullptr;
}

// The name of the root node stands for the address, so the cover of another book of the same story
// does not match.
bool NameSpaceMain::HasCachedCover(int story, const std::string& address) const {
  const auto cover = CachedCover(story);
  return cover && cover->Root().Name() == address;
}

}  // namespace game
