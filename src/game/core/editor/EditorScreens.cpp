/*
 * Sets up the editor's scene and runs its screens. EditorContext fills the scene's container and
 * starts it, UIInitializer then gives the UI root to the screen factory, and MainScreen asks that
 * factory for its top panel.
 */
#include "game/core/editor/EditorScreens.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/editor/EditorStates.h"
#include "game/core/editor/UIFactory.h"

namespace game {
namespace {

/// The editor speaks Russian, whatever the language.
constexpr const char* kLoadingText = "Загрузка редактора...";

}  // namespace

REGISTER_COMPONENT(LoadingEditorScreen);
REGISTER_COMPONENT(MainScreen);
REGISTER_COMPONENT(TopPanel);
REGISTER_COMPONENT(UIInitializer);
REGISTER_COMPONENT(EditorContext);
namespace VisualEditor {
// Inside the namespace the bare name means the twin, so this registers a different class from the
// line above.
REGISTER_COMPONENT(UIInitializer);
}  // namespace VisualEditor

void LoadingEditorScreen::Describe(engine::Schema<LoadingEditorScreen>& schema) {
  schema.Field("_loadingText", &LoadingEditorScreen::_loadingText);
}

void LoadingEditorScreen::OnCreate() {
  // The field is not required, so a screen without the text is accepted.
  if (_loadingText) _loadingText->SetText(kLoadingText);
}

void LoadingEditorScreen::Close() { GetNode().Destroy(); }

void MainScreen::Describe(engine::Schema<MainScreen>& schema) {
  schema.Field("_topPanelContainer", &MainScreen::_topPanelContainer).Required();
}

void MainScreen::OnEnable() {
  // The first enable finds false, sets true and makes the panel; later ones find true and return,
  // so hiding and showing the screen adds no second panel.
  if (std::exchange(_hasTopPanel, true)) return;
  _uiFactory->CreateTopPanel(_topPanelContainer);
}

void TopPanel::Describe(engine::Schema<TopPanel>& schema) {
  schema.Field("_convertInkButton", &TopPanel::_convertInkButton).Required();
}

void TopPanel::OnCreate() {
  _convertInkButton->onClick.Add(*this, [this] { ConvertInk(); });
}

void TopPanel::OnDestroy() {
  if (_convertInkButton) _convertInkButton->onClick.Clear();
}

void UIInitializer::Describe(engine::Schema<UIInitializer>& schema) {
  schema.Field("UIRoot", &UIInitializer::UIRoot).Required();
}

// Must happen before the first screen is made, as the factory throws when it has no root.
void UIInitializer::Initialize() { _iveWindowFactory->SetUIRoot(UIRoot); }

void EditorContext::Describe(engine::Schema<EditorContext>& schema) {
  schema.Field("Initializers", &EditorContext::Initializers);
}

void EditorContext::OnStart() {
  engine::Container& container = GetNode().GetScene()->Services();
  for (const auto& service : Initializers) service->Bind(container);
  EditorBootstrapInstaller::InstallBindings(container);
  // Starting comes last, because it sets off the first editor state, which relies on the bindings
  // above.
  container.Start();
}

}  // namespace game
