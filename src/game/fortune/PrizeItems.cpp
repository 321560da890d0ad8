/*
 * Turns the server's prize texts into a flat list of items and grants them one by one through
 * KupitNaryad. Parsing only fills a list of its own, so a bad key throws before anything is
 * granted. The list's order is also the order of granting.
 */
#include "game/fortune/PrizeItems.h"

#include "engine/base/Strings.h"
#include "game/core/IGameLogger.h"
#include "game/fortune/WheelReplies.h"
#include "game/wardrobe/data/KupitNaryad.h"

namespace game {
namespace {

constexpr std::string_view kNothing = "0";

/// "kind;story;wardrobe;item.item...".
void AddEntry(std::vector<PrizeItem>& items, const std::string& entry, const char* origin) {
  const auto fields = engine::Split(entry, ";");
  // One PrizeItem for each number in the last field: "1;5;0;7.8" gives items 7 and 8, both of kind
  // 1, story 5, wardrobe 0. With fewer than four fields `at` throws, before the unchecked reads
  // below.
  for (const int item : wheel::ParseNumbers(fields.at(3), ".")) {
    items.push_back(
        {{engine::ParseInt(fields[0]), engine::ParseInt(fields[1]), engine::ParseInt(fields[2]), item}, origin});
  }
}

// `outfit` is a copy on purpose: the caller passes an element of `items`, which push_back may
// move. It serves as a pattern whose item number alone changes. For kind 1, "1;4;9.3;6" adds items
// 4 and 9 and skips the group of kind 3.
void AddCompanions(std::vector<PrizeItem>& items, OutfitInfo outfit, const std::string& additional) {
  for (const std::string& group : engine::Split(additional, ".")) {
    // Skips a group that names no items, such as the "0" for nothing.
    if (!engine::Contains(group, ";")) continue;
    const std::vector<int> numbers = wheel::ParseNumbers(group, ";");
    if (numbers.front() != outfit.OutfitType) continue;
    for (size_t index = 1; index < numbers.size(); ++index) {
      outfit.OutfitId = numbers[index];
      items.push_back({outfit, "2"});
    }
  }
}

}  // namespace

std::vector<PrizeItem> ParsePrizeItems(const PrizeKeys& keys) {
  std::vector<PrizeItem> items;
  if (keys.naryadkeyValue != kNothing) {
    for (const std::string& entry : engine::Split(keys.naryadkeyValue, ".")) {
      AddEntry(items, entry, "1");
      AddCompanions(items, items.back().outfit, keys.naryadkeyAdditionallyValue);
    }
  }
  // Not split at "." first, unlike the outfits: here the dots separate the items of a single
  // entry.
  if (keys.makeupValue != kNothing) AddEntry(items, keys.makeupValue, ".Makeup");
  if (keys.accessoriesValue != kNothing) AddEntry(items, keys.accessoriesValue, ".Accessory");
  return items;
}

engine::Task<> GrantPrizeItems(engine::Ref<KupitNaryad> grants, std::vector<PrizeItem> items, std::string logPrefix) {
  for (const auto& [outfit, origin] : items) {
    // These fields are how kupitNaryad, which takes no arguments, is told what to grant, so each
    // grant is awaited before they are overwritten.
    grants->NumThing = outfit.OutfitType;
    grants->NumHistory = outfit.StoryId;
    grants->NumGarderob = outfit.WardrobeId;
    grants->NumInSpisok = outfit.OutfitId;
    if (!logPrefix.empty()) engine::Inject<IGameLogger>()->Info(logPrefix + origin);
    co_await grants->kupitNaryad();
  }
}

}  // namespace game
