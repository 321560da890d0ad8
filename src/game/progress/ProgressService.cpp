/*
 * Loads the descriptors and the player's stories and slots, and hands out the held records by id.
 * Beside Stories and Slots it keeps notes of what the server has, and LoadProgress replaces both
 * together. Lookups add a missing record instead of failing: GetStoryDataInfo and GetSlot announce
 * it with a signal, while StoryWithoutNotice and GetCurrentSlot add it silently. Replaced slots
 * move to _formerSlots, so that references to them outlive the replacement.
 */
#include "game/progress/ProgressService.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/core/Device.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/progress/KeptProgress.h"
#include "game/progress/ProgressEndpoint.h"
#include "game/progress/ReplyChecks.h"
#include "game/server/IGameApiClient.h"

namespace game {
namespace {

using engine::Task;

// Throws at the second record for a story, and also when the table held that story beforehand. The
// records before it are in the table by then, which is why LoadProgress fills a table of its own
// and swaps it in afterwards.
template <class Table, class Record>
void AddByStory(Table& table, const std::vector<Record>& records, int Record::* storyId) {
  for (const Record& record : records) {
    if (table.contains(record.*storyId))
      throw std::runtime_error(fmt::format("story {} occurs twice", record.*storyId));
    table[record.*storyId] = record;
  }
}

template <class Descriptor>
void Refill(std::map<int, Descriptor>& table, const std::vector<Descriptor>& descriptors, int Descriptor::* storyId) {
  table.clear();
  AddByStory(table, descriptors, storyId);
}

void AddStories(OrderedMap<int, StoryDataInfo>& stories, const StoriesDataResponse& reply) {
  const std::vector<StoryDataInfo> arrived = Required(reply.StoryInfos);
  for (const StoryDataInfo& story : arrived) ReportIfUnreadable(story);
  AddByStory(stories, arrived, &StoryDataInfo::StoryId);
}

// Several indexes go to WhatElement, a single one to NewElement: {4, 7} gives WhatElement {4, 7}
// and NewElement 0, while {4} gives NewElement 4 and an empty list. An actor without indexes makes
// `at` throw.
ActorInputName NewInputName(const InputNameActor& actor) {
  ActorInputName name;
  if (actor.ActorIndexes.size() > 1) {
    name.InputManyNPC.WhatElement = actor.ActorIndexes;
  } else {
    name.NewElement = actor.ActorIndexes.at(0);
  }
  return name;
}

}  // namespace

ProgressEndpoint& ProgressService::Endpoint() const { return _apiClient->Progress(); }

Task<MigrationData> ProgressService::InitProgress() {
  co_await LoadStoryDescriptors();
  co_await LoadInputNameDescriptors();
  co_await LoadFortuneWheelDescriptors();
  MigrationData migration = co_await LoadProgress(PlayerId(), DeviceId());
  // Reached only when all four loads have succeeded; an exception from one of them leaves the flag
  // as it was.
  Initialized = true;
  co_return migration;
}

template <class Repository>
Task<std::shared_ptr<Repository>> ProgressService::LoadRepository(std::string address) {
  auto repository = co_await _assetProvider->Load<Repository>(address);
  // Without its descriptors every story would count as unreleased for the rest of the run.
  if (!repository) throw std::runtime_error(address + " not found");
  co_return repository;
}

Task<> ProgressService::LoadStoryDescriptors() {
  const auto repository = co_await LoadRepository<StoryDescriptorRepository>("StoryDescriptorRepository");
  Refill(StoryDescriptors, repository->Descriptors, &StoryDescriptor::Id);
}

Task<> ProgressService::LoadInputNameDescriptors() {
  const auto repository = co_await LoadRepository<InputNameRepository>("InputNameDescriptorRepository");
  Refill(InputNameDescriptors, repository->Descriptors, &InputNameDescriptor::StoryId);
}

Task<> ProgressService::LoadFortuneWheelDescriptors() {
  const auto repository = co_await LoadRepository<FortuneWheelRepository>("FortuneWheelDescriptorRepository");
  FortuneWheelVersion = repository->FortuneWheelVersion;
  Refill(FortuneWheelDescriptors, repository->Descriptors, &FortuneWheelDescriptor::StoryId);
}

Task<MigrationData> ProgressService::LoadProgress(int playerId, std::string emei) {
  StoriesDataResponse reply = Required(co_await Endpoint().LoadProgress(playerId, emei));
  OrderedMap<int, StoryDataInfo> stories;
  AddStories(stories, reply);

  ReplaceAllSlots(Required(std::move(reply.Slots)));
  // The old table is kept in _formerStories instead of being destroyed here. The notes are then
  // rebuilt from the new records, so no version is left over for a story that the reply does not
  // contain.
  _formerStories.push_back(std::exchange(Stories, std::move(stories)));
  _serverStoryVersions.clear();
  for (const auto& [storyId, story] : Stories) NoteServerCopy(story);
  NoteServerCopiesOfAllSlots();
  AvailableSlotCount = reply.AvailableSlotCount;
  MaxSlotCount = reply.MaxSlotCount;
  co_return MigrationData{reply.ShouldMigrate, std::move(reply.OldProgress), reply.ShouldCheckMigrationFix};
}

Task<> ProgressService::LoadStoryData(int playerId, std::string emei) {
  const StoriesDataResponse reply = Required(co_await Endpoint().LoadProgress(playerId, emei));
  // Adds to the stories already held, so a reply that repeats one of them makes AddByStory throw.
  // Slots are not touched.
  AddStories(Stories, reply);
  for (const StoryDataInfo& story : *reply.StoryInfos) NoteServerCopy(story);
}

Task<> ProgressService::LoadSlotProgresses(int playerId) {
  ReplaceAllSlots(Required(Required(co_await Endpoint().LoadSlotProgresses(playerId)).Slots));
  NoteServerCopiesOfAllSlots();
}

// An empty result means that no server copy is noted; LookAtServerCopies relies on this.
std::string ProgressService::ServerVersion(int storyId) const {
  const auto known = _serverStoryVersions.find(storyId);
  return known == _serverStoryVersions.end() ? "" : known->second;
}

std::string ProgressService::ServerVersion(int storyId, int slotId) const {
  const auto known = _serverSlots.find({storyId, slotId});
  return known == _serverSlots.end() ? "" : known->second.version;
}

std::optional<Reading> ProgressService::ServerReading(int storyId, int slotId) const {
  const auto known = _serverSlots.find({storyId, slotId});
  return known == _serverSlots.end() ? std::nullopt : known->second.reading;
}

ProgressService::ServerSlot ProgressService::ServerSlotOf(const Slot& slot) {
  return {.version = VersionOf(slot), .reading = ReadingOf(slot)};
}

// Of two slots with the same ids, the first is the one that lookups find.
void ProgressService::NoteServerCopiesOfAllSlots() {
  _serverSlots.clear();
  for (const Slot& slot : Slots) {
    if (!_serverSlots.contains({slot.StoryId, slot.SlotId})) {
      _serverSlots[{slot.StoryId, slot.SlotId}] = ServerSlotOf(slot);
    }
  }
}

void ProgressService::NoteServerCopy(const Slot& slot) {
  _serverSlots[{slot.StoryId, slot.SlotId}] = ServerSlotOf(slot);
}

void ProgressService::NoteServerCopy(const StoryDataInfo& story) {
  _serverStoryVersions[story.StoryId] = VersionOf(story);
}

void ProgressService::ReplaceAllSlots(std::list<Slot> slots) {
  for (const Slot& slot : slots) ReportIfUnreadable(slot);
  // Splicing moves the list nodes without destroying them, so references to the old slots stay
  // valid. It has to come before the assignment, which would otherwise destroy or reuse those
  // nodes.
  _formerSlots.splice(_formerSlots.end(), Slots);
  Slots = std::move(slots);
}

StoryDataInfo& ProgressService::StoryWithoutNotice(int storyId) {
  StoryDataInfo& story = Stories[storyId];
  story.StoryId = storyId;
  return story;
}

std::list<Slot>::iterator ProgressService::FindSlot(int storyId, int slotId) {
  return std::ranges::find_if(Slots,
                              [&](const Slot& slot) { return slot.StoryId == storyId && slot.SlotId == slotId; });
}

StoryDataInfo& ProgressService::GetStoryDataInfo(int storyId) {
  // Asked before StoryWithoutNotice, which adds the story and would make this false every time.
  // The signal follows once the story is in the table, so a listener that looks it up finds it.
  const bool isNew = !Stories.contains(storyId);
  StoryDataInfo& story = StoryWithoutNotice(storyId);
  if (isNew) StoryCreated.Emit(storyId);
  return story;
}

Slot& ProgressService::GetSlot(int storyId, int slotId) {
  if (const auto held = FindSlot(storyId, slotId); held != Slots.end()) return *held;
  Slot& slot = Slots.emplace_back(storyId, slotId);
  // Emitted after the slot is in the list, so a listener that calls GetSlot gets this slot and
  // does not add another.
  SlotCreated.Emit(storyId, slotId);
  return slot;
}

// Adds the active slot when the list lacks it, but without SlotCreated, and likewise a missing
// story without StoryCreated.
Slot& ProgressService::GetCurrentSlot(int storyId) {
  const int slotId = StoryWithoutNotice(storyId).ActiveSlot;
  const auto held = FindSlot(storyId, slotId);
  return held != Slots.end() ? *held : Slots.emplace_back(storyId, slotId);
}

OrderedSet<int>& ProgressService::GetCutScenes(int storyId) { return StoryWithoutNotice(storyId).Data->Cutscenes; }

// The new slot goes in before the old one, whose node is then moved out, so the order is kept:
// replacing B in A, B, C gives A, new, C. Without an old slot, `held` is the end of the list and
// the new slot is appended.
void ProgressService::ReplaceSlot(int storyId, int slotId, Slot slot) {
  const auto held = FindSlot(storyId, slotId);
  Slots.insert(held, std::move(slot));
  if (held != Slots.end()) _formerSlots.splice(_formerSlots.end(), Slots, held);
}

// Purchases belong to the story and are shared by its slots, whereas Available looks in the
// playthrough of the active slot.
Wardrobe& ProgressService::Purchased(int storyId, int wardrobeId) {
  return GetStoryDataInfo(storyId).Data->PurchasedHeroOutfits.GetWardrobe(wardrobeId);
}

Wardrobe& ProgressService::Available(int storyId, int wardrobeId) {
  return GetCurrentSlot(storyId).Progress->AvailableHeroOutfits.GetWardrobe(wardrobeId);
}

// Only lengthens the active slot's list, so names already given stay: with one name and three
// actors, entries for actors[1] and actors[2] are added. A story without a descriptor throws.
void ProgressService::ResizeInputName(int storyId) {
  std::vector<ActorInputName>& names = GetCurrentSlot(storyId).Progress->InputName;
  if (!InputNameDescriptors.contains(storyId)) {
    throw std::out_of_range(fmt::format("story {} has no input-name descriptor", storyId));
  }
  const std::vector<InputNameActor>& actors = InputNameDescriptors.at(storyId).Actors;
  while (names.size() < actors.size()) names.push_back(NewInputName(actors[names.size()]));
}

// This call and the older ones below hand back the endpoint's task as it is; held records and
// notes stay unchanged.
Task<> ProgressService::ResetMigrationFlag() { return Endpoint().ResetMigrationFlag(PlayerId()); }

Task<std::string> ProgressService::LoadOld(const std::string& emei) { return Endpoint().LoadOld(emei); }

Task<std::string> ProgressService::LoadJson2Old(int playerId, const std::string& emei) {
  return Endpoint().LoadJson2Old(playerId, emei);
}

Task<std::string> ProgressService::TransferProgressToNewPhoneOld(int userId, int idnewphone, const std::string& email,
                                                                 const std::string& emei) {
  return Endpoint().TransferProgressToNewPhoneOld(userId, idnewphone, email, emei);
}

Task<std::string> ProgressService::ResetOldPhoneOld(const std::string& userId, const std::string& email, int brilliants,
                                                    int keys, const std::string& progressData, int Proverkatelefona,
                                                    const std::string& Everydaynagrada) {
  return Endpoint().ResetOldPhoneOld(userId, email, brilliants, keys, progressData, Proverkatelefona, Everydaynagrada);
}

}  // namespace game
