/*
 * Decides which catalogue each asset belongs to and which bundle and keys it gets there. The path
 * gives a first shelf; Place then moves whatever an asset needs to a shelf that is loaded along
 * with it, and goes on through the needs of those needs. Names come last because both the bundle
 * and the keys depend on the final shelf.
 */
#include "Placement.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/base/Strings.h"
#include "game/core/assets/ContentPaths.h"

namespace pack {
namespace {

constexpr std::string_view kBuiltInFolders[] = {"boot", "ui", "strings"};
constexpr std::string_view kStoriesFolder = "stories";
constexpr std::string_view kMenuFolderOfStory = "menu";
/// Wherever it lies, such a folder holds scenes and templates that only tests open.
constexpr std::string_view kFixturesFolder = "fixtures";
/// "stories" and the story's own folder.
constexpr int kStoryFolderDepth = 2;

using ItemsByAddress = std::map<std::string_view, Item*>;

/// The latest catalogue that is sure to be loaded together with either of the two.
Shelf SharedShelf(Shelf one, Shelf other) {
  // Shelves that differ meet at Menu at the latest, as for an asset that two stories use. Such a
  // result names no story.
  if (one == other) return one;
  return {.stage = std::min({one.stage, other.stage, Shelf::Menu})};
}

void PullNeedsAlong(const Item& item, const ItemsByAddress& items) {
  // A test loads a fixture's needs from where the game has them.
  if (item.shelf.stage == Shelf::Fixture) return;
  for (const std::string& address : item.entry.needs) {
    // Throws for an address that no item has, so each need must name an item of the list.
    Item& needed = *items.at(address);
    const Shelf shared = SharedShelf(item.shelf, needed.shelf);
    // Ends the recursion, also where needs form a ring: once a shelf no longer changes, its needs
    // are not walked again from here.
    if (shared == needed.shelf) continue;
    needed.shelf = shared;
    PullNeedsAlong(needed, items);
  }
}

const char* PrefixOf(Shelf::Stage stage) {
  if (stage == Shelf::BuiltIn) return "BuiltIn";
  return stage == Shelf::Menu ? "Menu" : "Fixture";
}

std::string BundleNameOf(const Item& item) {
  std::vector<std::string> parts = engine::Split(item.entry.address, "/");
  parts.pop_back();
  if (item.shelf.stage == Shelf::Story) {
    // For story 3, "stories/3-castle/rooms/hall" becomes "Story3-rooms", and an asset right in the
    // story's folder "Story3-main". The address must have at least these two folders.
    parts.erase(parts.begin(), parts.begin() + kStoryFolderDepth);
    parts.insert(parts.begin(), fmt::format("Story{}", item.shelf.story));
  } else {
    parts.insert(parts.begin(), PrefixOf(item.shelf.stage));
  }
  if (parts.size() == 1) parts.emplace_back("main");

  std::string name = engine::Join(parts, "-");
  std::ranges::replace_if(name, std::not_fn(engine::IsBundleNameCharacter), '_');
  return name;
}

void NameBundleAndKeys(Item& item) {
  item.entry.bundle = BundleNameOf(item);
  std::vector<std::string>& keys = item.entry.keys;
  keys = item.furtherAddresses;
  keys.insert(keys.end(), item.labels.begin(), item.labels.end());
  keys.push_back(item.entry.bundle);
  if (item.shelf.stage == Shelf::Story) keys.push_back(game::WholeStoryLabel(item.shelf.story));
}

}  // namespace

std::optional<int> StoryOf(std::string_view path) {
  const std::vector<std::string> parts = engine::Split(path, "/");
  if (parts.front() != kStoriesFolder || std::ssize(parts) <= kStoryFolderDepth) return std::nullopt;
  return engine::TryParseInt(engine::Split(parts[1], "-").front());
}

Shelf DefaultShelfOf(std::string_view path) {
  const std::vector<std::string> parts = engine::Split(path, "/");
  // Asked before the others, so that a fixtures folder inside a story or a built-in folder still
  // counts as fixtures.
  if (std::ranges::count(parts, kFixturesFolder) > 0) return {.stage = Shelf::Fixture};
  if (std::ranges::count(kBuiltInFolders, parts.front()) > 0) return {.stage = Shelf::BuiltIn};
  const std::optional<int> story = StoryOf(path);
  if (!story || parts[kStoryFolderDepth] == kMenuFolderOfStory) return {.stage = Shelf::Menu};
  return {.stage = Shelf::Story, .story = *story};
}

void Place(std::vector<Item>& items) {
  ItemsByAddress byAddress;
  // The map points into `items` and borrows its addresses, so the vector must not grow or move
  // while the map is in use.
  for (Item& item : items) byAddress.emplace(item.entry.address, &item);
  for (const Item& item : items) PullNeedsAlong(item, byAddress);
  for (Item& item : items) NameBundleAndKeys(item);
}

}  // namespace pack
