#pragma once

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace game {

class AuthUserService;
class FirstSceneScript;
class IGameApiClient;
class IResourceLoader;
class MigrationService;
class ProgressService;
class SaveLoadService;
struct PlayerRecord;

/// The player loader ("hand-over into JSON and preferences"). It finds this device's player on the
/// server or registers a new one, and loads the balances and all progress. Every run ends either
/// in the loading scene's second stage or at its error panel.
class PerdachavJsonPrefs : public engine::Component {
 public:
  static void Describe(engine::Schema<PerdachavJsonPrefs>& schema);

  engine::Task<> LoadAllData();
  /// Finds out the player's id if it can, for the letter to support, and shows the error panel.
  engine::Task<> LoadOnlyId();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  // These yield whether the loading can go on; when not, they have logged why.
  engine::Task<bool> LoadAll();
  engine::Task<bool> LoadKnownPlayer(PlayerRecord record);
  engine::Task<bool> RegisterNewPlayer();
  engine::Task<bool> LoadDailyReward();

  void StoreIdentity(const PlayerRecord& record);
  engine::Task<> LoadProgress();
  engine::Task<> RestoreFortuneWheelNpcByFlags();

  engine::Inject<IGameApiClient> _apiClient;
  engine::Inject<ProgressService> _progressService;
  engine::Inject<SaveLoadService> _saveLoadService;
  engine::Inject<MigrationService> _migrationService;
  engine::Inject<IResourceLoader> _resourceLoader;
  engine::Inject<AuthUserService> _authUserService;

  engine::Ref<engine::Node> _keptNode;
  engine::Ref<FirstSceneScript> _firstSceneScript;
};

}  // namespace game
