#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "game/core/Device.h"

namespace game {

class AuthUserService;
class GoogleSignInAccount;
class IAssetProvider;
class IGameApiClient;
class IResourceLoader;
class MigrationService;
class NewAllObjectInMainMenu;
class NewBuyInShopResources;
class ProgressService;
class SaveLoadService;
class ShowHideCanvasprofilAvatar;
struct AccountRecord;

/// The start-up and account controller of the home and profile scenes. It puts the menu bar in
/// place, checks the account's standing, and carries the operations that change whose device this is.
class PhpOnStart : public engine::Component {
 public:
  static void Describe(engine::Schema<PhpOnStart>& schema);

  // Checks: PhpOnStart.cpp

  /// Shows the blocked-account panel, or else runs the action left in `LastMethod`.
  engine::Task<> ProverkaBlockAccount();
  /// Asks whether the account is a guest's, linked, or in use on another device, and acts on that.
  engine::Task<> GetproverkaTelefonaStart();
  /// Has the bar fetch the balances.
  void RefreshBalances() const;
  /// Leaves `RefreshBalances` as what follows the next block check.
  void RefreshBalancesAfterBlockCheck();
  engine::Routine ClickOnBtnTechnicalWork();
  void ExitGame() const { QuitApplication(); }

  // Changes: PhpOnStart.Changes.cpp

  /// Takes over the older account that the signed-in address belongs to.
  engine::Task<> ZagruzitDannieOnNewTelefone();
  /// Makes this device play as another player, whose account the server has already bound to it.
  /// It ends only when that player's progress is in memory, offering to try again for as long as
  /// that takes; until then nothing is uploaded.
  engine::Task<> SwitchToPlayer(AccountRecord account);
  /// Starts afresh on a device whose account has moved to another.
  engine::Task<> ObnulitTelefone();
  /// Unlinks this player's e-mail address.
  engine::Task<> ZapuskIzmenitUdalitpochtu();
  /// Moves the signed-in address from the older account to this player.
  engine::Task<> ZapuskIzmenitUdalitpochtuOldTelefon();
  /// Deletes the account and quits.
  engine::Task<> ZapuskIzmenitUdalitOurIDEmail();

  /// Switches the profile's sign-in and sign-out buttons, in a scene that has them.
  void ShowSignedIn(bool isSignedIn) const;

  engine::Ref<NewAllObjectInMainMenu> allObjectInMainMenu;
  engine::Ref<NewBuyInShopResources> newBuyInShopResources;
  engine::Ref<ShowHideCanvasprofilAvatar> showHideCanvasprofilAvatar;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  using Step = engine::Task<> (PhpOnStart::*)();

  engine::Task<> InstallMenuBar();
  /// What start-up repaired, or could not.
  void TellStartNotices() const;
  void PlaceMenuBar(const std::shared_ptr<engine::Template>& bar);
  void StartAfterLoadEmeraldsAndKey();
  void ActOnDeviceState(DeviceState state);
  /// Shows a panel in place of the dimming.
  void Conclude(const engine::Ref<engine::Node>& panel) const;
  /// Logs the failure and shows the network-error panel, whose button runs `retry`.
  void OfferRetry(const std::exception& failure, Step retry);

  void afterProverka(bool isOnOtherDevice);
  engine::Task<bool> LoadData();
  engine::Task<> LoadCovers();

  engine::Inject<IGameApiClient> _apiClient;
  engine::Inject<ProgressService> _progressService;
  engine::Inject<AuthUserService> _authUserService;
  engine::Inject<MigrationService> _migrationService;
  engine::Inject<IResourceLoader> _resourceLoader;
  engine::Inject<IAssetProvider> _assetProvider;
  engine::Inject<SaveLoadService> _saveLoadService;

  engine::Ref<GoogleSignInAccount> _signIn;
  int _numScene = 0;   ///< 1 where the check of a linked account also refreshes the balances.
  std::string _email;  ///< Sent with a takeover.
  std::string _scriptsPath;
  SignInMark _markAtStart = SignInMark::NotChosen;
};

}  // namespace game
