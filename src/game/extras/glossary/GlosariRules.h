#pragma once

#include <string_view>
#include <vector>

namespace game {

/// The cards that a category's Ink list unlocks, as child indexes of its carousel: the list's first number is a
/// placeholder, and every further number n is child n counted from 1, so "0-1-3" gives 0 and 2.
std::vector<int> UnlockedCards(std::string_view list);

/// Where the carousel rests on each of `shown` cards, from 0 to 1, and the spacing between them. One card rests in
/// the middle, at 0, with no spacing; none has no positions.
struct CarouselSnaps {
  std::vector<float> positions;
  float distance = 0;
};
CarouselSnaps SnapsFor(int shown);

/// Where an arrow takes the carousel: one spacing on, or to its end.
float ArrowStep(float scrollPos, float distance, bool next);

/// The shown card whose window holds the position (strictly), or -1.
int SnappedCard(float scrollPos, const CarouselSnaps& snaps);

}  // namespace game
