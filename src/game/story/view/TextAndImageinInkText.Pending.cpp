/*
 * Starts a dialogue plate by making its node the controller's current text and copying the
 * speaker's name. It then runs the text search, allows taps and, if the story offers choices,
 * brings these on.
 */
#include "game/story/view/TextAndImageinInkText.h"
#include "engine/Engine.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/BtnChoiseConstructor.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "ink/Story.h"

namespace game {

REGISTER_COMPONENT(TextAndImageinInkText);

void TextAndImageinInkText::WireTo(MyInk&) {}

void TextAndImageinInkText::OnStart() {
  const auto myInk = MyInk::Find();
  myInk->FindTextNew = GetNode();
  myInk->Inknm = myInk->names;
  myInk->ZapuskTextFind();
  myInk->EnableMouseTap->TurnOnTap();
  if (!myInk->story->CurrentChoices().empty()) myInk->BtnChoiseConstructor->Run();
}

}  // namespace game
