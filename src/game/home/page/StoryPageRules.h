#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Lang.h"

/// Rules of the story page that need no scene.
namespace game {

struct BookDescriptor;
struct Slot;

/// Where a saved Ink state stands. A variable that still has its first value is not saved, and so is not found.
struct SavedPosition {
  std::optional<int> book;
  std::optional<int> chapter;

  bool operator==(const SavedPosition&) const = default;
};

/// Makes what it can of a damaged state, too.
SavedPosition GetBookAndChapterFromInkProgress(std::string_view inkState);

/// The last book that has a chapter out; 0 when none has.
int LastReleasedBook(const std::vector<BookDescriptor>& books);

/// Whether the wardrobe may be visited: the hero wears clothes, or the story is completed. Adds any missing wardrobe.
bool WardrobeIsOpen(Slot& slot);

/// "Restart chapter 3"; Russian puts the number before the noun.
std::string RestartLabel(Lang lang, std::string_view verb, std::string_view noun, int number);

/// How large and where a book's cover stands in the world behind the page.
struct CoverPlacement {
  float scale;
  float y;

  bool operator==(const CoverPlacement&) const = default;
};

/// A cover is drawn a little wider than a phone's screen and stands at `phoneScale`, centred. On a wider screen, of
/// `width` by `height` pixels, it grows until it is as much wider than the screen. It grows about the world's height
/// `steadyY`, which stays where it is: that of the figures' faces, so that they stay above the story's texts and
/// what the screen loses of the cover is the sky above and the figures' waists below.
CoverPlacement PlaceCoverOnScreen(float width, float height, float phoneScale, float steadyY);

/// Keeps Latin letters, Russian letters from "а" to "я" in either case, digits, spaces and "+".
std::string FilterSlotName(std::string_view name);

}  // namespace game
