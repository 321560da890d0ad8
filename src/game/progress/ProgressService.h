#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Signal.h"
#include "engine/di/Container.h"
#include "game/progress/Descriptors.h"
#include "game/progress/KeptProgress.h"
#include "game/progress/ProgressReplies.h"
#include "game/progress/Slot.h"
#include "game/progress/StoryData.h"
#include "game/progress/migration/MigrationData.h"

namespace game {

class IAssetProvider;
class IGameApiClient;
class IGameLogger;
class ProgressEndpoint;

/// Owns all of the player's progress while the game runs. Only what the server has not taken is kept on the device,
/// by `SaveLoadService`.
///
/// Change a record in place, then mark it in `SaveLoadService`. A reference to a slot or story stays valid for the
/// whole run, but after a reload of all progress it is no longer the service's record. A failed request, or a reply
/// that lacks what the operation needs, is thrown to the caller.
class ProgressService {
 public:
  // Loading: ProgressService.cpp.

  /// The start-up hook. There is nothing to do before the player is known.
  engine::Task<> Init() { return {}; }
  /// Loads the descriptors and the stored player's progress.
  engine::Task<MigrationData> InitProgress();
  engine::Task<> LoadStoryDescriptors();
  engine::Task<> LoadInputNameDescriptors();
  engine::Task<> LoadFortuneWheelDescriptors();
  /// Replaces all stories and slots, or nothing when it fails. `emei` is the device id.
  engine::Task<MigrationData> LoadProgress(int playerId, std::string emei);
  /// Adds the server's stories; one that is already held is an error.
  engine::Task<> LoadStoryData(int playerId, std::string emei);
  engine::Task<> LoadSlotProgresses(int playerId);

  // The getters create what is missing. Only the first two announce it, which queues the new record for upload.

  StoryDataInfo& GetStoryDataInfo(int storyId);
  Slot& GetSlot(int storyId, int slotId);
  Slot& GetCurrentSlot(int storyId);
  OrderedSet<int>& GetCutScenes(int storyId);
  void ReplaceSlot(int storyId, int slotId, Slot slot);

  // One slot or story on the server: ProgressService.Slots.cpp. Null or false means that the server refused.

  engine::Task<Slot*> LoadSlot(int storyId, int slotId);
  engine::Task<Slot*> ReplayBook(int storyId, int slotId, int bookId);
  engine::Task<Slot*> ReplayChapter(int storyId, int slotId);
  /// Back to the start of the story. The name stays, and so does all that was bought.
  engine::Task<Slot*> ResetSlot(int storyId, int slotId);
  engine::Task<bool> ChangeActiveSlot(int storyId, int newActiveSlot);
  /// Leaves the held slot's name to the caller.
  engine::Task<bool> ChangeSlotName(int storyId, int slotId, const std::string& name);
  engine::Task<bool> LoadStoryProgress(int storyId, int slotId);

  // These send the records as they are at the moment of the call.

  engine::Task<bool> SaveStartBook(const Slot& slot);
  engine::Task<bool> SaveStartChapter(const Slot& slot);
  engine::Task<bool> UpdateSlot(const Slot& slot);
  engine::Task<bool> UpdateSlot(int storyId, int slotId) { return UpdateSlot(GetSlot(storyId, slotId)); }
  engine::Task<bool> UpdateCurrentSlot(int storyId) { return UpdateSlot(GetCurrentSlot(storyId)); }
  engine::Task<bool> UpdateStory(StoryDataInfo story);
  engine::Task<bool> UpdateStory(int storyId) { return UpdateStory(GetStoryDataInfo(storyId)); }
  engine::Task<bool> UpdateStoryProgress(StoryDataInfo story, Slot slot);
  engine::Task<bool> UpdateStoryProgress(int storyId, int slotId);
  engine::Task<bool> UpdateCurrentStoryProgress(int storyId);

  /// The server's own records of a story and of one of its slots, apart from those held in memory.
  struct ServerCopies {
    StoryDataInfo story;
    Slot slot;
  };
  /// Fetches them, and notes their versions as the server's, but only of records that this run knows the server to
  /// hold: for one that it did not, the reply cannot tell a record that another device has made since from none.
  /// None when the server refused.
  engine::Task<std::optional<ServerCopies>> LookAtServerCopies(int storyId, int slotId);
  /// The server's records take the place of those held in memory, which stay where they are.
  void TakeServerCopies(const ServerCopies& copies);

  /// The `VersionOf` the record that the server holds, as far as this run knows it: from the load, the replies that
  /// hand a record back, and the uploads that it took. "" for a record that it does not hold.
  std::string ServerVersion(int storyId) const;
  std::string ServerVersion(int storyId, int slotId) const;
  /// How far that slot of the server's had read, where its story state tells it.
  std::optional<Reading> ServerReading(int storyId, int slotId) const;
  /// Whether the record holds just what the server holds, as far as this run knows: sending it back carries nothing,
  /// and could only write over a save that another device has made meanwhile.
  bool IsAsOnServer(const Slot& slot) const { return VersionOf(slot) == ServerVersion(slot.StoryId, slot.SlotId); }
  bool IsAsOnServer(const StoryDataInfo& story) const { return VersionOf(story) == ServerVersion(story.StoryId); }

  // Owned items, in memory only.

  /// What was bought: shared by the story's slots, and kept when one is reset.
  Wardrobe& Purchased(int storyId, int wardrobeId);
  /// What the hero may wear in the current slot.
  Wardrobe& Available(int storyId, int wardrobeId);

