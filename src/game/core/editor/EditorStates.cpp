/*
 * Walks the visual editor from its start to its main screen. Starting the container calls
 * EditorBootstrapInstaller::Initialize, which enters the first state, and the states then enter
 * one another through the shared state machine. HomeScreenState enters nothing further, so the
 * walk ends there.
 */
#include "game/core/editor/EditorStates.h"

#include "engine/Engine.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Phone.h"
#include "game/core/SceneLoader.h"
#include "game/core/assets/AssetProvider.h"
#include "game/core/assets/ResourceLoader.h"
#include "game/core/boot/GameStates.h"
#include "game/core/editor/EditorApiClient.h"
#include "game/core/editor/EditorScreens.h"
#include "game/core/editor/UIFactory.h"

namespace game {
namespace {

/// The states say so as the editor walks through them.
void NoteEntry(std::string_view state) { engine::LogInfo("The visual editor enters {}", state); }

}  // namespace

void VisualEditor::BootstrapState::Enter() {
  NoteEntry("BootstrapState");
  _stateMachine->Enter<LoadingStartLoadingState>();
}

engine::Task<> LoadingStartLoadingState::Initialize() {
  NoteEntry("LoadingStartLoadingState");
  // Texts are formatted without regard to locale throughout, and every HTTPS request verifies the server's
  // certificate chain, as the editor asks: neither needs setting here.
  engine::SetUnobservedFailureHook(LogUnobservedFailure);
  engine::PhoneService<engine::IShell>().KeepScreenAwake();
  // The next state is entered from the loader's callback and not after this call, so the loader
  // decides when the walk goes on.
  _sceneLoader->LoadScene(FirstSceneName, [this] { _stateMachine->Enter<LoadingScreenState>(); });
  co_return;
}

engine::Task<> LoadingScreenState::ShowAndGoOn() {
  NoteEntry("LoadingScreenState");
  // The screen is stored before the next state is entered, because leaving this state calls Exit,
  // which closes what is stored here.
  _loadingScreen = _uiFactory->CreateLoadingScreen();
  _stateMachine->Enter<VisualEditor::HomeScreenState>();
  co_return;
}

void LoadingScreenState::Exit() {
  // The reference is empty if the screen could not be made.
  if (_loadingScreen) _loadingScreen->Close();
}

void VisualEditor::HomeScreenState::Enter() {
  NoteEntry("HomeScreenState");
  _uiFactory->CreateMainScreen();
}

void EditorBootstrapInstaller::InstallBindings(engine::Container& container) {
  // Bound as startable, so that Initialize runs when the container starts and not here, where the
  // states are still unbound.
  container.BindInstance<EditorBootstrapInstaller, engine::IStartable>(std::make_shared<EditorBootstrapInstaller>());
  container.Bind<AssetProvider, IAssetProvider>();
  container.Bind<ResourceLoader, IResourceLoader>();
  container.Bind<SceneLoader, ISceneLoader>();
  container.Bind<GameStateMachine, IGameStateMachine>();
  container.Bind<StateFactory, IStateFactory>();
  // The qualifier matters: GameStates.h declares a BootstrapState and a HomeScreenState for the
  // game itself.
  container.Bind<VisualEditor::BootstrapState>();
  container.Bind<LoadingStartLoadingState>();
  container.Bind<LoadingScreenState>();
  container.Bind<VisualEditor::HomeScreenState>();
  EditorApiInstaller::InstallBindings(container);
  UIInstaller::InstallBindings(container);
}

void EditorBootstrapInstaller::Initialize() {
  // This object is made before the state machine is bound, so the machine is looked up here
  // instead of being held in a field.
  engine::Inject<IGameStateMachine>()->Enter<VisualEditor::BootstrapState>();
}

}  // namespace game
