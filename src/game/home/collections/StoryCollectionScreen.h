#pragma once

#include <map>

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace engine {
class Camera;
class Canvas;
class GraphicGroup;
class Image;
class ScrollView;
class Sprite;
}  // namespace engine

namespace game {

class ForOpisnayaHistory;
class IL10nService;
class ScriptForShopBarFortuneWell;

/// What the achievements and the cut-scene gallery share: they show one story at a time, picked in a chooser.
class StoryCollectionScreen : public engine::Component {
 public:
  static void Describe(engine::Schema<StoryCollectionScreen>& schema);

  engine::Routine OpenPanelChooseHistory();
  /// The chooser's close control.
  void ClosePanel() { ChooseHistory(numHistoryNow); }
  virtual void ChooseHistory(int numHistory) = 0;

  const std::string& TitleOf(int story) const;
  /// Has the screen and the menu bar drawn by the camera, so that sprites can lie over them; or undoes that.
  void DrawThroughCamera(bool isOn) const;
  void ShowDimming() const;
  /// Fades the dimming out and switches it off.
  void HideDimming() const;

 protected:
  using NodeRef = engine::Ref<engine::Node>;

  /// The pause between the steps of a change of story.
  static constexpr auto kStep = 0.3s;

  void PlaceBar();
  void ShowBottomBar() const;
  void TickShownStory() const;
  /// The chooser is locked while a choice is carried out.
  void SetChooserLocked(bool isLocked) const;
  /// Tells the player that the story could not be fetched, and offers to try again.
  void OfferRetry(std::function<void()> retry) const;

  int numHistoryNow = 1;
  NodeRef panelChooseHistory;
  engine::Controller showPanel;
  engine::Controller hidePanel;
  engine::Inject<IL10nService> _l10nService;

 private:
  engine::Ref<ScriptForShopBarFortuneWell> scriptForShopBarFortuneWell;
  engine::Ref<ForOpisnayaHistory> forOpisnayaHistory;
  engine::Ref<engine::ScrollView> _chooserList;
  std::map<int, engine::Ref<engine::Image>> objectsForGalka;  ///< Where each story's tick goes.
  std::shared_ptr<engine::Sprite> galka;                      ///< The tick.
  std::shared_ptr<engine::Sprite> pusto;                      ///< No tick.
  NodeRef CanvasLegkoeZatemnenie;                             ///< The light dimming.
  engine::Ref<engine::Canvas> _mainCanvas;
  engine::Ref<engine::Camera> cam;
};

}  // namespace game
