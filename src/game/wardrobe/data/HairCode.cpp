/*
 * Turns authored texts into hair codes and answers questions about a list of them. Each query
 * scans the list, so the codes need no order, and `NextGroup` walks the ring of styles by asking
 * for the variants of one group after another.
 */
#include "game/wardrobe/data/HairCode.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace game {

// "2-0-3" gives group 2, position 0 and colour 3.
HairCode HairCode::Parse(std::string_view text) {
  const Texts fields = engine::Split(text, "-");
  if (fields.size() != 3) throw std::invalid_argument("not a hair code: " + std::string(text));
  return {engine::ParseInt(fields[0]), engine::ParseInt(fields[1]), engine::ParseInt(fields[2])};
}

HairCodes HairCode::ParseAll(const Texts& texts) {
  HairCodes codes;
  std::ranges::transform(texts, std::back_inserter(codes), &HairCode::Parse);
  return codes;
}

HairCodes VariantsOf(const HairCodes& codes, int group) {
  HairCodes variants = codes;
  std::erase_if(variants, [group](const HairCode& code) { return code.group != group; });
  return variants;
}

std::optional<HairCode> FindVariant(const HairCodes& codes, int group, int color) {
  for (const HairCode& code : codes) {
    if (code.group == group && code.color == color) return code;
  }
  return std::nullopt;
}

int HighestGroup(const HairCodes& codes) {
  // The largest of an empty range is undefined, hence the test.
  return codes.empty() ? 0 : std::ranges::max(codes, {}, &HairCode::group).group;
}

std::optional<int> NextGroup(const HairCodes& codes, int group, int lastGroup, bool forward) {
  // Makes `lastGroup` + 1 steps, so the starting group is tried last: from 3 of 0..3 forward, it
  // tries 0, 1, 2 and then 3.
  for (int tried = 0; tried <= lastGroup; ++tried) {
    group = StepAround(group, lastGroup + 1, forward);
    if (!VariantsOf(codes, group).empty()) return group;
  }
  return std::nullopt;
}

}  // namespace game
