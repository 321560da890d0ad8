/*
 * Splits the server's text replies into typed values, one separator per level of nesting. The
 * small readers for numbers, prizes and the day's status are shared by the larger ones. Missing
 * required fields throw through at().
 */
#include "game/fortune/WheelReplies.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace game::wheel {

using engine::Split;

namespace {

std::string_view WithoutTrailing(std::string_view text, char character) {
  // For a text made up of that character alone, find_last_not_of gives npos, and npos + 1 wraps to
  // 0, which leaves an empty text.
  return text.substr(0, text.find_last_not_of(character) + 1);
}

SuperPrize ParsePrize(const std::string& entry) {
  const auto pieces = Split(entry, ":");
  // The keys are initialized first, and at(6) throws for fewer than seven pieces, so the plain
  // indexing below finds its pieces.
  return {.keys = {pieces.at(0), pieces.at(1), pieces.at(5), pieces.at(6)},
          .thingsFileName = pieces[2],
          .thingsNameRu = pieces[3],
          .thingsNameEng = pieces[4]};
}

}  // namespace

std::vector<int> ParseNumbers(std::string_view text, std::string_view separator) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(text, separator)) numbers.push_back(engine::ParseInt(piece));
  return numbers;
}

std::string JoinNumbers(const std::vector<int>& numbers, std::string_view separator) {
  return fmt::format("{}", fmt::join(numbers, separator));
}

PrizeLists ParsePrizeLists(std::string_view text) {
  // Slots are split before entries because "-+" contains the entries' own separator: "a-b-+c-"
  // becomes "a-b" and "c".
  const auto groups = Split(WithoutTrailing(WithoutTrailing(text, '-'), ':'), "-+");
  PrizeLists lists;
  for (size_t slot = 0; slot < std::min(groups.size(), lists.size()); ++slot) {
    for (const std::string& entry : Split(groups[slot], "-")) lists[slot].push_back(ParsePrize(entry));
  }
  return lists;
}

CountersReply ParseCounters(std::string_view reply) {
  const auto fields = Split(reply, "+");
  const std::vector<int> counters = ParseNumbers(fields.at(0), ";");
  const auto groups = Split(fields.at(1), ";");
  const auto standing = [&](size_t slot) {
    // In "12;70;150;3+0:1;1:0+true", 12 spins are paid and 3 bought; slot 0 has guarantee 70 and
    // wins 0:1, slot 1 has 150 and 1:0. A slot without a group gets no wins.
    return Standing{counters.at(slot + 1), slot < groups.size() ? ParseNumbers(groups[slot], ":") : std::vector<int>()};
  };
  return {counters.at(0), counters.at(3), {standing(0), standing(1)}, fields.at(2) == "true"};
}

DayStatus ParseDayStatus(std::string_view reply) {
  const std::vector<int> numbers = ParseNumbers(reply, ":");
  return {numbers.at(0), numbers.at(1)};
}

OpenReply ParseOpenReply(std::string_view reply) {
  const auto fields = Split(reply, "@");
  return {ParsePrizeLists(fields.at(0)), fields.at(1), engine::ParseInt(fields.at(2)), ParseDayStatus(fields.at(3))};
}

std::optional<SpinReply> ParseSpin(std::string_view reply) {
  // A refusal need not have the fields read below, so it is recognized first.
  if (engine::Contains(reply, "false5")) return {};
  const auto fields = Split(reply, "@");
  const SpinReply spin{engine::ParseBool(fields.at(0)), engine::ParseInt(fields.at(1))};
  if (spin.sector < 0 || spin.sector >= kSectorCount) {
    throw std::invalid_argument(fmt::format("the wheel has no sector {}", spin.sector));
  }
  return spin;
}

}  // namespace game::wheel
