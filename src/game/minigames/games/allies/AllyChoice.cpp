/*
 * Works out, without touching a scene, which allies get a card, how the ring is spaced for that
 * many, and the single pick among them. The first pick sets a latch, and later ones get nothing.
 */
#include "game/minigames/games/allies/AllyChoice.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "game/extras/PanelInk.h"

namespace game {
namespace {
constexpr int kDensityForTwo = 6;
constexpr int kDensityForThree = 2;
}  // namespace

AllyRing AllyRingFor(int cards) {
  const int density = cards == 2 ? kDensityForTwo : cards == 3 ? kDensityForThree : 1;
  return {.density = density, .usesGameCurve = cards % 2 == 0, .turns = cards > 1};
}

AllyChoice::AllyChoice(std::vector<std::string> names, const std::vector<int>& values) : _names(std::move(names)) {
  // The shorter list sets the limit, so an ally without a value gets no card.
  for (int ally = 0; ally < std::ssize(_names) && ally < std::ssize(values); ++ally) {
    if (values[ally] == kAvailable) _cards.push_back(ally);
  }
}

std::optional<AllyPick> AllyChoice::Pick(std::string_view inFront, std::string_view alliesToWin) {
  if (std::exchange(_isDecided, true)) return std::nullopt;
  if (_cards.empty()) return AllyPick{};

  int chosen = 0;
  for (int ally = 0; ally < std::ssize(_names); ++ally) {
    if (_names[ally] == inFront) chosen = ally;
  }
  AllyPick pick{.variable = Numbered(kAllyPrefix, chosen)};
  // Whole pieces are compared, so "Allies_1" does not win through "Allies_10-Allies_2".
  pick.won = std::ranges::count(engine::Split(alliesToWin, "-"), pick.variable) > 0;
  return pick;
}

}  // namespace game
