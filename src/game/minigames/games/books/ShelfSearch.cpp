/*
 * Counts wrong books by their tag and turns each tap into an outcome.
 */
#include "game/minigames/games/books/ShelfSearch.h"

namespace game {
namespace {
constexpr std::string_view kWrongBook = "Player";
constexpr std::string_view kRightBook = "Finish";
constexpr int kMissesThatLose = 3;
}  // namespace

ShelfSearch::Outcome ShelfSearch::Tap(std::string_view tag) {
  if (tag == kRightBook) return Outcome::Won;
  if (tag == kWrongBook) ++misses;
  // The count lasts between taps: misses 1 and 2 give Going, 3 gives Lost.
  return misses >= kMissesThatLose ? Outcome::Lost : Outcome::Going;
}

bool ShelfSearch::IsBook(std::string_view tag) { return tag == kWrongBook || tag == kRightBook; }

}  // namespace game
