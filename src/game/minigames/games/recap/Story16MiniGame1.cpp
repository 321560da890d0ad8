/*
 * Fills a page of text once, when the game starts, and then waits for Exit. The story's variable
 * chooses between the whole recap and a list of nodes, and RecapRules builds the text by asking
 * the story for visit counts through a callback.
 */
#include "game/minigames/games/recap/Story16MiniGame1.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/extras/PanelInk.h"
#include "game/minigames/games/recap/RecapRules.h"
#include "game/story/controller/MyInk.h"
#include "ink/Story.h"

namespace game {

REGISTER_COMPONENT(Story16MiniGame1);

void Story16MiniGame1::Describe(engine::Schema<Story16MiniGame1>& schema) {
  using Self = Story16MiniGame1;
  schema.Field("ParentThisMiniGame", &Self::ParentThisMiniGame).Required();
  schema.Field("variableFromInk", &Self::_variableFromInk).Required();
  schema.Field("text", &Self::_text).Required();
  schema.Field("data", &Self::_data).Required();
  schema.Handler("Exit", &Self::Exit);
}

void Story16MiniGame1::OnStart() {
  Register(ParentThisMiniGame);
  // Emptied first, so that the authored text does not stay on the page if building the recap
  // throws.
  _text->SetText("");
  const int language = static_cast<int>(LangIndex(_l10nService->CurrentLang()));
  const PanelInk ink(*_myInk->story);
  const std::string fromInk = ink.Text(_variableFromInk);
  const VisitCounter visits = [ink](const std::string& path) { return ink.VisitCount(path); };
  // "All" walks every node from 1 on; another value, such as "Node_5=Node_2", is read as a list.
  _text->SetText(fromInk == GET_ALL_NOTE ? RecapAll(_data, language, visits)
                                         : RecapListed(_data, language, fromInk, visits));
}

// The diary has nothing to win: its "GameResult" is always 0.
void Story16MiniGame1::Exit() {
  if (TakesInput()) EndOnce(0, WAIT_TO_CLOSE_GAME);
}

}  // namespace game
