#pragma once

#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "game/core/boot/SceneInitializationInstaller.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class IUIFactory;

/// What the editor shows while it starts.
class LoadingEditorScreen : public engine::Component {
 public:
  static void Describe(engine::Schema<LoadingEditorScreen>& schema);

  void Close();

  engine::Ref<engine::Text> _loadingText;

 protected:
  void OnCreate() override;
};

/// The editor's screen, under its top panel.
class MainScreen : public engine::Component {
 public:
  static void Describe(engine::Schema<MainScreen>& schema);

  engine::Ref<engine::Node> _topPanelContainer;

 protected:
  void OnEnable() override;

 private:
  engine::Inject<IUIFactory> _uiFactory;
  bool _hasTopPanel = false;
};

/// The bar along the top of the editor. Converting Ink is not settled yet, so its button does nothing.
class TopPanel : public engine::Component {
 public:
  static void Describe(engine::Schema<TopPanel>& schema);

  engine::Ref<engine::Button> _convertInkButton;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ConvertInk() {}
};

/// Tells the editor's screen factory where screens go. The editor scene carries this or its twin in the namespace
/// `VisualEditor`, listed in its `EditorContext`.
class UIInitializer : public SceneService, public engine::IStartable {
 public:
  static void Describe(engine::Schema<UIInitializer>& schema);

  void Bind(engine::Container& container) override { BindAs<UIInitializer, engine::IStartable>(container); }
  void Initialize() override;

  engine::Ref<engine::Node> UIRoot;

 private:
  engine::Inject<IUIFactory> _iveWindowFactory;
};

namespace VisualEditor {

class UIInitializer : public game::UIInitializer {
 public:
  void Bind(engine::Container& container) override { BindAs<UIInitializer, engine::IStartable>(container); }
};

}  // namespace VisualEditor

/// The editor scene's own context: binds the listed components, then the editor's services, in the scene's
/// container, and starts them. It waits for the first frame, so that the project's services are bound when the
/// editor is the first scene.
class EditorContext : public engine::Component {
 public:
  static void Describe(engine::Schema<EditorContext>& schema);

  std::vector<engine::Ref<SceneService>> Initializers;

 protected:
  void OnStart() override;
};

}  // namespace game
