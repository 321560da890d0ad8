#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace game {

enum class OldLayout { kOlder, kNewer };

/// An Ink state that says only where it is.
std::string InkStateAt(int book, int chapter);

/// An old save in which every story up to `lastStory` stands at book 2, chapter 7; the newer layout has two wardrobes.
///
/// Each kind of item has number 1 bought, and number 2 available now, 3 at the chapter's start and 3 + b at the start
/// of book b. A worn item is named "<kind> <moment> <wardrobe>", as in "hair chapter 1".
nlohmann::json BuildOldSave(OldLayout layout, int lastStory);

/// The text as the server holds it, with "#" for every backslash.
std::string AsStored(const nlohmann::json& oldSave);

}  // namespace game
