/*
 * Decides which wardrobes an item is written to, and writes it to the player's progress. Small
 * helpers turn a story, a kind and a count into a list of wardrobe indexes; the scene choices,
 * rewards and script grants then loop over that list. The test for an indexed story steers most of
 * these choices. Outfit strings are parsed here as well, strictly or leniently, into the records
 * that the grants take. Script grants end by marking the slot of the first record's story dirty
 * and saving.
 */
#include "game/wardrobe/data/WardrobeService.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/progress/ProgressService.h"
#include "game/progress/SaveLoadService.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {

// Story, wardrobe, kind and the item list. Further fields are ignored.
constexpr std::size_t kOutfitStringFields = 4;

// The number may come from a script, so it is checked against the known kinds before it is used as
// one.
std::optional<OutfitType> KindOfNumber(int number) {
  const auto kind = static_cast<OutfitType>(number);
  return std::ranges::count(kOutfitTypes, kind) > 0 ? std::optional(kind) : std::nullopt;
}

// An empty list passes as well as a single starter; two starters of one kind in any wardrobe make
// the story legacy.
bool HasPlaceholderStarterOutfits(const WardrobeDescriptor& wardrobe) {
  const auto lists = {&wardrobe.Faces, &wardrobe.Hairs, &wardrobe.Clothes, &wardrobe.Jewelry, &wardrobe.Accessories};
  return std::ranges::all_of(lists, [](const Numbers* starters) { return starters->size() <= 1; });
}

// A count of 3 gives 0, 1, 2. A negative count gives none; unclamped, it would turn into a huge
// vector size.
Numbers FirstWardrobes(int count) {
  Numbers wardrobes(std::max(count, 0));
  std::iota(wardrobes.begin(), wardrobes.end(), 0);
  return wardrobes;
}

// Clothes go to the wardrobe that the record names; for other kinds its WardrobeId is ignored.
Numbers IndexedWardrobesOf(const ProgressService& progress, const OutfitInfo& outfit) {
  if (KindOfNumber(outfit.OutfitType) == OutfitType::CLOTHES) return {outfit.WardrobeId};
  return FirstWardrobes(WardrobeService::GetWardrobeCountByStoryId(progress, outfit.StoryId));
}

// The legacy count plays no part in an indexed story.
Numbers WardrobesOf(const ProgressService& progress, const OutfitInfo& outfit, int legacyCount) {
  const bool isIndexed = WardrobeService::IsIndexedStory(progress, outfit.StoryId);
  return isIndexed ? IndexedWardrobesOf(progress, outfit) : FirstWardrobes(legacyCount);
}

// Without the active wardrobe, which some stories' counts leave out, a paid item would be sold there again.
Numbers WardrobesOfChoice(const MyInk& myInk, OutfitType kind, int loopCount) {
  // For clothes in an indexed story the run is empty, so the active wardrobe is the one entry.
  const bool onlyActive = kind == OutfitType::CLOTHES && WardrobeService::UsesIndexedWardrobe(myInk);
  Numbers wardrobes = FirstWardrobes(onlyActive ? 0 : loopCount);
  // Added only when the run does not reach it, so no index comes twice. With a loop count of 2,
  // active wardrobe 1 gives 0, 1 and active wardrobe 2 gives 0, 1, 2.
  if (myInk.SwitchGarderob >= std::ssize(wardrobes)) wardrobes.push_back(myInk.SwitchGarderob);
  return wardrobes;
}

}  // namespace

void WardrobeInstaller::InstallBindings(engine::Container& container) { container.Bind<WardrobeService>(); }

bool WardrobeService::UsesIndexedWardrobeDescriptor(const StoryDescriptor& descriptor) {
  return descriptor.StartWardrobes.size() > 1 &&
         std::ranges::all_of(descriptor.StartWardrobes, HasPlaceholderStarterOutfits);
}

// A story without a descriptor counts as legacy.
bool WardrobeService::IsIndexedStory(const ProgressService& progress, int storyId) {
  const auto found = progress.StoryDescriptors.find(storyId);
  return found != progress.StoryDescriptors.end() && UsesIndexedWardrobeDescriptor(found->second);
}

