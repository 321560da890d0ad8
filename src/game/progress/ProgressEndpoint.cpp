/*
 * Turns each progress operation into a request to a server script and returns the task for its
 * reply. Small helpers build the form in layers: ForPlayer names the script and the player,
 * ForSlot, ForStory and WithSlot add ids and records, and FromThisDevice adds the device id and
 * closes the form. The methods that return the client's task directly are not coroutines, so they
 * read their reference parameters before they return. The three migration methods at the end are
 * coroutines and wait for the reply themselves.
 */
#include "game/progress/ProgressEndpoint.h"

#include "game/core/Device.h"
#include "game/server/IGameApiClient.h"

namespace game {
namespace {

using engine::Task;
using Builder = ApiRequest::Builder;

constexpr int kOldSaveRetries = 4;

// The script is given without folder or extension, which are added here. Scripts called this way
// get the player as `playerId`, whereas the older ones that name a player use `id`.
Builder ForPlayer(const std::string& script, int playerId) {
  return ApiRequest::Create("0211Php/progress/" + script + ".php").AddParam("playerId", playerId);
}

Builder ForSlot(const std::string& script, int playerId, int storyId, int slotId) {
  return ForPlayer(script, playerId).AddParam("storyId", storyId).AddParam("slotId", slotId);
}

// `activeSlot` is the slot that the story's record names as active. It is separate from the
// `slotId` that WithSlot may add for the slot being saved.
Builder ForStory(const std::string& script, int playerId, const StoryDataInfo& story) {
  return ForPlayer(script, playerId)
      .AddParam("storyId", story.StoryId)
      .AddParam("activeSlot", story.ActiveSlot)
      .AddParam("dataJson", story.DataJson());
}

// Adds `slotId` but not `storyId`, so the form passed in must already name the story. It must not
// come from ForSlot, which would put `slotId` in twice.
Builder WithSlot(Builder form, const Slot& slot) {
  return form.AddParam("slotId", slot.SlotId)
      .AddParam("name", slot.Name)
      .AddParam("bookId", slot.Book)
      .AddParam("chapterId", slot.Chapter)
      .AddParam("storyStatus", slot.StoryStatus)
      .AddParam("progress", slot.ProgressJson());
}

// Builds the finished request, so it has to be the outermost helper; other parameters are added
// before it.
ApiRequest FromThisDevice(Builder form) { return form.AddParam("OurId", DeviceId()).Build(); }

// Shared by both replays, which differ in the script and in the source of the position: ReplayBook
// gets book and chapter from its caller, ReplayChapter from the slot.
ApiRequest Replay(const std::string& script, int playerId, int storyId, int slotId, int bookId, int chapterId) {
  return FromThisDevice(
      ForSlot(script, playerId, storyId, slotId).AddParam("bookId", bookId).AddParam("chapterId", chapterId));
}

ApiRequest Migration(const std::string& script, int playerId, const std::string& migration) {
  return ForPlayer(script, playerId).AddParam("OurId", DeviceId()).AddParam("migration", migration).Build();
}

}  // namespace

// The start waits for these two, and on a time-out offers to try again: it does not send them again by itself.
Task<std::string> ProgressEndpoint::LoadOld(const std::string& emei) {
  return _apiClient.Request(
      ApiRequest::Create("0211Php/LoadAllZnacheniya.php").AddParam("OurId", emei).RetryOnTimeout(false).Build());
}

Task<std::string> ProgressEndpoint::LoadJson2Old(int playerId, const std::string& emei) {
  return _apiClient.Request(ApiRequest::Create("0211Php/LoadJsonTwo.php")
                                .AddParam("id", playerId)
                                .AddParam("OurId", emei)
                                .MaxRetryCount(kOldSaveRetries)
                                .Build());
}

Task<std::string> ProgressEndpoint::TransferProgressToNewPhoneOld(int userId, int idnewphone, const std::string& email,
                                                                  const std::string& emei) {
  return _apiClient.Request(ApiRequest::Create("0211Php/LoadAllFromOldNew.php")
                                .AddParam("id", userId)
                                .AddParam("idnewphone", idnewphone)
                                .AddParam("email", email)
                                .AddParam("OurId", emei)
                                .Build());
}

Task<std::string> ProgressEndpoint::ResetOldPhoneOld(const std::string& userId, const std::string& email,
                                                     int brilliants, int keys, const std::string& progressData,
                                                     int Proverkatelefona, const std::string& Everydaynagrada) {
  // The device id is added here by FromThisDevice, whereas the three calls above take it from
  // their caller.
  return _apiClient.Request(FromThisDevice(ApiRequest::Create("0211Php/AllObnulitoldtelefonUps.php")
                                               .AddParam("id", userId)
                                               .AddParam("email", email)
                                               .AddParam("bril", brilliants)
                                               .AddParam("Kluchi", keys)
                                               .AddParam("histjson", progressData)
                                               .AddParam("Proverkatelefona", Proverkatelefona)
                                               .AddParam("Everydaynagrada", Everydaynagrada)));
}

// The one device id goes out under two names, `emei` and `OurId`. As with LoadOld, a time-out is
// not retried.
ProgressEndpoint::Reply<StoriesDataResponse> ProgressEndpoint::LoadProgress(int playerId, const std::string& emei) {
  return _apiClient.RestRequest<StoriesDataResponse>(
      ForPlayer("loadProgress", playerId).AddParam("emei", emei).AddParam("OurId", emei).RetryOnTimeout(false).Build());
}

ProgressEndpoint::Reply<SlotsResponse> ProgressEndpoint::LoadSlotProgresses(int playerId) {
  return _apiClient.RestRequest<SlotsResponse>(FromThisDevice(ForPlayer("loadSlotProgresses", playerId)));
}

ProgressEndpoint::Reply<LoadSlotDto> ProgressEndpoint::LoadSlot(int playerId, int storyId, int slotId) {
  return _apiClient.RestRequest<LoadSlotDto>(FromThisDevice(ForSlot("getSlot", playerId, storyId, slotId)));
}

ProgressEndpoint::Reply<StoryProgressDto> ProgressEndpoint::LoadStoryProgress(int playerId, int storyId, int slotId) {
  return _apiClient.RestRequest<StoryProgressDto>(
      FromThisDevice(ForSlot("loadStoryProgress", playerId, storyId, slotId)));
}

ProgressEndpoint::Reply<StatusDto> ProgressEndpoint::UpdateSlot(int playerId, const Slot& slot) {
  // The story id is added by hand because WithSlot leaves it out. For slot 2 of story 5 the form
  // carries storyId 5 once and slotId 2 once, followed by the slot's contents.
  return _apiClient.RestRequest<StatusDto>(
      FromThisDevice(WithSlot(ForPlayer("updateSlot", playerId).AddParam("storyId", slot.StoryId), slot)));
}

ProgressEndpoint::Reply<UpdateStoryResponse> ProgressEndpoint::UpdateStory(int playerId, const StoryDataInfo& story) {
  return _apiClient.RestRequest<UpdateStoryResponse>(FromThisDevice(ForStory("updateStory", playerId, story)));
}

ProgressEndpoint::Reply<StoryProgressDto> ProgressEndpoint::UpdateStoryProgress(int playerId,
                                                                                const StoryDataInfo& story,
                                                                                const Slot& slot) {
  // ForStory supplies the story's record and WithSlot the slot's, so one request saves both. A
  // story whose active slot is 1 can be sent with slot 2: the form then has activeSlot 1 and
  // slotId 2. `slot.StoryId` is not sent, so the slot must belong to `story`.
  return _apiClient.RestRequest<StoryProgressDto>(
      FromThisDevice(WithSlot(ForStory("updateStoryProgress", playerId, story), slot)));
}

ProgressEndpoint::Reply<StatusDto> ProgressEndpoint::ChangeSlotName(int playerId, int storyId, int slotId,
                                                                    const std::string& name) {
  return _apiClient.RestRequest<StatusDto>(
      FromThisDevice(ForSlot("changeSlotName", playerId, storyId, slotId).AddParam("name", name)));
}

// Sends `newActiveSlot` in place of a `slotId`, and so builds on ForPlayer and not on ForSlot.
ProgressEndpoint::Reply<ChangeActiveSlotDto> ProgressEndpoint::ChangeActiveSlot(int playerId, int storyId,
                                                                                int newActiveSlot) {
  return _apiClient.RestRequest<ChangeActiveSlotDto>(FromThisDevice(
      ForPlayer("changeActiveSlot", playerId).AddParam("storyId", storyId).AddParam("newActiveSlot", newActiveSlot)));
}

ProgressEndpoint::Reply<LoadSlotDto> ProgressEndpoint::ResetSlot(int playerId, int storyId, int slotId) {
  return _apiClient.RestRequest<LoadSlotDto>(FromThisDevice(ForSlot("resetSlot", playerId, storyId, slotId)));
}

// Sends the book but no chapter, where SaveStartChapter sends both. The slot's name and
// StoryStatus are in neither form.
ProgressEndpoint::Reply<StatusDto> ProgressEndpoint::SaveStartBook(int playerId, const Slot& slot) {
  return _apiClient.RestRequest<StatusDto>(FromThisDevice(ForSlot("saveStartBook", playerId, slot.StoryId, slot.SlotId)
                                                              .AddParam("bookId", slot.Book)
                                                              .AddParam("progress", slot.ProgressJson())));
}

ProgressEndpoint::Reply<StatusDto> ProgressEndpoint::SaveStartChapter(int playerId, const Slot& slot) {
  return _apiClient.RestRequest<StatusDto>(
      FromThisDevice(ForSlot("saveStartChapter", playerId, slot.StoryId, slot.SlotId)
                         .AddParam("bookId", slot.Book)
                         .AddParam("chapterId", slot.Chapter)
                         .AddParam("progress", slot.ProgressJson())));
}

ProgressEndpoint::Reply<LoadSlotDto> ProgressEndpoint::ReplayBook(int playerId, int storyId, int slotId, int bookId,
                                                                  int chapterId) {
  return _apiClient.RestRequest<LoadSlotDto>(Replay("replayBook", playerId, storyId, slotId, bookId, chapterId));
}

// Story, slot, book and chapter are read from `slot` as it stands at the call; its progress is not
// sent.
ProgressEndpoint::Reply<LoadSlotDto> ProgressEndpoint::ReplayChapter(int playerId, const Slot& slot) {
  return _apiClient.RestRequest<LoadSlotDto>(
      Replay("replayChapter", playerId, slot.StoryId, slot.SlotId, slot.Book, slot.Chapter));
}

// `migration` is taken by value because this is a coroutine: the frame owns the text, whatever the
// caller does with its own string while the request runs. The reply is awaited and dropped, so the
// end of the task does not tell whether the server reported success.
Task<> ProgressEndpoint::Migrate(int playerId, std::string migration) {
  co_await _apiClient.RestRequest<std::string>(Migration("migrate", playerId, migration));
}

Task<> ProgressEndpoint::MigrateStartProgress(int playerId, std::string migration) {
  co_await _apiClient.RestRequest<std::string>(Migration("migrateStartProgress", playerId, migration));
}

Task<> ProgressEndpoint::ResetMigrationFlag(int playerId) {
  co_await _apiClient.RestRequest<std::string>(FromThisDevice(ForPlayer("resetMigrationFlag", playerId)));
}

}  // namespace game
