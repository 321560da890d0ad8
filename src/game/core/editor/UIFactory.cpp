#include "game/core/editor/UIFactory.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "game/core/editor/EditorScreens.h"

namespace game {
namespace {

constexpr const char* kLoadingScreen = "VisualEditor/UI/Screen/pfLoading";
constexpr const char* kMainScreen = "VisualEditor/UI/Screen/pfMainScreen";
constexpr const char* kTopPanel = "VisualEditor/UI/Screen/pfTopPanel";

/// Makes the template under the parent and yields its screen. A missing template or screen throws, and the editor
/// stops in the state that asked for it.
template <class Screen>
engine::Ref<Screen> Create(const char* path, const engine::Ref<engine::Node>& parent) {
  if (!parent) throw std::logic_error(fmt::format("there is no place to put {}: the UI root is not set", path));
  const auto original = engine::Library().BuiltIn<engine::Template>(path);
  if (!original) throw std::runtime_error(fmt::format("there is no built-in template {}", path));
  const engine::Ref<Screen> screen = engine::Instantiate(original, parent)->template Get<Screen>();
  if (!screen) throw std::runtime_error(fmt::format("{} has no {}", path, engine::TypeName<Screen>()));
  return screen;
}

}  // namespace

engine::Ref<LoadingEditorScreen> UIFactory::CreateLoadingScreen() {
  return Create<LoadingEditorScreen>(kLoadingScreen, _uiRoot);
}

engine::Ref<MainScreen> UIFactory::CreateMainScreen() { return Create<MainScreen>(kMainScreen, _uiRoot); }

engine::Ref<TopPanel> UIFactory::CreateTopPanel(engine::Ref<engine::Node> container) {
  return Create<TopPanel>(kTopPanel, container);
}

}  // namespace game