bool WardrobeService::UsesIndexedWardrobe(const MyInk& myInk) {
  // The indexed variable is tested first, so it wins in a script that declares both. With neither,
  // or with no story loaded, the descriptor decides.
  if (myInk.story && myInk.Vars().Has(InkVar::kIndexedWardrobe)) return true;
  if (myInk.story && myInk.Vars().Has(InkVar::kLegacyWardrobe)) return false;
  // Injected here because a static method has no access to the member; without the service the
  // answer is legacy.
  const engine::Inject<ProgressService> progress;
  return progress && IsIndexedStory(*progress, myInk.LVL);
}

int WardrobeService::ReadWardrobeIndexFromInk(const MyInk& myInk) {
  // The test that picks the rules also picks the variable, so the index and the rules belong to
  // the same kind of story.
  return myInk.Vars().Int(UsesIndexedWardrobe(myInk) ? InkVar::kIndexedWardrobe : InkVar::kLegacyWardrobe);
}

int WardrobeService::GetWardrobeCountByStoryId(const ProgressService& progress, int storyId) {
  const auto found = progress.StoryDescriptors.find(storyId);
  // An unknown story counts as one wardrobe, as does a descriptor that lists none.
  if (found == progress.StoryDescriptors.end()) return 1;
  return std::max(static_cast<int>(found->second.StartWardrobes.size()), 1);
}

int WardrobeService::GetWardrobeCount(const MyInk& myInk, int storyId) const {
  const NumLVL* catalogue = myInk.inventoryScrypt->FindCatalogue(storyId);
  // Counted by the lists of dresses. With 2 start wardrobes and 3 such lists the result is 3;
  // without a catalogue the descriptor's count stands.
  const int catalogued = catalogue ? static_cast<int>(catalogue->allDress.size()) : 0;
  return std::max(GetWardrobeCountByStoryId(*_progressService, storyId), catalogued);
}

void WardrobeService::ApplyBuyed(const MyInk& myInk, ProgressService& progress, OutfitType kind, int item,
                                 int loopCount) {
  for (const int wardrobe : WardrobesOfChoice(myInk, kind, loopCount))
    progress.Purchased(myInk.LVL, wardrobe).Add(kind, item);
}

void WardrobeService::ApplyAvailable(const MyInk& myInk, ProgressService& progress, OutfitType kind, int item,
                                     int loopCount) {
  for (const int wardrobe : WardrobesOfChoice(myInk, kind, loopCount))
    progress.Available(myInk.LVL, wardrobe).Add(kind, item);
}

// Available and purchased items are separate records, and bought clothes belong in both.
void WardrobeService::ApplyPurchasedClothes(const MyInk& myInk, ProgressService& progress, int item, int loopCount) {
  ApplyAvailable(myInk, progress, OutfitType::CLOTHES, item, loopCount);
  ApplyBuyed(myInk, progress, OutfitType::CLOTHES, item, loopCount);
}

void WardrobeService::ApplyGlobalOutfitAdd(const ProgressService& progress, StoryData& data, const OutfitInfo& outfit,
                                           int lastLegacyWardrobe) {
  const auto kind = KindOfNumber(outfit.OutfitType);
  // The last wardrobe is included, hence the + 1: a last wardrobe of 2 covers 0, 1 and 2.
  for (const int index : WardrobesOf(progress, outfit, lastLegacyWardrobe + 1)) {
    Wardrobe& wardrobe = data.GlobalHeroOutfits.GetWardrobe(index);
    if (kind) wardrobe.Add(*kind, outfit.OutfitId);
  }
}

bool WardrobeService::ApplyGlobalOutfitRemove(const ProgressService& progress, StoryData& data,
                                              const OutfitInfo& outfit, int lastLegacyWardrobe) {
  const auto kind = KindOfNumber(outfit.OutfitType);
  bool wasHeld = false;
  for (const int index : WardrobesOf(progress, outfit, lastLegacyWardrobe + 1)) {
    Wardrobe& wardrobe = data.GlobalHeroOutfits.GetWardrobe(index);
    // The loop goes on after a hit, so that the item leaves every wardrobe concerned. A number
    // that is no kind removes nothing.
    if (kind && wardrobe.Remove(*kind, outfit.OutfitId)) wasHeld = true;
  }
  return wasHeld;
}

