/*
 * Holds the carousel's arithmetic as functions without state: GlosariItemSlider lays out the rest
 * positions with SnapsFor, then passes that result to ArrowStep and SnappedCard to move between
 * cards and find the one in view.
 */
#include "game/extras/glossary/GlosariRules.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/extras/PanelInk.h"

namespace game {

std::vector<int> UnlockedCards(std::string_view list) {
  std::vector<int> cards;
  const std::vector<std::string> numbers = engine::Split(list, "-");
  for (size_t at = 1; at < numbers.size(); ++at) {
    const std::optional<int> number = ParseNumber(numbers[at]);
    // A bad number costs one card, not the whole page. The upper bound is left to the slider,
    // which knows its children.
    if (!number || *number < 1) {
      engine::LogError(R"(An item glossary's list "{}" holds "{}", which names no card)", list, numbers[at]);
      continue;
    }
    cards.push_back(*number - 1);
  }
  return cards;
}

CarouselSnaps SnapsFor(int shown) {
  CarouselSnaps snaps;
  // A single card would divide by zero: it rests at 0, and the window around it is the whole carousel.
  snaps.distance = shown > 1 ? 1.f / static_cast<float>(shown - 1) : 0;
  for (int card = 0; card < shown; ++card) snaps.positions.push_back(snaps.distance * static_cast<float>(card));
  return snaps;
}

float ArrowStep(float scrollPos, float distance, bool next) {
  if (distance <= 0) return 0;
  // With three cards the spacing is 0.5: next from 0.4 gives 0.9, and from 0.6 it stops at 1.
  if (!next) return scrollPos > 0 && scrollPos - distance >= 0 ? scrollPos - distance : 0;
  return scrollPos < 1 && scrollPos + distance <= 1 ? scrollPos + distance : 1;
}

int SnappedCard(float scrollPos, const CarouselSnaps& snaps) {
  // With a spacing of 0 the strict test below would reject even position 0.
  if (snaps.positions.size() == 1) return 0;
  for (int card = 0; card < static_cast<int>(snaps.positions.size()); ++card) {
    const float at = snaps.positions[card];
    if (at - snaps.distance / 2 < scrollPos && scrollPos < at + snaps.distance / 2) return card;
  }
  return -1;
}

}  // namespace game
