/*
 * Takes the player of this device from a server lookup to a loaded game. LoadAllData is the way
 * in: LoadAll asks for the record by device id and hands it to LoadKnownPlayer, or goes to
 * RegisterNewPlayer when the reply holds none. Both store balances and identity in the preferences
 * first and load progress after, since the later requests take their player from PlayerId().
 * Failures travel up as false or as an exception, and LoadAllData turns either into the error
 * panel.
 */
#include "game/core/boot/PerdachavJsonPrefs.h"

#include "engine/Engine.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Preferences.h"
#include "game/core/Device.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/ReplyText.h"
#include "game/core/StartNotices.h"
#include "game/core/assets/IResourceLoader.h"
#include "game/core/boot/FirstSceneScript.h"
#include "game/core/loading/PlayerRecord.h"
#include "game/economy/DailyRewardEndpoint.h"
#include "game/fortune/FortuneWheelEndpoint.h"
#include "game/progress/ProgressService.h"
#include "game/progress/SaveLoadService.h"
#include "game/progress/migration/MigrationService.h"
#include "game/server/ApiException.h"
#include "game/server/auth/AuthUserService.h"
#include "game/server/endpoints/PlayerEndpoint.h"

namespace game {

namespace {

using engine::Prefs;

/// A character that the fortune wheel owes when the restore flag at this position is set.
struct OwedCharacter {
  std::size_t flag;
  int story;
  int npc;
};

// With flag 87 set, story 14 gets its character 2. The flag is a position in the server's list, so
// the order of the rows here does not matter.
constexpr OwedCharacter kOwedCharacters[] = {{87, 14, 2}, {88, 12, 3}, {89, 20, 0}, {93, 19, 1}, {94, 16, 1}};

/// A player was known on this device, so registering a new one leaves that player's progress behind on the server.
std::optional<std::string> FormerPlayer(const AuthUserService& logins) {
  std::optional<AuthUser> login;
  try {
    login = logins.GetAuthUser();
  } catch (const std::exception&) {
    // An unreadable login says nothing either way.
  }
  // A login whose password equals the present device id is no sign of a lost player, so it falls
  // through to the two checks below.
  if (login && login->Password != DeviceId()) return fmt::format("the stored login of player {}", login->PlayerId);
  if (PlayerId() != 0) return fmt::format("player {}, whom the preferences name", PlayerId());
  if (engine::Get<engine::AppInfo>().WasDeviceIdLost()) return std::string("the player of the damaged device id");
  return std::nullopt;
}

void StoreBalances(const PlayerRecord& record) {
  Prefs().SetInt(pref::kEmeralds, record.emeralds);
  Prefs().SetInt(pref::kKeys, record.keys);
  // The server's own numbers have just replaced the local ones, so no local change is left to
  // send.
  Prefs().SetInt(pref::kBalancesUnsent, 0);
}

}  // namespace

REGISTER_COMPONENT(PerdachavJsonPrefs);

void PerdachavJsonPrefs::Describe(engine::Schema<PerdachavJsonPrefs>& schema) {
  schema.Field("dannieSServera", &PerdachavJsonPrefs::_keptNode).Required();
  schema.Field("firstSceneScript", &PerdachavJsonPrefs::_firstSceneScript).Required();
}

void PerdachavJsonPrefs::OnCreate() { _keptNode->KeepAcrossScenes(); }

void PerdachavJsonPrefs::OnStart() {
  // Where older builds kept their save file. Nothing is written there any more, so a player's file of that name
  // only costs the folder.
  const std::filesystem::path folder = engine::Get<engine::AppInfo>().RequireDataFolder() / "Scene";
  std::error_code error;
  const bool isNew = std::filesystem::create_directories(folder, error);
  if (error) return engine::LogWarning("The folder {} is not made: {}", folder.string(), error.message());
  engine::LogInfo("Folder Scene {}", isNew ? "create" : "est");
}

engine::Task<> PerdachavJsonPrefs::LoadAllData() {
  // Stays false when LoadAll throws, so an exception and a plain refusal take the same way below.
  bool isLoaded = false;
  try {
    isLoaded = co_await LoadAll();
  } catch (const std::exception& failure) {
    engine::LogError("The player cannot be loaded: {}", failure.what());
  }
  // ScTwo runs outside the try, so an exception from it is not logged as a failed load.
  if (isLoaded) {
    _firstSceneScript->ScTwo();
  } else if (Prefs().HasKey(pref::kPlayerId)) {
    _firstSceneScript->ShowLoadingError();
  } else {
    // With no id in the preferences, one more request tries to find it; LoadOnlyId shows the error
    // panel itself.
    LoadOnlyId();
  }
}

engine::Task<> PerdachavJsonPrefs::LoadOnlyId() {
  try {
    const auto id = engine::TryParseInt(CleanReply(co_await _apiClient->Player().LoadPlayerId(DeviceId())));
    // A reply that is no number leaves the stored text as it was, and the panel is shown all the
    // same.
    if (id) Prefs().SetString(pref::kPlayerIdText, PadPlayerId(*id));
    Prefs().Save();
  } catch (const ApiException& failure) {
    engine::LogInfo("error 8: {}", failure.what());
  }
  _firstSceneScript->ShowPlayerId();
  _firstSceneScript->ShowLoadingError();
}

engine::Task<bool> PerdachavJsonPrefs::LoadAll() {
  engine::LogInfo("-LoadAll-");
  if (Prefs().WasReset()) engine::Get<StartNotices>().Add("SettingsResetTitle", "SettingsResetText");
  std::string reply;
  try {
    reply = co_await _progressService->LoadOld(DeviceId());
  } catch (const ApiException& failure) {
    engine::LogInfo("error 3: {}", failure.what());
    co_return false;
  }
  const std::optional<PlayerRecord> record = PlayerRecord::Parse(reply);
  // An ApiException has already returned false above, so a request that failed in that way never
  // registers a second player.
  co_return co_await (record ? LoadKnownPlayer(*record) : RegisterNewPlayer());
}

engine::Task<bool> PerdachavJsonPrefs::LoadKnownPlayer(PlayerRecord record) {
  // A change that the server has not heard of yet is kept, but only for the player who made it.
  const bool hasUnsentChange = Prefs().GetInt(pref::kBalancesUnsent) != 0 && record.id == PlayerId();
  // If either balance is missing there is nothing whole to keep, and the server's pair is taken
  // even over an unsent change.
  const bool areBalancesIntact = Prefs().HasKey(pref::kEmeralds) && Prefs().HasKey(pref::kKeys);
  if (!hasUnsentChange || !areBalancesIntact) StoreBalances(record);
  StoreIdentity(record);
  co_await LoadProgress();
  // Comes after StoreIdentity because the request is made for PlayerId().
  co_return co_await LoadDailyReward();
}

engine::Task<bool> PerdachavJsonPrefs::RegisterNewPlayer() {
  // Has to be asked before StoreIdentity, which overwrites the id and the login that it looks at.
  if (const std::optional<std::string> former = FormerPlayer(*_authUserService)) {
    engine::LogError("The server does not know this device, so a new player is registered in place of {}", *former);
    engine::Get<StartNotices>().Add("IdentityLostTitle", "IdentityLostText");
  }
  CreatePlayerResponse player;
  try {
    player = co_await _apiClient->Player().CreatePlayer(DeviceId(), AccountType::DEVICE, DeviceId());
  } catch (const std::exception& failure) {
    engine::LogInfo("error 7: {}", failure.what());
    co_return false;
  }
  // A refusal returns before anything is stored, so the preferences keep what they held.
  if (player.Status != CreatePlayerStatus::SUCCESS) {
    engine::LogError("The server refused to register this device, status {}", static_cast<int>(player.Status));
    co_return false;
  }

  // The fields not named here, deviceState among them, keep their defaults, and StoreIdentity
  // writes that default state to the preferences.
  const PlayerRecord record{.id = player.PlayerId, .emeralds = player.Brilliants, .keys = player.Keys};
  StoreBalances(record);
  // The registration reply already carries the daily reward, so this path has no need of
  // LoadDailyReward.
  Prefs().SetString(pref::kDailyReward, player.DailyReward);
  Prefs().DeleteKey(pref::kSignInMark);
  StoreIdentity(record);
  co_await LoadProgress();
  co_return true;
}

engine::Task<bool> PerdachavJsonPrefs::LoadDailyReward() {
  try {
    const std::string record = CleanReply(co_await _apiClient->DailyReward().Load(PlayerId()));
    // The null reply counts as success and leaves the stored reward untouched.
    if (record == kNullReply) co_return true;
    engine::LogInfo("EveryDaynagradaOnPhone: {}", record);
    Prefs().SetString(pref::kDailyReward, record);
    Prefs().Save();
    co_return true;
  } catch (const ApiException& failure) {
    engine::LogInfo("error 5: {}", failure.what());
    // This fails the whole load, although balances and progress are already in place.
    co_return false;
  }
}

void PerdachavJsonPrefs::StoreIdentity(const PlayerRecord& record) {
  Prefs().SetInt(pref::kDeviceState, record.deviceState);
  // The id is stored before the label is logged and shown, as neither PlayerIdLabel nor
  // ShowPlayerId is given one.
  StorePlayerId(record.id);
  _authUserService->AdoptPlayer(record.id);
  engine::LogInfo("{}", PlayerIdLabel());
  _firstSceneScript->ShowPlayerId();
}

engine::Task<> PerdachavJsonPrefs::LoadProgress() {
  // After a failure saving stays off: there is no way on but another load.
  _saveLoadService->DisableSave();
  co_await _resourceLoader->LoadResources();
  co_await _migrationService->LoadAndMigrate();
  // Reached only when resources and migration have both come through; an exception from either
  // skips it. The restore below needs saving switched on, because it may end in a Save.
  _saveLoadService->EnableSave();
  co_await RestoreFortuneWheelNpcByFlags();
}

engine::Task<> PerdachavJsonPrefs::RestoreFortuneWheelNpcByFlags() {
  // The reply is a list parted by dashes: "0-1-0" gives three flags, of which only the one at
  // position 1 is set.
  const auto flags = engine::Split(co_await _apiClient->FortuneWheel().GetRewardsFromRestoreStat(PlayerId()), "-");
  bool hasRestored = false;
  for (const OwedCharacter& owed : kOwedCharacters) {
    // A position past the end, a part that is no number and a zero all count as not set. A reply
    // of 90 parts can therefore restore flags 87, 88 and 89, but not 93 or 94.
    if (owed.flag >= flags.size() || engine::TryParseInt(flags[owed.flag]).value_or(0) == 0) continue;
    _progressService->GetStoryDataInfo(owed.story).Data->AddRouletteNPCs(owed.npc, true);
    _saveLoadService->MarkStoryDirty(owed.story);
    hasRestored = true;
  }
  // One save covers all the stories marked above, and none is made when no flag was set.
  if (hasRestored) co_await _saveLoadService->Save();
}

}  // namespace game
