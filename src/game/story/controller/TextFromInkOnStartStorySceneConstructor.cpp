/*
 * Chooses between the line a restored story already holds and the next one, and leaves the result
 * in `MyInk::NewText`. A story that cannot continue keeps its last line. Otherwise `PickLine`
 * advances, unless there is progress to resume with a line in it, which `PickRestoredLine` then
 * checks against the game's language. An Ink error while picking stops the start through the
 * controller.
 */
#include "game/story/controller/TextFromInkOnStartStorySceneConstructor.h"

#include "engine/base/Log.h"
#include "game/core/IL10nService.h"
#include "game/progress/Slot.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryRules.h"
#include "ink/Story.h"

namespace game {

void TextFromInkOnStartStorySceneConstructor::GetFirstTextFromInk() {
  // This check lets `PickLine` call `Continue` without asking again.
  if (!_myInk.story->CanContinue()) return StayAtLastLine();
  try {
    PickLine();
  } catch (const ink::Error& error) {
    _myInk.FailStartOnInk();
    engine::LogError("Oshibka 45: {}", error.what());
  }
}

void TextFromInkOnStartStorySceneConstructor::PickLine() {
  // Chapter 1 opened in a start mode other than `Continue` counts as a restart, so the story
  // advances even if the restored state holds a line.
  const bool restartsFirstChapter =
      _myInk.seria == 1 && static_cast<StartMode>(_myInk.nachaloContinius) != StartMode::Continue;
  if (_myInk.CurrentSlot().IsProgressEmpty()) {
    engine::LogInfo("story.Continue(): 1");
  } else if (restartsFirstChapter) {
    engine::LogInfo("story.Continue(): 2");
  } else if (_myInk.story->CurrentText().empty()) {
    engine::LogInfo("story.Continue(): 3");
  } else {
    engine::LogInfo("story.Continue(): 4");
    return PickRestoredLine();
  }
  _myInk.NewText = _myInk.story->Continue();
}

// A save holds its line in the language it was read in; one in the other language is passed over.
void TextFromInkOnStartStorySceneConstructor::PickRestoredLine() {
  _myInk.NewText = _myInk.story->CurrentText();
  // One Cyrillic letter makes the line Russian; a line with none counts as English.
  const bool lineIsRussian = HasCyrillicLetter(_myInk.NewText);
  const bool gameIsRussian = _l10nService->CurrentLang() == Lang::RU;
  engine::LogInfo("Language: {}", gameIsRussian ? "RU" : "EN");
  engine::LogInfo("Text {}, but language {}", lineIsRussian ? "Russian" : "Eng", gameIsRussian ? "Ru" : "Eng");
  if (lineIsRussian != gameIsRussian) _myInk.NewText = _myInk.story->Continue();
  // Read after the possible `Continue`, so the flag belongs to the line that was finally picked.
  _myInk.isChoiseOnStart = !_myInk.story->CurrentChoices().empty();
}

void TextFromInkOnStartStorySceneConstructor::StayAtLastLine() {
  // Stored before the `try`, so the line stays in place even if a variable or the mini-game
  // function throws below.
  _myInk.NewText = _myInk.story->CurrentText();
  try {
    engine::LogInfo("MiniGame: {}", Vars().Text(InkVar::kMiniGame));
    if (!_myInk.story->CurrentChoices().empty()) {
      Vars().Call(InkFunction::kMiniGame, {0, 0, 0});
      // Reached only when the call above did not throw, so a failed call does not set the flag.
      _myInk.isChoiseOnStart = true;
    }
    engine::LogInfo("НЕЛЬЗЯ ПРОДОЛЖИТЬ + Try: ");
  } catch (const std::exception& error) {
    engine::LogWarning("НЕЛЬЗЯ ПРОДОЛЖИТЬ + catch: {}", error.what());
  }
  engine::LogInfo("НЕЛЬЗЯ ПРОДОЛЖИТЬ: ");
}

}  // namespace game
