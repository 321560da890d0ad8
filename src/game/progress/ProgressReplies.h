/*
 * Holds the replies of the progress scripts as plain records that list their own JSON members. The
 * replies about a single slot build on one another: StatusDto carries the result, LoadSlotDto adds
 * a slot, and two further types add the active slot's number or the story's record.
 */
#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/Slot.h"
#include "game/progress/StoryData.h"

// The JSON replies of the progress scripts. A record that the reply lacks is absent.

namespace game {

enum class ResponseStatus { FAILED = 0, SUCCESS = 1 };

struct StatusDto {
  // Starts as FAILED, so a reply object that nothing has filled in counts as a refusal.
  ResponseStatus Status = ResponseStatus::FAILED;

  void JsonMembers(auto& json) { json("Status", Status); }
};

using ChangeSlotNameDto = StatusDto;
using UpdateStoryResponse = StatusDto;

struct LoadSlotDto : StatusDto {
  std::optional<game::Slot> Slot;

  void JsonMembers(auto& json) {
    // This JsonMembers hides the one of the base, so without the explicit call `Status` would not
    // be visited.
    StatusDto::JsonMembers(json);
    json("Slot", Slot);
  }
};

struct ChangeActiveSlotDto : LoadSlotDto {
  int ActiveSlot = 0;

  void JsonMembers(auto& json) {
    LoadSlotDto::JsonMembers(json);
    json("ActiveSlot", ActiveSlot);
  }
};

struct StoryProgressDto : LoadSlotDto {
  std::optional<StoryDataInfo> StoryData;

  void JsonMembers(auto& json) {
    LoadSlotDto::JsonMembers(json);
    json("StoryData", StoryData);
  }
};

struct SlotsResponse {
  std::optional<std::list<Slot>> Slots;

  void JsonMembers(auto& json) { json("Slots", Slots); }
};

struct StoriesDataResponse {
  int AvailableSlotCount = 0;
  int MaxSlotCount = 0;
  std::optional<std::vector<StoryDataInfo>> StoryInfos;
  std::optional<std::list<Slot>> Slots;
  bool ShouldMigrate = false;
  std::string OldProgress;
  bool ShouldCheckMigrationFix = false;

  void JsonMembers(auto& json) {
    json("AvailableSlotCount", AvailableSlotCount);
    json("MaxSlotCount", MaxSlotCount);
    json("StoryInfos", StoryInfos);
    json("Slots", Slots);
    json("ShouldMigrate", ShouldMigrate);
    json("OldProgress", OldProgress);
    json("ShouldCheckMigrationFix", ShouldCheckMigrationFix);
  }
};

}  // namespace game
