#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "game/core/GameStateMachine.h"
#include "game/core/boot/SceneInitializationInstaller.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class IAssetProvider;
class IGameStateMachine;
class IJigsawGameplay;
class IL10nService;
class JigsawFactory;
class JigsawService;
class WaitingDialog;

/// Makes the jigsaw's service and view factory, which live for the whole run.
struct JigsawInstaller {
  static void InstallBindings(engine::Container& container);
};

/// Loads the catalogue, the jigsaw's texts and the scene under the waiting overlay. A failure is logged and leaves
/// the player where they were, free to tap again.
class LoadingJigsawState : public IState, public std::enable_shared_from_this<LoadingJigsawState> {
 public:
  static constexpr const char* JIGSAW_SCENE_NAME = "scJigsaw";
  static constexpr const char* LOCALIZATION_TABLE_NAME = "JigsawLocalization";

  void Enter() override { Load(); }
  void EnterJigsawState();

 private:
  engine::Task<> Load();

  engine::Inject<IGameStateMachine> _stateMachine;
  engine::Inject<JigsawService> _jigsawService;
  engine::Inject<WaitingDialog> _waitingDialog;
  engine::Inject<IAssetProvider> _assetProvider;
  engine::Inject<IL10nService> _l10nService;
};

/// The jigsaw scene is shown.
class JigsawState : public IState {
 public:
  void Enter() override;
  void Exit() override;

 private:
  engine::Inject<WaitingDialog> _waitingDialog;
  engine::Inject<JigsawService> _jigsawService;
};

/// Hands the jigsaw scene's containers and board to the service and the factory, each time the scene starts.
class JigsawInitializer : public SceneService, public engine::IStartable {
 public:
  static void Describe(engine::Schema<JigsawInitializer>& schema);

  void Bind(engine::Container& container) override;
  void Initialize() override;

 private:
  engine::Inject<JigsawFactory> _jigsawFactory;
  engine::Inject<JigsawService> _jigsawService;
  engine::Ref<engine::Node> _paymentWindowContainer;
  engine::Ref<engine::Node> _artContainer;
  engine::Ref<IJigsawGameplay> _gameplayController;
};

/// What the three home entries share: texts written once at start, and a play button into the jigsaw.
class JigsawEntry : public engine::Component {
 public:
  void OpenJigsawGame();

 protected:
  struct Label {
    engine::Ref<engine::Text> JigsawEntry::* text;
    const char* key;
  };

  void OnStart() override;
  void OnDestroy() override;
  virtual void UpdateText();
  virtual void AfterOpening() {}
  virtual std::vector<Label> Labels() const = 0;

  engine::Inject<IL10nService> _l10nService;
  engine::Inject<IGameStateMachine> _stateMachine;
  engine::Ref<engine::Button> _playButton;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _description;
  engine::Ref<engine::Text> _secondDescription;
  engine::Ref<engine::Text> _playText;

 private:
  void AddListeners();
};

/// The jigsaw's card on the games screen.
class JigsawPanel : public JigsawEntry {
 public:
  static void Describe(engine::Schema<JigsawPanel>& schema);

 protected:
  std::vector<Label> Labels() const override;
};

/// A news card on the home screen, gone for good once it is tapped.
class JigsawNews : public JigsawEntry {
 public:
  static constexpr const char* kSeenKey = "JigsawNewsSeen";

  static void Describe(engine::Schema<JigsawNews>& schema);

 protected:
  void OnCreate() override;
  std::vector<Label> Labels() const override;
  void AfterOpening() override;
};

/// The jigsaw's button in the home screen's top bar.
class JigsawRightButton : public JigsawEntry {
 public:
  static void Describe(engine::Schema<JigsawRightButton>& schema);

 protected:
  std::vector<Label> Labels() const override;
};

}  // namespace game
