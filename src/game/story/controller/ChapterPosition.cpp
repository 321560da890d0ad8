/*
 * Answers, from story, book and chapter alone, which conventions a chapter was written for. Each
 * answer switches on the story and compares the rest with the place where that story changed over;
 * stories without a case take the default. Nothing is stored or changed, so the questions can be
 * asked in any order.
 */
#include "game/story/controller/ChapterPosition.h"

namespace game {

// Later books leave at the first line, so the cases below concern first books only: 4-1-5 gives
// `FirstForm` and 4-1-7 gives `Current`.
NpcLists ChapterPosition::NpcListsInUse() const {
  if (story > 5 || book > 1) return NpcLists::Current;
  switch (story) {
    case 3:
      return chapter == 8 || chapter == 9 ? NpcLists::FirstForm : NpcLists::OfChapter;
    case 4:
      if (chapter <= 4) return NpcLists::OfChapter;
      return chapter <= 6 ? NpcLists::FirstForm : NpcLists::Current;
    case 5:
      return chapter <= 2 ? NpcLists::FirstForm : NpcLists::Current;
    default:
      return NpcLists::OfChapter;
  }
}

bool ChapterPosition::GamePlacesLeftNpc() const {
  switch (story) {
    case 1:
    case 5:
      return book < 2 || (book == 2 && chapter <= 7);
    case 2:
      return book < 3 || chapter <= 2;
    case 3:
      return book < 2 || chapter <= 5;
    case 4:
      return book < 2 || (book == 2 && chapter <= 6);
    case 6:
      return book < 1 || (book == 1 && chapter <= 5);
    case 7:
      return book < 1 || chapter < 1 || (chapter == 1 && book != 2 && book != 3);
    default:
      return story <= 0 || book <= 0;
  }
}

bool ChapterPosition::HasCutSceneColor() const {
  // Strictly after: for (2, 7), chapter 2-7 fails, while 2-8 and 3-1 pass.
  const auto isAfter = [this](int lastBook, int lastChapter) {
    return book > lastBook || (book == lastBook && chapter > lastChapter);
  };
  switch (story) {
    case 1:
    case 5:
      return book > 2;
    case 2:
      return isAfter(3, 5);
    case 4:
      return isAfter(2, 7);
    case 6:
      return isAfter(1, 7);
    case 7:
      return isAfter(1, 5);
    default:
      return story >= 8;
  }
}

}  // namespace game
