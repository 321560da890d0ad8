/*
 * Gathers the widgets of the story page in one component, which the page's script reaches into
 * directly, so that the logic there holds no widget fields for them. State stays in the widgets
 * themselves, which is why the operations here are const.
 */
#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The story page's buttons, and the two panels of its server check.
class NewBtnScriptForOpenHistoryScene : public engine::Component {
 public:
  // Sizes both arrays and bounds the loop of the restart panel, so a larger number also needs
  // another button, another label and an entry in each array.
  static constexpr int kRestartableBooks = 3;

  static void Describe(engine::Schema<NewBtnScriptForOpenHistoryScene>& schema);

  void ShowWardrobeAndRestart(bool shown) const;
  void SetRestartsInteractable(bool interactable) const;

  // By book number − 1.
  std::array<engine::Ref<engine::Button>, kRestartableBooks> BookButtons() const;
  std::array<engine::Ref<engine::Text>, kRestartableBooks> BookLabels() const;

  engine::Ref<engine::Button> BtnStartGame;
  engine::Ref<engine::Button> BtnShowPanelRestart;
  engine::Ref<engine::Button> BtnOpenWardrobe;
  engine::Ref<engine::Button> BtnBackToMainMenu;

  // Each restart button has a label of its own, whose text is composed anew, with the current
  // number, when the restart panel opens.
  engine::Ref<engine::Button> BtnRestartChapter;
  engine::Ref<engine::Button> BtnRestartBook1;
  engine::Ref<engine::Button> BtnRestartBook2;
  engine::Ref<engine::Button> BtnRestartBook3;
  engine::Ref<engine::Text> textObjectForChapter;
  engine::Ref<engine::Text> textObjectForBook1;
  engine::Ref<engine::Text> textObjectForBook2;
  engine::Ref<engine::Text> textObjectForBook3;

  engine::Ref<engine::Node> panelErrorNetwork;
  engine::Ref<engine::Node> panelTechnicalWork;  ///< Maintenance.
};

}  // namespace game
