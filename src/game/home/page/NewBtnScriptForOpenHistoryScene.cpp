/*
 * Ties the story page's buttons, labels and panels to the scene and offers a few operations on
 * groups of them, so that the page's logic need not name each widget. The array accessors are the
 * bridge between the separately named fields and code that counts through the books.
 */
#include "game/home/page/NewBtnScriptForOpenHistoryScene.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(NewBtnScriptForOpenHistoryScene);

void NewBtnScriptForOpenHistoryScene::Describe(engine::Schema<NewBtnScriptForOpenHistoryScene>& schema) {
  using Self = NewBtnScriptForOpenHistoryScene;
  schema.Field("BtnStartGame", &Self::BtnStartGame).Required();
  schema.Field("BtnShowPanelRestart", &Self::BtnShowPanelRestart).Required();
  schema.Field("BtnOpenWardrobe", &Self::BtnOpenWardrobe).Required();
  schema.Field("BtnBackToMainMenu", &Self::BtnBackToMainMenu).Required();
  schema.Field("BtnRestartChapter", &Self::BtnRestartChapter).Required();
  schema.Field("BtnRestartBook1", &Self::BtnRestartBook1).Required();
  schema.Field("BtnRestartBook2", &Self::BtnRestartBook2).Required();
  schema.Field("BtnRestartBook3", &Self::BtnRestartBook3).Required();
  schema.Field("textObjectForChapter", &Self::textObjectForChapter).Required();
  schema.Field("textObjectForBook1", &Self::textObjectForBook1).Required();
  schema.Field("textObjectForBook2", &Self::textObjectForBook2).Required();
  schema.Field("textObjectForBook3", &Self::textObjectForBook3).Required();
  schema.Field("panelErrorNetwork", &Self::panelErrorNetwork).Required();
  schema.Field("panelTechnicalWork", &Self::panelTechnicalWork).Required();
}

// Hides or shows the whole nodes, unlike the switch for the restarts, which leaves the buttons
// visible and only stops them from reacting.
void NewBtnScriptForOpenHistoryScene::ShowWardrobeAndRestart(bool shown) const {
  BtnOpenWardrobe->GetNode().SetActive(shown);
  BtnShowPanelRestart->GetNode().SetActive(shown);
}

// All four restarts sleep and wake together. The page puts them to sleep at the first press, so
// that a second one can't begin another restart while the server check is running.
void NewBtnScriptForOpenHistoryScene::SetRestartsInteractable(bool interactable) const {
  BtnRestartChapter->SetInteractable(interactable);
  for (const auto& button : BookButtons()) button->SetInteractable(interactable);
}

// The order of this list is what makes index 0 stand for book 1. The array is built at each call,
// but its references lead to the same buttons, so changes made through it reach the scene.
auto NewBtnScriptForOpenHistoryScene::BookButtons() const
    -> std::array<engine::Ref<engine::Button>, kRestartableBooks> {
  return {BtnRestartBook1, BtnRestartBook2, BtnRestartBook3};
}

// Must keep the order of the buttons, because the restart panel uses one index for both: for book
// 2 it takes element 1 of each.
auto NewBtnScriptForOpenHistoryScene::BookLabels() const -> std::array<engine::Ref<engine::Text>, kRestartableBooks> {
  return {textObjectForBook1, textObjectForBook2, textObjectForBook3};
}

}  // namespace game
