#pragma once

#include "game/home/collections/StoryCollectionScreen.h"

namespace engine {
class Text;
}

namespace game {

class IResourceLoader;

/// The gallery of cut-scenes ("kats") that the player has seen.
class MainScriptInKatsScene : public StoryCollectionScreen {
 public:
  static void Describe(engine::Schema<MainScriptInKatsScene>& schema);

  void ChooseHistory(int numHistory) override { Select(numHistory); }
  /// Loads the cut-scene at that address and plays it full screen.
  engine::Routine PlayKatScene(std::string address);
  engine::Routine CloseKatScene();

  engine::Ref<engine::Text> textChooseHistory;  ///< The heading, which also opens the chooser.

 protected:
  void OnCreate() override;

 private:
  engine::Routine Select(int numHistory);
  engine::Routine LoadPanel();

  engine::Inject<IResourceLoader> _resourceLoader;
  engine::Ref<engine::ScrollView> panelForScrollKat;  ///< Holds the story's thumbnails.
  NodeRef parentForInstantiateKat;                    ///< Holds the cut-scene that plays.
  NodeRef canvasForCloseKatScene;
  NodeRef CanvasShowHideKat;  ///< Covers the opening and the closing.
};

}  // namespace game
