#pragma once

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "game/progress/Slot.h"
#include "game/progress/migration/MigrationData.h"

namespace game {

class IGameApiClient;
class OldSaveConverter;
class ProgressService;
class SaveLoadService;
struct MenuFileJsonTwo;

/// What the repair pass has rebuilt, for its caller to upload.
struct MigrationFix {
  /// Story id and slot id.
  std::vector<std::pair<int, int>> modifiedSlots;
  std::list<Slot> slotsOnStartChapter;
  std::list<Slot> slotsOnStartBook;
};

/// Where the device keeps a copy of an older version's save that could not be read.
inline constexpr const char* kDamagedOldSaveFile = "old-save.damaged";

/// Turns the old single-document save into stories and slots, and repairs slots that an earlier migration got wrong.
class MigrationService {
 public:
  MigrationService();

  /// Loads the stored player's progress and migrates or repairs it as the server asks. Call it with saving disabled;
  /// a repair enables saving for its own upload. After a failure nothing is uploaded until a load succeeds.
  engine::Task<> LoadAndMigrate();

  bool CanMigrate(const MigrationData& migrationData) const;
  /// False when there is nothing to migrate. Throws when the document is damaged or the upload fails.
  engine::Task<bool> TryMigrate(MigrationData migrationData);
  /// Empty text keeps the document parsed before.
  void InitOldProgress(const std::string& oldProgress);
  bool MustMigrateVeryOldProgress() const;
  /// Converts every story of the parsed document and uploads the result.
  engine::Task<> Migrate();
  engine::Task<> SaveMigrationData(int playerId);
  /// Keeps a copy of a document that cannot be read, in the data folder as `kDamagedOldSaveFile`, and has the server
  /// count it as migrated with nothing in it.
  engine::Task<> SetAsideDamagedOldSave(const std::string& document, const std::string& damage);

  /// As above, for a document that the repair pass cannot read: the migrated slots stay as they are, and the server
  /// is told that the repair is over.
  engine::Task<> SetAsideUnrepairableOldSave(const std::string& document, const std::string& damage);

  /// Refreshes the first slots, repairs the broken ones and uploads them with their checkpoints.
  engine::Task<> FixMigrationBug(std::string oldProgress);
  /// Rebuilds, in memory, every slot 0 whose book or chapter contradicts its own Ink state.
  MigrationFix ApplyMigrationFix(const std::string& oldProgress);
  engine::Task<> SendStartProgressMigration(std::list<Slot> slotsOnStartChapter, std::list<Slot> slotsOnStartBook);

 private:
  std::unique_ptr<OldSaveConverter> ConverterFor(int storyId) const;
  /// Writes the document to the data folder as `kDamagedOldSaveFile`; a failure is logged.
  static void KeepDamagedCopy(const std::string& document);

  engine::Inject<IGameApiClient> _apiClient;
  engine::Inject<ProgressService> _progressService;
  engine::Inject<SaveLoadService> _saveLoadService;
  std::shared_ptr<const MenuFileJsonTwo> _oldProgress;
};

}  // namespace game