std::vector<OutfitInfo> WardrobeService::CreateOutfitsInfo(std::string_view text) {
  const Texts fields = engine::Split(text, "-");
  if (fields.size() < kOutfitStringFields) throw std::invalid_argument("too few fields");
  std::vector<OutfitInfo> outfits;
  // One record for each item: "3-1-2-5,7" gives items 5 and 7, both of story 3, wardrobe 1, kind
  // 2.
  for (const std::string& item : engine::Split(fields[3], ",")) {
    outfits.push_back({.OutfitType = engine::ParseInt(fields[2]),
                       .StoryId = engine::ParseInt(fields[0]),
                       .WardrobeId = engine::ParseInt(fields[1]),
                       .OutfitId = engine::ParseInt(item)});
  }
  return outfits;
}

std::vector<WardrobeOutfitInfo> WardrobeService::ParseOutfitData(std::string_view text) {
  // The default string is well formed and would otherwise grant item 0 of story 0, so it is caught
  // before parsing. Neither it nor blank text is warned about.
  if (engine::Trim(text).empty() || text == DEFAULT_OUTFIT_STRING) return {};
  const Texts fields = engine::Split(text, "-");
  if (fields.size() < kOutfitStringFields) {
    engine::LogWarning("[Wardrobe] Invalid format: {}. Expected storyId-wardrobeId-outfitType-outfitId", text);
    return {};
  }
  const auto story = engine::TryParseInt(fields[0]);
  const auto wardrobe = engine::TryParseInt(fields[1]);
  const auto kind = engine::TryParseInt(fields[2]);
  if (!story || !wardrobe || !kind) {
    engine::LogWarning("[Wardrobe] Invalid story/wardrobe/type in: {}", text);
    return {};
  }
  std::vector<WardrobeOutfitInfo> outfits;
  for (const std::string& field : engine::Split(fields[3], ",")) {
    // A bad item is dropped by itself, while a bad story, wardrobe or kind above discards the
    // whole string.
    if (const auto item = engine::TryParseInt(field)) {
      outfits.push_back({.OutfitType = *kind, .StoryId = *story, .WardrobeId = *wardrobe, .OutfitId = *item});
    }
  }
  return outfits;
}

// Only the slot of the first record's story is saved, so the list must belong to one story, as the
// lists from the parsers do.
engine::Task<> WardrobeService::AddOutfit(const std::vector<OutfitInfo>& outfits) {
  for (const OutfitInfo& outfit : outfits)
    SetAvailable(outfit, WardrobesOf(*_progressService, outfit, outfit.WardrobeId));
  return outfits.empty() ? engine::Task<>() : SaveSlot(outfits.front().StoryId);
}

engine::Task<> WardrobeService::AddOutfitsFromInk(const MyInk& myInk, const std::vector<WardrobeOutfitInfo>& outfits) {
  for (const WardrobeOutfitInfo& outfit : outfits) {
    // An index outside the story's wardrobes is skipped with a warning, and the rest are still
    // granted. The indexed rules apply here without asking which kind of story it is, so
    // WardrobeId is an index and not a count.
    if (IsOutfitIndexValid(myInk, outfit)) SetAvailable(outfit, IndexedWardrobesOf(*_progressService, outfit));
  }
  return outfits.empty() ? engine::Task<>() : SaveSlot(outfits.front().StoryId);
}

void WardrobeService::SetAvailable(const OutfitInfo& outfit, const Numbers& wardrobes) {
  const auto kind = KindOfNumber(outfit.OutfitType);
  if (!kind) {
    engine::LogWarning("[Wardrobe] Unknown outfit type: {}", outfit.OutfitType);
    return;
  }
  // Adds at once, before the caller starts the save.
  for (const int wardrobe : wardrobes)
    _progressService->Available(outfit.StoryId, wardrobe).Add(*kind, outfit.OutfitId);
}

bool WardrobeService::IsOutfitIndexValid(const MyInk& myInk, const WardrobeOutfitInfo& outfit) const {
  const int count = GetWardrobeCount(myInk, outfit.StoryId);
  // Indexes run from 0, so a count of 2 accepts 0 and 1. Negative numbers can come from callers
  // that fill the record themselves.
  if (outfit.WardrobeId >= 0 && outfit.WardrobeId < count) return true;
  engine::LogWarning("[Wardrobe] Wardrobe {} out of range (count={}) for story {}", outfit.WardrobeId, count,
                     outfit.StoryId);
  return false;
}

engine::Task<> WardrobeService::SaveSlot(int storyId) {
  _saveLoadService->MarkCurrentSlotDirty(storyId);
  return _saveLoadService->Save();
}

}  // namespace game