  void SetBuyedFaces(int story, int wardrobe, int item) { Purchased(story, wardrobe).AddFace(item); }
  void SetBuyedHair(int story, int wardrobe, int item) { Purchased(story, wardrobe).AddHair(item); }
  void SetBuyedClothes(int story, int wardrobe, int item) { Purchased(story, wardrobe).AddClothes(item); }
  void SetBuyedJewelry(int story, int wardrobe, int item) { Purchased(story, wardrobe).AddJewelry(item); }
  void SetBuyedAccessories(int story, int wardrobe, int item) { Purchased(story, wardrobe).AddAccessory(item); }

  void SetAvailableFaces(int story, int wardrobe, int item) { Available(story, wardrobe).AddFace(item); }
  void SetAvailableHair(int story, int wardrobe, int item) { Available(story, wardrobe).AddHair(item); }
  void SetAvailableClothes(int story, int wardrobe, int item) { Available(story, wardrobe).AddClothes(item); }
  void SetAvailableJewelry(int story, int wardrobe, int item) { Available(story, wardrobe).AddJewelry(item); }
  void SetAvailableAccessories(int story, int wardrobe, int item) { Available(story, wardrobe).AddAccessory(item); }

  void RemoveBuyedFaces(int story, int wardrobe, int item) { Purchased(story, wardrobe).RemoveFace(item); }
  void RemoveBuyedHair(int story, int wardrobe, int item) { Purchased(story, wardrobe).RemoveHair(item); }
  void RemoveBuyedClothes(int story, int wardrobe, int item) { Purchased(story, wardrobe).RemoveClothes(item); }
  void RemoveBuyedJewelry(int story, int wardrobe, int item) { Purchased(story, wardrobe).RemoveJewelry(item); }
  void RemoveBuyedAccessories(int story, int wardrobe, int item) { Purchased(story, wardrobe).RemoveAccessory(item); }

  void RemoveAvailableFaces(int story, int wardrobe, int item) { Available(story, wardrobe).RemoveFace(item); }
  void RemoveAvailableHair(int story, int wardrobe, int item) { Available(story, wardrobe).RemoveHair(item); }
  void RemoveAvailableClothes(int story, int wardrobe, int item) { Available(story, wardrobe).RemoveClothes(item); }
  void RemoveAvailableJewelry(int story, int wardrobe, int item) { Available(story, wardrobe).RemoveJewelry(item); }
  void RemoveAvailableAccessories(int story, int wardrobe, int item) {
    Available(story, wardrobe).RemoveAccessory(item);
  }

  /// Grows the current slot's list of given names to one entry for each of the story's actors.
  void ResizeInputName(int storyId);

  // Passed on to `ProgressEndpoint`.

  engine::Task<> ResetMigrationFlag();
  engine::Task<std::string> LoadOld(const std::string& emei);
  engine::Task<std::string> LoadJson2Old(int playerId, const std::string& emei);
  engine::Task<std::string> TransferProgressToNewPhoneOld(int userId, int idnewphone, const std::string& email,
                                                          const std::string& emei);
  engine::Task<std::string> ResetOldPhoneOld(const std::string& userId, const std::string& email, int brilliants,
                                             int keys, const std::string& progressData, int Proverkatelefona,
                                             const std::string& Everydaynagrada);

  /// Story id and slot id.
  engine::Signal<int, int> SlotCreated;
  engine::Signal<int> StoryCreated;

  /// Nothing is uploaded until the player's progress has been loaded.
  bool Initialized = false;
  /// How many slots of a story the player may use, and how many it offers at most.
  int AvailableSlotCount = 0;
  int MaxSlotCount = 0;
  OrderedMap<int, StoryDataInfo> Stories;
  std::list<Slot> Slots;
  /// The checkpoints that a migration gathers for its upload.
  std::list<Slot> SlotsOnStartChapter;
  std::list<Slot> SlotsOnStartBook;

  // By story id.
  std::map<int, StoryDescriptor> StoryDescriptors;
  std::map<int, InputNameDescriptor> InputNameDescriptors;
  std::map<int, FortuneWheelDescriptor> FortuneWheelDescriptors;
  std::string FortuneWheelVersion;

 private:
  ProgressEndpoint& Endpoint() const;
  template <class Repository>
  engine::Task<std::shared_ptr<Repository>> LoadRepository(std::string address);
  StoryDataInfo& StoryWithoutNotice(int storyId);
  std::list<Slot>::iterator FindSlot(int storyId, int slotId);
  void ReplaceAllSlots(std::list<Slot> slots);
  /// What this run knows of one slot that the server holds.
  struct ServerSlot {
    std::string version;
    std::optional<Reading> reading;
  };
  static ServerSlot ServerSlotOf(const Slot& slot);

  engine::Task<bool> NoteIfTaken(engine::Task<std::optional<StatusDto>> upload, int storyId, int slotId,
                                 ServerSlot sent);
  void NoteServerCopiesOfAllSlots();
  void NoteServerCopy(const Slot& slot);
  void NoteServerCopy(const StoryDataInfo& story);

  engine::Inject<IGameApiClient> _apiClient;
  engine::Inject<IAssetProvider> _assetProvider;
  engine::Inject<IGameLogger> _logger;

  /// By story id, and by story id and slot id.
  std::map<int, std::string> _serverStoryVersions;
  std::map<std::pair<int, int>, ServerSlot> _serverSlots;

  // Replaced records, kept so that references to them never dangle.
  std::list<OrderedMap<int, StoryDataInfo>> _formerStories;
  std::list<Slot> _formerSlots;
};

}  // namespace game
