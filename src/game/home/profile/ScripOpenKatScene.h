#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class AllObjectInMainMenu;
class IL10nService;

/// "Script that opens a cut-scene": shows one cut-scene large with its description in place of the profile panel,
/// and puts the profile back, each time under the shop's dimming.
class ScripOpenKatScene : public engine::Component {
 public:
  static void Describe(engine::Schema<ScripOpenKatScene>& schema);

  /// Only notes which cut-scene was chosen.
  void otkritKatScenu(int num) { numForGetTextAndSprite = num; }
  /// Loads the chosen cut-scene and opens it.
  engine::Task<> OpenChosen();
  /// "Close the cut-scene"; the number is not used.
  void ZakritKatScenu(int num);
  /// Puts the large cut-scene on the layer that the profile's own camera draws.
  void NewLayerCanvasBGinObject();

  bool IsInTransition() const { return _isInTransition; }

 private:
  engine::Routine Open(std::shared_ptr<engine::Template> cutScene);
  engine::Routine Close();
  engine::Routine HideDimmingLater();
  void ShowCutScene(const std::shared_ptr<engine::Template>& cutScene);

  int numForGetTextAndSprite = 0;
  std::vector<std::string> katScenes;  ///< The cut-scene template of each number.
  engine::Ref<engine::Text> textKatScene;
  std::vector<std::string> textOpisanieKAtSceni;     ///< Descriptions by number, in Russian.
  std::vector<std::string> textOpisanieKAtSceniEng;  ///< And in English.
  engine::Ref<engine::Node> panelKAtSceni;
  engine::Ref<engine::Node> PanelProfil;
  engine::Ref<engine::Animator> BtnZakritKatScenu;
  engine::Ref<engine::Node> Parent2ForBigKat;  ///< Holds the large cut-scene.
  engine::Ref<AllObjectInMainMenu> AllObjectInMainMenu;

  engine::Inject<IL10nService> _l10nService;
  engine::AssetHandle<engine::Template> _load;
  bool _isInTransition = false;
};

}  // namespace game
