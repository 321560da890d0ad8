#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "game/progress/OutfitType.h"

namespace game {

class MyInk;
class ProgressService;
class SaveLoadService;
struct NumLVL;
struct StoryData;
struct StoryDescriptor;
struct Wardrobe;
struct WardrobeDescriptor;

using WardrobeOutfitInfo = OutfitInfo;

/// The rules by which the hero's items are written into the player's progress.
///
/// A story has one or more wardrobes, each with its own owned and worn items. In an *indexed* story clothes belong to
/// one wardrobe and everything else to all of them; a *legacy* story records every item in a run of wardrobes.
/// Scripts grant items by an *outfit string*, "story-wardrobe-kind-item[,item...]".
class WardrobeService {
 public:
  static constexpr std::string_view DEFAULT_OUTFIT_STRING = "0-0-0-0";  ///< Grants nothing.

  // Telling the two kinds of story apart.

  /// Several start wardrobes, none with more than one starter of a kind.
  static bool UsesIndexedWardrobeDescriptor(const StoryDescriptor& descriptor);
  static bool IsIndexedStory(const ProgressService& progress, int storyId);
  /// In the story scene the variable that the script declares decides, before the descriptor.
  static bool UsesIndexedWardrobe(const MyInk& myInk);
  static int ReadWardrobeIndexFromInk(const MyInk& myInk);

  /// By the descriptor; at least 1.
  static int GetWardrobeCountByStoryId(const ProgressService& progress, int storyId);
  /// By the descriptor or the scene's catalogue, whichever has more.
  int GetWardrobeCount(const MyInk& myInk, int storyId) const;

  // Items chosen in the story scene. They go into the first `loopCount` wardrobes and the active one; in an indexed
  // story clothes go into the active one alone.

  static void ApplyBuyed(const MyInk& myInk, ProgressService& progress, OutfitType kind, int item, int loopCount);
  static void ApplyAvailable(const MyInk& myInk, ProgressService& progress, OutfitType kind, int item, int loopCount);
  static void ApplyPurchasedClothes(const MyInk& myInk, ProgressService& progress, int item, int loopCount);

  // Rewards. In a legacy story they concern the wardrobes up to `lastLegacyWardrobe`. The caller queues the upload.

  static void ApplyGlobalOutfitAdd(const ProgressService& progress, StoryData& data, const OutfitInfo& outfit,
                                   int lastLegacyWardrobe);
  /// True when any wardrobe held it.
  static bool ApplyGlobalOutfitRemove(const ProgressService& progress, StoryData& data, const OutfitInfo& outfit,
                                      int lastLegacyWardrobe);

  // Grants from the script. They make items available at once; only the upload is waited for.

  /// Throws unless the whole outfit string is sound.
  static std::vector<OutfitInfo> CreateOutfitsInfo(std::string_view text);
  /// Warns of a malformed outfit string, and skips items that are no numbers.
  static std::vector<WardrobeOutfitInfo> ParseOutfitData(std::string_view text);
  /// In a legacy story the wardrobe field is a count: the item goes into the wardrobes below it.
  engine::Task<> AddOutfit(const std::vector<OutfitInfo>& outfits);
  engine::Task<> AddOutfitsFromInk(const MyInk& myInk, const std::vector<WardrobeOutfitInfo>& outfits);

  // Indexed stories (WardrobeService.Seeding.cpp).

  /// Gives the slot the wardrobes that it lacks, once it has the first. True when the slot changed.
  bool EnsureWardrobeProgressOnStoryStart(const MyInk& myInk, int storyId);
  /// The hero keeps everything but the clothes, which become the new wardrobe's first. The caller saves.
  void PrepareOutfitOnWardrobeSwitch(const MyInk& myInk, int storyId, int oldWardrobe, int newWardrobe);

 private:
  /// Warns of a number that is no kind.
  void SetAvailable(const OutfitInfo& outfit, const std::vector<int>& wardrobes);
  bool IsOutfitIndexValid(const MyInk& myInk, const WardrobeOutfitInfo& outfit) const;
  engine::Task<> SaveSlot(int storyId);

  void SeedIndexedWardrobeSlot(int storyId, int wardrobe, const WardrobeDescriptor& starters, NumLVL* catalogue);
  bool CopyAvailableNonClothes(int storyId, int wardrobe, const Wardrobe& source);

  engine::Inject<ProgressService> _progressService;
  engine::Inject<SaveLoadService> _saveLoadService;
};

struct WardrobeInstaller {
  static void InstallBindings(engine::Container& container);
};

}  // namespace game
