#pragma once

#include "engine/base/Ref.h"
#include "engine/di/Container.h"

namespace engine {
class Node;
}

namespace game {

class LoadingEditorScreen;
class MainScreen;
class TopPanel;

/// Makes the editor's screens from their built-in templates.
class IUIFactory {
 public:
  virtual ~IUIFactory() = default;

  /// Where screens are made. It must be set before the first screen is.
  virtual void SetUIRoot(engine::Ref<engine::Node> root) = 0;
  virtual engine::Ref<LoadingEditorScreen> CreateLoadingScreen() = 0;
  virtual engine::Ref<MainScreen> CreateMainScreen() = 0;
  virtual engine::Ref<TopPanel> CreateTopPanel(engine::Ref<engine::Node> container) = 0;
};

class UIFactory : public IUIFactory {
 public:
  void SetUIRoot(engine::Ref<engine::Node> root) override { _uiRoot = std::move(root); }
  engine::Ref<LoadingEditorScreen> CreateLoadingScreen() override;
  engine::Ref<MainScreen> CreateMainScreen() override;
  engine::Ref<TopPanel> CreateTopPanel(engine::Ref<engine::Node> container) override;

 private:
  engine::Ref<engine::Node> _uiRoot;
};

struct UIInstaller {
  static void InstallBindings(engine::Container& container) { container.Bind<UIFactory, IUIFactory>(); }
};

}  // namespace game
