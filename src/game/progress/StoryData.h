#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/OrderedCollections.h"
#include "game/progress/HeroOutfits.h"
#include "game/progress/StoredRecord.h"

namespace game {

/// The backgrounds bought in one room shop.
struct BackgroundStore {
  OrderedSet<int> Backgrounds;

  void JsonMembers(auto& json) { json("Backgrounds", Backgrounds); }
};

struct BackgroundStores {
  OrderedMap<int, BackgroundStore> Stores;

  /// Adds an empty store when the shop id is new.
  BackgroundStore& GetBackgroundStore(int index) { return Stores[index]; }

  void JsonMembers(auto& json) { json("Stores", Stores); }
};

/// The looks bought in one character-look shop.
struct NPCStore {
  OrderedSet<int> NPCs;

  void JsonMembers(auto& json) { json("NPCs", NPCs); }
};

struct NPCStores {
  OrderedMap<int, NPCStore> Stores;

  /// Adds an empty store when the shop id is new.
  NPCStore& GetNPCStore(int index) { return Stores[index]; }

  void JsonMembers(auto& json) { json("Stores", Stores); }
};

/// A character look from the fortune wheel.
struct RouletteNpc {
  bool IsClaimed = false;  ///< Won and granted to the player.

  void JsonMembers(auto& json) { json("IsClaimed", IsClaimed); }
};

/// A character look held as a reward.
struct NpcOutfit {
  int StoryId = 0;
  int WardrobeId = 0;
  int OutfitId = 0;  ///< The `Id` of an NpcOutfitInfo.

  bool operator==(const NpcOutfit&) const = default;

  void JsonMembers(auto& json) {
    json("StoryId", StoryId);
    json("WardrobeId", WardrobeId);
    json("OutfitId", OutfitId);
  }
};

/// What all save slots of one story share.
struct StoryData {
  int DataVersion = 1;
  /// The furthest book and chapter finished in any slot; tells a first pass from a replay.
  int MaxFinishedBooks = 0;
  int MaxFinishedChapters = 0;
  bool CompletedStoryOnce = false;
  /// By achievement number, from 1; 0 is not earned.
  std::vector<int> Achievements;
  HeroOutfits PurchasedHeroOutfits;
  /// Granted from outside the story: wheel prizes and promo codes.
  HeroOutfits GlobalHeroOutfits;
  game::BackgroundStores BackgroundStores;
  game::NPCStores NPCStores;
  OrderedMap<int, RouletteNpc> RouletteNPCs;
  std::vector<NpcOutfit> PremiumNPCs;
  OrderedSet<int> PaidChoices;
  OrderedSet<int> Cutscenes;
  /// Set when the story is first started from its page.
  bool IsOpenedStory = false;

  /// Held and claimed.
  bool HasRouletteNPC(int index) const;
  /// Held, claimed or not.
  bool HasRouletteNpc(int index) const;
  RouletteNpc* GetRouletteNPC(int index);
  void AddRouletteNPCs(int index, bool isClaimed);

  const NpcOutfit* GetPremiumNPC(int storyId, int wardrobeId, int outfitId) const;
  /// In any wardrobe.
  const NpcOutfit* GetPremiumNPC(int storyId, int outfitId) const;
  void AddPremiumNPC(int storyId, int wardrobeId, int outfitId);

  std::string ToJson() const;
  static std::optional<StoryData> FromStoredText(std::string_view text);

  void JsonMembers(auto& json) {
    json("DataVersion", DataVersion);
    json("MaxFinishedBooks", MaxFinishedBooks);
    json("MaxFinishedChapters", MaxFinishedChapters);
    json("CompletedStoryOnce", CompletedStoryOnce);
    json("Achievements", Achievements);
    json("PurchasedHeroOutfits", PurchasedHeroOutfits);
    json("GlobalHeroOutfits", GlobalHeroOutfits);
    json("BackgroundStores", BackgroundStores);
    json("NPCStores", NPCStores);
    json("RouletteNPCs", RouletteNPCs);
    json("PremiumNPCs", PremiumNPCs);
    json("PaidChoices", PaidChoices);
    json("Cutscenes", Cutscenes);
    json("IsOpenedStory", IsOpenedStory);
  }
};

/// The record of one story: which slot is current, and the shared data.
struct StoryDataInfo {
  StoryDataInfo() = default;
  StoryDataInfo(int storyId, int activeSlot) : StoryId(storyId), ActiveSlot(activeSlot) {}

  int StoryId = 0;
  int ActiveSlot = 0;
  StoredRecord<StoryData> Data;

  std::string DataJson() const { return Data.Text(); }
  void SetDataJson(const std::string& text) { Data.SetText(text); }

  void JsonMembers(auto& json) {
    json("StoryId", StoryId);
    json("ActiveSlot", ActiveSlot);
    json("DataJson", Data);
  }
};

}  // namespace game
