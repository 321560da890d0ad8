#pragma once

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "game/core/GameStateMachine.h"

// The states of the visual editor, in the order in which it walks through them. It stays in the last.

namespace game {

class ISceneLoader;
class IUIFactory;
class LoadingEditorScreen;

/// Brings the editor's process-wide rules up and hands over to its loading screen.
class LoadingStartLoadingState : public IState {
 public:
  static constexpr const char* FirstSceneName = "VisualEditor";

  void Enter() override { Initialize(); }

 private:
  engine::Task<> Initialize();

  engine::Inject<IGameStateMachine> _stateMachine;
  engine::Inject<ISceneLoader> _sceneLoader;
};

/// Shows the loading screen for as long as the state lasts.
class LoadingScreenState : public IState {
 public:
  void Enter() override { ShowAndGoOn(); }
  void Exit() override;

 private:
  engine::Task<> ShowAndGoOn();

  engine::Inject<IGameStateMachine> _stateMachine;
  engine::Inject<IUIFactory> _uiFactory;
  engine::Ref<LoadingEditorScreen> _loadingScreen;
};

namespace VisualEditor {

class BootstrapState : public IState {
 public:
  void Enter() override;

 private:
  engine::Inject<IGameStateMachine> _stateMachine;
};

/// Where the editor rests: the main screen.
class HomeScreenState : public IState {
 public:
  void Enter() override;

 private:
  engine::Inject<IUIFactory> _uiFactory;
};

}  // namespace VisualEditor

/// Binds the editor's own services in the editor scene's container, which falls back on the project's, and enters
/// its first state once they are all bound.
class EditorBootstrapInstaller : public engine::IStartable {
 public:
  static void InstallBindings(engine::Container& container);
  void Initialize() override;
};

}  // namespace game
