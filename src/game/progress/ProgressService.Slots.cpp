/*
 * Exchanges single slots and stories with the server and brings the held copies into line with the
 * replies. The loading methods unwrap the reply, note with NoteServerCopy what the server has, and
 * then change the held records. Notes and held records are separate: an accepted upload notes what
 * was sent, even when the held slot has changed since. Refusals come back as nullptr, false or an
 * empty optional.
 */
#include <fmt/format.h>

#include "game/core/Device.h"
#include "game/core/IGameLogger.h"
#include "game/progress/KeptProgress.h"
#include "game/progress/ProgressEndpoint.h"
#include "game/progress/ProgressService.h"
#include "game/progress/ReplyChecks.h"
#include "game/progress/SaveLoadService.h"

namespace game {
namespace {

using engine::Task;

constexpr int kFirstChapter = 1;

Slot SlotOf(const LoadSlotDto& reply) {
  Slot slot = Required(reply.Slot);
  ReportIfUnreadable(slot);
  return slot;
}

/// A replay changes where the slot is, but not whether its story counts as started or completed.
Slot* ReturnToCheckpoint(Slot& held, Slot checkpoint) {
  checkpoint.StoryStatus = held.StoryStatus;
  held.CopyFrom(checkpoint);
  return &held;
}

// Progress is not compared, so two slots at the same place with different stats count as the same
// here.
bool HasSameNavigation(const Slot& a, const Slot& b) {
  return a.Name == b.Name && a.Book == b.Book && a.Chapter == b.Chapter && a.StoryStatus == b.StoryStatus;
}

/// Such a slot must not take the server's copy. Ask before and after the request: an upload that overtakes the request
/// leaves its reply behind as well.
bool IsAheadOfServer(int storyId, int slotId) {
  return engine::Inject<SaveLoadService>()->HasUnsentChanges(storyId, slotId);
}

/// For the uploads whose callers go on even when the reply is unreadable.
Task<bool> IsAccepted(ProgressEndpoint::Reply<StatusDto> request) {
  const std::optional<StatusDto> reply = co_await request;
  co_return reply.has_value() && reply->Status == ResponseStatus::SUCCESS;
}

}  // namespace

Task<Slot*> ProgressService::LoadSlot(int storyId, int slotId) {
  const bool wasAhead = IsAheadOfServer(storyId, slotId);
  const LoadSlotDto reply = Required(co_await Endpoint().LoadSlot(PlayerId(), storyId, slotId));
  // If the slot was ahead at either moment, the held one is returned unchanged and the status of
  // the reply is not looked at.
  if (wasAhead || IsAheadOfServer(storyId, slotId)) co_return &GetSlot(storyId, slotId);
  if (reply.Status == ResponseStatus::FAILED) co_return nullptr;
  const Slot stored = SlotOf(reply);
  NoteServerCopy(stored);
  Slot& held = GetSlot(storyId, slotId);
  held.CopyFrom(stored);
  co_return &held;
}

Task<Slot*> ProgressService::ReplayBook(int storyId, int slotId, int bookId) {
  const LoadSlotDto reply =
      Required(co_await Endpoint().ReplayBook(PlayerId(), storyId, slotId, bookId, kFirstChapter));
  if (reply.Status == ResponseStatus::FAILED) co_return nullptr;
  const Slot checkpoint = SlotOf(reply);
  NoteServerCopy(checkpoint);
  co_return ReturnToCheckpoint(GetSlot(storyId, slotId), checkpoint);
}

Task<Slot*> ProgressService::ReplayChapter(int storyId, int slotId) {
  // Looked up before the wait because the request needs its book and chapter. ReplaceAllSlots and
  // ReplaceSlot move old nodes to _formerSlots instead of destroying them, so the reference stays
  // usable across such a replacement.
  Slot& held = GetSlot(storyId, slotId);
  const LoadSlotDto reply = Required(co_await Endpoint().ReplayChapter(PlayerId(), held));
  if (reply.Status == ResponseStatus::FAILED) co_return nullptr;
  const Slot checkpoint = SlotOf(reply);
  NoteServerCopy(checkpoint);
  co_return ReturnToCheckpoint(held, checkpoint);
}

Task<Slot*> ProgressService::ResetSlot(int storyId, int slotId) {
  const LoadSlotDto reply = Required(co_await Endpoint().ResetSlot(PlayerId(), storyId, slotId));
  if (reply.Status == ResponseStatus::FAILED) co_return nullptr;

  Slot& held = GetSlot(storyId, slotId);
  // The slot goes back to its defaults except for the name. That comes from the reply or, when the
  // reply has no slot, from the held slot, and so must be read before CopyFrom overwrites it.
  Slot fresh(storyId, slotId);
  fresh.Name = reply.Slot ? reply.Slot->Name : held.Name;
  held.CopyFrom(fresh);
  co_await UpdateSlot(held);
  co_return &held;
}

Task<bool> ProgressService::ChangeActiveSlot(int storyId, int newActiveSlot) {
  const bool wasAhead = IsAheadOfServer(storyId, newActiveSlot);
  const ChangeActiveSlotDto reply = Required(co_await Endpoint().ChangeActiveSlot(PlayerId(), storyId, newActiveSlot));
  if (reply.Status != ResponseStatus::SUCCESS) co_return false;
  const Slot active = SlotOf(reply);
  // Set before the check for unsent changes, because a slot that is ahead only keeps its own
  // contents; the switch itself stands and the result is true.
  GetStoryDataInfo(storyId).ActiveSlot = reply.ActiveSlot;
  const bool isAhead = wasAhead || IsAheadOfServer(active.StoryId, active.SlotId);
  if (isAhead) co_return true;
  NoteServerCopy(active);
  GetSlot(active.StoryId, active.SlotId).CopyFrom(active);
  co_return true;
}

Task<bool> ProgressService::ChangeSlotName(int storyId, int slotId, const std::string& name) {
  return IsAccepted(Endpoint().ChangeSlotName(PlayerId(), storyId, slotId, name));
}

Task<bool> ProgressService::LoadStoryProgress(int storyId, int slotId) {
  const StoryProgressDto reply = Required(co_await Endpoint().LoadStoryProgress(PlayerId(), storyId, slotId));
  if (reply.Status != ResponseStatus::SUCCESS) co_return false;
  const StoryDataInfo story = Required(reply.StoryData);
  ReportIfUnreadable(story);
  // Both records are unwrapped before any note or held record changes, so if Required gives up on
  // one of them, neither has been replaced.
  const Slot stored = SlotOf(reply);
  NoteServerCopy(stored);
  NoteServerCopy(story);
  ReplaceSlot(storyId, slotId, stored);
  Stories[story.StoryId] = story;
  co_return true;
}

Task<std::optional<ProgressService::ServerCopies>> ProgressService::LookAtServerCopies(int storyId, int slotId) {
  const StoryProgressDto reply = Required(co_await Endpoint().LoadStoryProgress(PlayerId(), storyId, slotId));
  if (reply.Status != ResponseStatus::SUCCESS) co_return std::nullopt;
  ServerCopies copies{.story = Required(reply.StoryData), .slot = SlotOf(reply)};
  ReportIfUnreadable(copies.story);
  // The ids asked for overwrite those in the reply, so the notes below and a later
  // TakeServerCopies act on the story and slot that were asked about.
  copies.story.StoryId = copies.slot.StoryId = storyId;
  copies.slot.SlotId = slotId;
  // An empty version means that nothing is noted yet, and looking leaves it so; only a known
  // version is brought up to date.
  if (!ServerVersion(storyId).empty()) NoteServerCopy(copies.story);
  if (!ServerVersion(storyId, slotId).empty()) NoteServerCopy(copies.slot);
  co_return copies;
}

void ProgressService::TakeServerCopies(const ServerCopies& copies) {
  NoteServerCopy(copies.story);
  NoteServerCopy(copies.slot);
  Stories[copies.story.StoryId] = copies.story;
  // A held slot is overwritten in place, so references to it see the new contents. A new one is
  // appended without SlotCreated, unlike in GetSlot.
  if (const auto held = FindSlot(copies.slot.StoryId, copies.slot.SlotId); held != Slots.end()) {
    held->CopyFrom(copies.slot);
  } else {
    Slots.push_back(copies.slot);
  }
}

Task<bool> ProgressService::SaveStartBook(const Slot& slot) {
  return IsAccepted(Endpoint().SaveStartBook(PlayerId(), slot));
}

Task<bool> ProgressService::SaveStartChapter(const Slot& slot) {
  return IsAccepted(Endpoint().SaveStartChapter(PlayerId(), slot));
}

Task<bool> ProgressService::UpdateSlot(const Slot& slot) {
  // ServerSlotOf reads the slot at the call, so the note describes what was sent. If the slot
  // moves from chapter 2 to chapter 3 during the upload, the note is still made from the state at
  // chapter 2.
  return NoteIfTaken(Endpoint().UpdateSlot(PlayerId(), slot), slot.StoryId, slot.SlotId, ServerSlotOf(slot));
}

Task<bool> ProgressService::NoteIfTaken(ProgressEndpoint::Reply<StatusDto> upload, int storyId, int slotId,
                                        ServerSlot sent) {
  const bool isTaken = co_await IsAccepted(std::move(upload));
  if (isTaken) _serverSlots[{storyId, slotId}] = std::move(sent);
  co_return isTaken;
}

Task<bool> ProgressService::UpdateStory(StoryDataInfo story) {
  if (Required(co_await Endpoint().UpdateStory(PlayerId(), story)).Status != ResponseStatus::SUCCESS) co_return false;
  NoteServerCopy(story);
  co_return true;
}

Task<bool> ProgressService::UpdateStoryProgress(StoryDataInfo story, Slot slot) {
  const StoryProgressDto reply = Required(co_await Endpoint().UpdateStoryProgress(PlayerId(), story, slot));
  if (reply.Status != ResponseStatus::SUCCESS) co_return false;
  // Noted from the copies that were sent, and before the reply's slot is unwrapped, so the notes
  // stand even if that slot is missing.
  NoteServerCopy(story);
  NoteServerCopy(slot);

  // A slot that has moved on since it was sent is newer than the reply.
  const Slot stored = Required(reply.Slot);
  Slot& held = GetSlot(slot.StoryId, slot.SlotId);
  // With chapter 2 sent and chapter 2 still held, the stored navigation is taken over; if the held
  // slot has reached chapter 3, it stays there.
  if (HasSameNavigation(held, slot)) held.CopyNavigationFrom(stored);

  _logger->Info(fmt::format("[Прогресс] Сохранено на сервер | история={} слот={}", story.StoryId, slot.SlotId),
                {{"storyId", story.StoryId}, {"slotId", slot.SlotId}});
  co_return true;
}

Task<bool> ProgressService::UpdateStoryProgress(int storyId, int slotId) {
  const StoryDataInfo& story = GetStoryDataInfo(storyId);
  return UpdateStoryProgress(story, GetSlot(storyId, slotId));
}

Task<bool> ProgressService::UpdateCurrentStoryProgress(int storyId) {
  // The story is looked up first because GetCurrentSlot adds a missing one silently. In the
  // reverse order GetStoryDataInfo would find it already present and StoryCreated would not be
  // emitted.
  const StoryDataInfo& story = GetStoryDataInfo(storyId);
  return UpdateStoryProgress(story, GetCurrentSlot(storyId));
}

}  // namespace game
