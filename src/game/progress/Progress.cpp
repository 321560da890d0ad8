/*
 * Reads and changes the stats of a playthrough and turns the whole playthrough into JSON and back.
 * GetStat, SetStat and AddStat can add a stat, while IncreaseStat and DecreaseStat pass over an
 * unknown one.
 */
#include "game/progress/Progress.h"

#include "game/core/JsonUtils.h"

namespace game {
namespace {

/// Nothing but white space, or an empty JSON string.
bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos || JsonUtils::FromJson<std::string>(text) == "";
}

}  // namespace

int Progress::GetStat(const std::string& statName) { return Stats[statName]; }

void Progress::SetStat(const std::string& statName, int statValue) { Stats[statName] = statValue; }

void Progress::AddStat(const std::string& statName, int statValue) {
  if (!Stats.contains(statName)) SetStat(statName, statValue);
}

void Progress::IncreaseStat(const std::string& statName, int statValue) {
  if (int* stat = Stats.Find(statName)) *stat += statValue;
}

void Progress::DecreaseStat(const std::string& statName, int statValue) {
  if (int* stat = Stats.Find(statName)) *stat -= statValue;
}

std::string Progress::ToJson() const { return JsonUtils::ToJson(*this); }

std::optional<Progress> Progress::FromStoredText(std::string_view text) {
  if (auto progress = JsonUtils::FromJson<Progress>(text)) return progress;
  // Asked only after parsing has failed, so broken text such as "{" gives nothing instead of a
  // fresh playthrough that could be taken for the save.
  if (IsBlank(text)) return Progress();
  return std::nullopt;
}

}  // namespace game
