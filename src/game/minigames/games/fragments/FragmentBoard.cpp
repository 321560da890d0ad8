/*
 * Holds the rules of a five-fragment guessing game: Parse and Format carry a board to and from
 * text, TrueFragment settles the right number, and Pick applies a tap to the tries and the broken
 * flags.
 */
#include "game/minigames/games/fragments/FragmentBoard.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace game {

std::optional<FragmentBoard> FragmentBoard::Parse(std::string_view stored) {
  if (stored == kNothingStored) return std::nullopt;
  const std::vector<std::string> parts = engine::Split(stored, "-");
  if (parts.size() != 3) throw std::invalid_argument(fmt::format("not a fragment board: \"{}\"", stored));
  // "0-2-1+0+0+0+0" reads as nothing found, two tries left and fragment 1 broken. A flag other
  // than 1 counts as whole.
  FragmentBoard board{.found = engine::ParseInt(parts[0]), .triesLeft = engine::ParseInt(parts[1])};
  const std::vector<std::string> flags = engine::Split(parts[2], "+");
  if (flags.size() != kFragments || board.found < 0 || board.found > kFragments) {
    throw std::invalid_argument(fmt::format("not a fragment board: \"{}\"", stored));
  }
  for (int index = 0; index < kFragments; ++index) board.broken[index] = engine::ParseInt(flags[index]) == 1 ? 1 : 0;
  return board;
}

std::string FragmentBoard::Format() const { return fmt::format("{}-{}-{}", found, triesLeft, fmt::join(broken, "+")); }

int FragmentBoard::DrawTrue(engine::Random& random) const {
  std::vector<int> whole;
  for (int number = 1; number <= kDrawnAmong; ++number) {
    if (!IsBroken(number)) whole.push_back(number);
  }
  // Happens once 1 to 4 are all broken. No fragment has number 0, so Pick cannot return Found with
  // it.
  if (whole.empty()) return 0;
  return whole[random.Int(0, static_cast<int>(whole.size()))];
}

int FragmentBoard::TrueFragment(int fromScript, engine::Random& random) const {
  if (fromScript >= 1 && fromScript <= kFragments && !IsBroken(fromScript)) return fromScript;
  return DrawTrue(random);
}

FragmentBoard::Tap FragmentBoard::Pick(int number, int trueNumber) {
  if (IsOver() || number < 1 || number > kFragments || IsBroken(number)) return Tap::Ignored;
  // A right tap costs a try too; an ignored one costs none.
  --triesLeft;
  if (number == trueNumber) {
    found = number;
    return Tap::Found;
  }
  broken[number - 1] = 1;
  return Tap::Broken;
}

}  // namespace game
