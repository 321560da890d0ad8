#include "game/progress/migration/MigrationService.h"

#include <array>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "game/core/Device.h"
#include "game/core/StartNotices.h"
#include "game/progress/ProgressEndpoint.h"
#include "game/progress/ProgressService.h"
#include "game/progress/SaveLoadService.h"
#include "game/progress/migration/OldSaveConverter.h"
#include "game/progress/migration/OldSaveText.h"
#include "game/server/IGameApiClient.h"

namespace game {
namespace {

using engine::Task;

// What marks a document of the older layout; either is enough.
constexpr std::array<std::string_view, 5> kVeryOldMarks = {"Fiveteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
constexpr int kLastVeryOldVersion = 5;

/// The body of both migration uploads.
struct MigrateProgressInfo {
  const OrderedMap<int, StoryDataInfo>& Stories;
  const std::list<Slot>& Slots;
  const std::list<Slot>& SlotsOnStartChapter;
  const std::list<Slot>& SlotsOnStartBook;

  void JsonMembers(auto& json) {
    json("Stories", Stories);
    json("Slots", Slots);
    json("SlotsOnStartChapter", SlotsOnStartChapter);
    json("SlotsOnStartBook", SlotsOnStartBook);
  }
};

/// A slot whose stored text is unreadable cannot be judged, and is left alone.
bool ContradictsItsInkState(const Slot& slot) {
  if (!slot.Progress) return false;
  const InkPosition position = GetBookAndChapterFromInkProgress(slot.Progress->ChapterProgress);
  return slot.Book != position.BookOrFirst() || slot.Chapter != position.ChapterOrFirst();
}

void NamingTheStory(int storyId, const std::function<void()>& convert) {
  try {
    convert();
  } catch (const DamagedOldSaveError& error) {
    throw DamagedOldSaveError(fmt::format("the old save is damaged at story {}: {}", storyId, error.what()));
  }
}

}  // namespace

MigrationService::MigrationService() : _oldProgress(std::make_shared<MenuFileJsonTwo>()) {}

Task<> MigrationService::LoadAndMigrate() {
  try {
    const MigrationData migration = co_await _progressService->InitProgress();
    bool hasMigrated = false;
    std::optional<std::string> damage;
    try {
      hasMigrated = co_await TryMigrate(migration);
    } catch (const DamagedOldSaveError& error) {
      damage = error.what();
    }
    if (damage) {
      co_await SetAsideDamagedOldSave(migration.OldProgress, *damage);
      hasMigrated = true;
    }
    if (hasMigrated) {
      // Playing on without it would store progress that the next start's migration overwrites.
      const MigrationData reloaded = co_await _progressService->LoadProgress(PlayerId(), DeviceId());
      if (reloaded.ShouldMigrate) throw std::runtime_error("the server has not stored the migrated save");
    } else if (migration.ShouldCheckMigrationFix) {
      try {
        co_await FixMigrationBug(migration.OldProgress);
      } catch (const DamagedOldSaveError& error) {
        damage = error.what();
      }
      if (damage) co_await SetAsideUnrepairableOldSave(migration.OldProgress, *damage);
    }
    _saveLoadService->TakeBackKept();
  } catch (...) {
    // Memory may hold half a conversion, or the former player's progress.
    _progressService->Initialized = false;
    _saveLoadService->DropMarks();
    throw;
  }
}

bool MigrationService::CanMigrate(const MigrationData& migrationData) const {
  if (!migrationData.ShouldMigrate) return false;
  if (migrationData.OldProgress.empty()) engine::LogError("MigrationService.CanMigrate: OldProgress is empty");
  return !migrationData.OldProgress.empty();
}

Task<bool> MigrationService::TryMigrate(MigrationData migrationData) {
  if (!CanMigrate(migrationData)) co_return false;
  InitOldProgress(migrationData.OldProgress);
  co_await Migrate();
  co_return true;
}

void MigrationService::InitOldProgress(const std::string& oldProgress) {
  if (oldProgress.empty()) return;
  try {
    _oldProgress = std::make_shared<MenuFileJsonTwo>(ParseOldSave(oldProgress));
  } catch (const JsonError& error) {
    throw DamagedOldSaveError(fmt::format("the old save is damaged: {}", error.what()));
  }
}

bool MigrationService::MustMigrateVeryOldProgress() const {
  const int version = _oldProgress->NumVersiyaDlyaIzmeneniya;
  return (version >= 1 && version <= kLastVeryOldVersion) ||
         std::ranges::find(kVeryOldMarks, _oldProgress->inkSaveState.value_or("")) != kVeryOldMarks.end();
}

std::unique_ptr<OldSaveConverter> MigrationService::ConverterFor(int storyId) const {
  if (MustMigrateVeryOldProgress()) return std::make_unique<MigrateVeryOldProgress>(*_oldProgress, storyId);
  return std::make_unique<MigrateOldProgress>(*_oldProgress, storyId);
}

Task<> MigrationService::Migrate() {
  if (!_oldProgress->prohozhdenie.has_value())
    throw DamagedOldSaveError("the old save is damaged: it lists no stories");
  _progressService->SlotsOnStartChapter.clear();
  _progressService->SlotsOnStartBook.clear();
  for (int storyId = 1; storyId < _oldProgress->prohozhdenie.Count(); ++storyId) {
    NamingTheStory(storyId, [&] { ConverterFor(storyId)->Convert(*_progressService); });
  }
  co_await SaveMigrationData(PlayerId());
}

// The player plays on without it, and is told so. The server keeps the document, and the device a copy, for support
// to recover by hand.
Task<> MigrationService::SetAsideDamagedOldSave(const std::string& document, const std::string& damage) {
  engine::LogError("The save of an older version cannot be read, and is set aside: {}", damage);
  KeepDamagedCopy(document);
  ProgressService& progress = *_progressService;
  progress.SlotsOnStartChapter.clear();
  progress.SlotsOnStartBook.clear();
  // Marked as migrated with nothing in it, so that the next start does not meet it again.
  const OrderedMap<int, StoryDataInfo> noStories;
  const std::list<Slot> noSlots;
  const MigrateProgressInfo nothing{noStories, noSlots, noSlots, noSlots};
  co_await _apiClient->Progress().Migrate(PlayerId(), JsonUtils::ToJson(nothing));
  engine::Get<StartNotices>().Add("OldSaveDamagedTitle", "OldSaveDamagedText");
}

// The slots migrated before stay as they are, and the player plays on with them. The server stops asking for the
// repair once it has been sent the checkpoints, here none.
Task<> MigrationService::SetAsideUnrepairableOldSave(const std::string& document, const std::string& damage) {
  engine::LogError(
      "The save of an older version cannot be read to repair the slots migrated from it, which are kept "
      "as they are: {}",
      damage);
  KeepDamagedCopy(document);
  const MigrateProgressInfo nothing{{}, {}, {}, {}};
  co_await _apiClient->Progress().MigrateStartProgress(PlayerId(), JsonUtils::ToJson(nothing));
  // Memory may hold slots and stories rebuilt before the damage was met, which must not reach the server.
  _saveLoadService->DropMarks();
  co_await _progressService->LoadProgress(PlayerId(), DeviceId());
}

void MigrationService::KeepDamagedCopy(const std::string& document) {
  const std::filesystem::path copy = engine::Get<engine::AppInfo>().RequireDataFolder() / kDamagedOldSaveFile;
  try {
    engine::WriteFileAtomically(copy, document);
  } catch (const std::system_error& failure) {
    engine::LogError("The unreadable save could not be kept in {}: {}", copy.string(), failure.what());
  }
}

Task<> MigrationService::SaveMigrationData(int playerId) {
  const ProgressService& progress = *_progressService;
  const MigrateProgressInfo info{progress.Stories, progress.Slots, progress.SlotsOnStartChapter,
                                 progress.SlotsOnStartBook};
  return _apiClient->Progress().Migrate(playerId, JsonUtils::ToJson(info));
}

Task<> MigrationService::FixMigrationBug(std::string oldProgress) {
  std::vector<int> storyIds;
  for (const Slot& slot : _progressService->Slots) storyIds.push_back(slot.StoryId);
  for (const int storyId : storyIds) co_await _progressService->LoadSlot(storyId, 0);

  MigrationFix fix = ApplyMigrationFix(oldProgress);
  // Wheel prizes have moved from the slot into its story, so the two must arrive together.
  for (const auto& [storyId, slotId] : fix.modifiedSlots) _saveLoadService->MarkStoryProgressDirty(storyId, slotId);
  _saveLoadService->EnableSave();
  // The checkpoints end the repair on the server, so they go only once the slots are there.
  for (const auto& [storyId, slotId] : fix.modifiedSlots) {
    if (!co_await _saveLoadService->SaveAndConfirm(storyId, slotId)) {
      throw std::runtime_error(fmt::format("the repaired slot of story {} could not be uploaded", storyId));
    }
  }
  co_await SendStartProgressMigration(std::move(fix.slotsOnStartChapter), std::move(fix.slotsOnStartBook));
}

MigrationFix MigrationService::ApplyMigrationFix(const std::string& oldProgress) {
  InitOldProgress(oldProgress);
  MigrationFix fix;
  if (!_oldProgress->prohozhdenie.has_value()) return fix;

  for (Slot& slot : _progressService->Slots) {
    const int storyId = slot.StoryId;
    if (slot.SlotId != 0 || storyId >= _oldProgress->prohozhdenie.Count() || !ContradictsItsInkState(slot)) continue;
    StoryData& data = *_progressService->GetStoryDataInfo(storyId).Data;
    NamingTheStory(storyId, [&] { ConverterFor(storyId)->Repair(slot, data, fix); });
  }
  return fix;
}

Task<> MigrationService::SendStartProgressMigration(std::list<Slot> slotsOnStartChapter,
                                                    std::list<Slot> slotsOnStartBook) {
  if (slotsOnStartChapter.empty() && slotsOnStartBook.empty()) return {};
  const MigrateProgressInfo info{{}, {}, slotsOnStartChapter, slotsOnStartBook};
  return _apiClient->Progress().MigrateStartProgress(PlayerId(), JsonUtils::ToJson(info));
}

}  // namespace game
