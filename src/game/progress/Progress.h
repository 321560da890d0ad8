#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/OrderedCollections.h"
#include "game/progress/HeroOutfits.h"

namespace game {

struct MenuInputName;

/// A closed chapter costs a key to open. Nothing sets FINISHED.
enum class ChapterStatus { CLOSED = 0, OPENED = 1, FINISHED = 2 };

/// The character entries that all carry one player-given name.
struct InputManyNPC {
  std::vector<int> WhatElement;

  void JsonMembers(auto& json) { json("WhatElement", WhatElement); }
};

/// The name that the player gave to one actor of the story's input-name descriptor.
struct ActorInputName {
  ActorInputName() = default;
  /// From an entry of the old single-document save.
  explicit ActorInputName(const MenuInputName& old);

  std::optional<std::string> WhaitInputName;  ///< The name as entered.
  int Number = 0;                             ///< 0 until named; then the entry's own position in the list.
  int OldElement = 0;                         ///< The character entry whose picture and emotions the actor shows.
  int NewElement = 0;                         ///< The character entry that carries the name, when there is only one.
  game::InputManyNPC InputManyNPC;

  void JsonMembers(auto& json) {
    json("WhaitInputName", WhaitInputName);
    json("Number", Number);
    json("OldElement", OldElement);
    json("NewElement", NewElement);
    json("InputManyNPC", InputManyNPC);
  }
};

/// The playthrough of one save slot.
struct Progress {
  using InputManyNPC = game::InputManyNPC;

  /// The Ink state as JSON; absent or empty until the first save.
  std::optional<std::string> ChapterProgress;
  game::ChapterStatus ChapterStatus = game::ChapterStatus::CLOSED;
  HeroOutfits AvailableHeroOutfits;
  int CurrentWardrobe = 0;
  HeroOutfit CurrentOutfit;
  OrderedMap<std::string, int> Stats;
  std::vector<ActorInputName> InputName;
  /// The clothes chosen in each in-story clothes shop, by shop id.
  OrderedMap<int, std::string> SelectedClothes;
  /// Worn when the in-story wardrobe was last left.
  std::optional<std::string> CurrentClothesName;
  /// Put back on when the story returns the hero's own clothes.
  std::optional<std::string> ForcedClothesName;
  /// State of the fragments mini-game, separated by "-"; "-1" is none.
  std::string MiniGameFragmentsData = "-1";

  /// A stat not yet held is added with 0.
  int GetStat(const std::string& statName);
  void SetStat(const std::string& statName, int statValue);
  /// Sets the stat only when it is not yet held.
  void AddStat(const std::string& statName, int statValue);
  /// Changes the stat only when it is held.
  void IncreaseStat(const std::string& statName, int statValue);
  void DecreaseStat(const std::string& statName, int statValue);

  std::string ToJson() const;
  /// Blank text is a fresh playthrough; text that does not parse is none.
  static std::optional<Progress> FromStoredText(std::string_view text);

  void JsonMembers(auto& json) {
    json("ChapterProgress", ChapterProgress);
    json("ChapterStatus", ChapterStatus);
    json("AvailableHeroOutfits", AvailableHeroOutfits);
    json("CurrentWardrobe", CurrentWardrobe);
    json("CurrentOutfit", CurrentOutfit);
    json("Stats", Stats);
    json("InputName", InputName);
    json("SelectedClothes", SelectedClothes);
    json("CurrentClothesName", CurrentClothesName);
    json("ForcedClothesName", ForcedClothesName);
    json("MiniGameFragmentsData", MiniGameFragmentsData);
  }
};

}  // namespace game
