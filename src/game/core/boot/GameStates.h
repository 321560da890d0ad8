#pragma once

#include "engine/async/Task.h"
#include "game/core/GameStateMachine.h"

// The states of the game, in the order in which a start walks through them.

namespace game {

class AdminService;
class ConfigService;
class IAdService;
class IBackendSdkService;
class ICheckerAppVersion;
class IGoogleSignInService;
class IL10nService;
class ISceneLoader;
class ProgressService;
class WaitingDialog;
struct Settings;

/// Where the start-up states send the failures of tasks that nobody awaited.
void LogUnobservedFailure(const std::exception_ptr& failure, const std::string& where);

/// A state whose entry only leads on to the next.
template <class TNext>
class PassingState : public IState {
 public:
  void Enter() override { _stateMachine->Enter<TNext>(); }

 private:
  engine::Inject<IGameStateMachine> _stateMachine;
};

/// Brings the services up and, unless the version gate stops it, opens the loading scene.
class LoadingStartScreenState : public IState {
 public:
  void Enter() override { Initialize(); }

 private:
  engine::Task<> Initialize();

  engine::Inject<IGameStateMachine> _stateMachine;
  engine::Inject<ISceneLoader> _sceneLoader;
  engine::Inject<IAdService> _adService;
  engine::Inject<IBackendSdkService> _backendSdk;
  engine::Inject<IGoogleSignInService> _googleSignIn;
  engine::Inject<IL10nService> _l10nService;
  engine::Inject<ICheckerAppVersion> _versionGate;
  engine::Inject<ConfigService> _configService;
  engine::Inject<ProgressService> _progressService;
  engine::Inject<AdminService> _adminService;
  engine::Inject<Settings> _settings;
};

class BootstrapState : public PassingState<LoadingStartScreenState> {};

/// The machine rests here: from now on the loading scene's `FirstSceneScript` has control.
class LoadingHomeScreenState : public IState {
 public:
  void Enter() override {}
};

class StartScreenState : public PassingState<LoadingHomeScreenState> {};

/// For coming back to the home screen from a state that left the waiting overlay up.
class HomeScreenState : public IState {
 public:
  void Enter() override;

 private:
  engine::Inject<WaitingDialog> _waitingDialog;
};

}  // namespace game
