#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "game/progress/ProgressReplies.h"

namespace game {

class IGameApiClient;

/// The server's progress scripts, one operation each. Records are read when the call is made. No status is checked
/// here, and a reply that does not parse yields nothing. `emei` is the device id.
class ProgressEndpoint {
 public:
  template <class T>
  using Reply = engine::Task<std::optional<T>>;

  explicit ProgressEndpoint(IGameApiClient& apiClient) : _apiClient(apiClient) {}

  // The older scripts answer in plain text.
  engine::Task<std::string> LoadOld(const std::string& emei);
  engine::Task<std::string> LoadJson2Old(int playerId, const std::string& emei);
  engine::Task<std::string> TransferProgressToNewPhoneOld(int userId, int idnewphone, const std::string& email,
                                                          const std::string& emei);
  engine::Task<std::string> ResetOldPhoneOld(const std::string& userId, const std::string& email, int brilliants,
                                             int keys, const std::string& progressData, int Proverkatelefona,
                                             const std::string& Everydaynagrada);

  Reply<StoriesDataResponse> LoadProgress(int playerId, const std::string& emei);
  Reply<SlotsResponse> LoadSlotProgresses(int playerId);
  Reply<LoadSlotDto> LoadSlot(int playerId, int storyId, int slotId);
  Reply<StoryProgressDto> LoadStoryProgress(int playerId, int storyId, int slotId);

  Reply<StatusDto> UpdateSlot(int playerId, const Slot& slot);
  Reply<UpdateStoryResponse> UpdateStory(int playerId, const StoryDataInfo& story);
  Reply<StoryProgressDto> UpdateStoryProgress(int playerId, const StoryDataInfo& story, const Slot& slot);
  Reply<StatusDto> ChangeSlotName(int playerId, int storyId, int slotId, const std::string& name);
  Reply<ChangeActiveSlotDto> ChangeActiveSlot(int playerId, int storyId, int newActiveSlot);
  Reply<LoadSlotDto> ResetSlot(int playerId, int storyId, int slotId);

  Reply<StatusDto> SaveStartBook(int playerId, const Slot& slot);
  Reply<StatusDto> SaveStartChapter(int playerId, const Slot& slot);
  Reply<LoadSlotDto> ReplayBook(int playerId, int storyId, int slotId, int bookId, int chapterId);
  Reply<LoadSlotDto> ReplayChapter(int playerId, const Slot& slot);

  /// `migration` is a MigrateProgressInfo as JSON.
  engine::Task<> Migrate(int playerId, std::string migration);
  engine::Task<> MigrateStartProgress(int playerId, std::string migration);
  engine::Task<> ResetMigrationFlag(int playerId);

 private:
  IGameApiClient& _apiClient;
};

}  // namespace game
