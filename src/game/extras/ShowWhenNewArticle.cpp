/*
 * Switches a marker node on or off from one story variable each time the component is enabled.
 */
#include "game/extras/ShowWhenNewArticle.h"

#include "engine/Engine.h"
#include "game/extras/PanelInk.h"
#include "game/story/controller/MyInk.h"

namespace game {

REGISTER_COMPONENT(ShowWhenNewArticle);

void ShowWhenNewArticle::Describe(engine::Schema<ShowWhenNewArticle>& schema) {
  schema.Field("NameVariableInInk", &ShowWhenNewArticle::NameVariableInInk).Required();
  schema.Field("ObjectForShow", &ShowWhenNewArticle::ObjectForShow).Required();
  schema.Field("MyInk", &ShowWhenNewArticle::MyInk);
}

void ShowWhenNewArticle::OnEnable() {
  // A reference already set wins; one found here is kept for later.
  if (!MyInk) MyInk = game::MyInk::Find();
  if (!MyInk || !MyInk->story) return;
  const PanelInk ink(*MyInk->story);
  if (!ink.Exists(NameVariableInInk)) return;
  // Compared as text, so "01" and "2" hide the mark.
  ObjectForShow->SetActive(ink.Text(NameVariableInInk) == "1");
}

}  // namespace game
