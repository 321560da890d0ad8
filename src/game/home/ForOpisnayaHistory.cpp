/*
 * Answers questions about stories from the catalogue's nested lists, story by book by chapter, and
 * copies one choice into the state that outlives a scene. The Describe methods name the fields of
 * each level for the schema. Lookups go through at(), so a story number outside the list throws
 * instead of reading past the end. RecordChosenStory gathers texts from the catalogue and the
 * cover address from NameSpaceMain, whose cover list must already be filled.
 */
#include "game/home/ForOpisnayaHistory.h"

#include "engine/Engine.h"
#include "game/home/NameSpaceMain.h"

namespace game {

REGISTER_COMPONENT(ForOpisnayaHistory);

void OpisanieIstroriiOpisnaiya::Describe(engine::Schema<OpisanieIstroriiOpisnaiya>& schema) {
  schema.Field("opisanieGlavi", &OpisanieIstroriiOpisnaiya::opisanieGlavi);
}

void BookHistoryOpisnaiya::Describe(engine::Schema<BookHistoryOpisnaiya>& schema) {
  schema.Field("OpisanieIstrorii", &BookHistoryOpisnaiya::OpisanieIstrorii);
}

void LevelHistoryOpisnaiya::Describe(engine::Schema<LevelHistoryOpisnaiya>& schema) {
  schema.Field("NameHistory", &LevelHistoryOpisnaiya::NameHistory);
  schema.Field("zhanr", &LevelHistoryOpisnaiya::zhanr);
  schema.Field("isSpec", &LevelHistoryOpisnaiya::isSpec);
  schema.Field("BookHistory", &LevelHistoryOpisnaiya::BookHistory);
}

void AvailableBook::Describe(engine::Schema<AvailableBook>& schema) {
  schema.Field("languageAvailableChapter", &AvailableBook::languageAvailableChapter);
}

void AvailableChapter::Describe(engine::Schema<AvailableChapter>& schema) {
  schema.Field("NotAvailableBook", &AvailableChapter::NotAvailableBook);
  schema.Field("availableBook", &AvailableChapter::availableBook);
}

void ForOpisnayaHistory::Describe(engine::Schema<ForOpisnayaHistory>& schema) {
  schema.Field("bookLanguage", &ForOpisnayaHistory::bookLanguage);
  schema.Field("chapterLanguage", &ForOpisnayaHistory::chapterLanguage);
  schema.Field("scpecialHistory", &ForOpisnayaHistory::scpecialHistory);
  schema.Field("LevelHistory", &ForOpisnayaHistory::LevelHistory).Required();
  schema.Field("availableChapters", &ForOpisnayaHistory::availableChapters);
}

// Numbers are clamped at both ends. With books 1 and 2 the list has three entries, so book 3 is
// past the end and gives the last chapter of book 2, whatever chapter was asked for. Book 0 or
// chapter 0 reads entry 1. The story needs at least one book with one chapter, or at() throws. The
// returned reference points into the catalogue.
const std::string& ForOpisnayaHistory::Description(int story, int book, int chapter, Lang lang) const {
  const auto& books = LevelHistory.at(story).BookHistory;
  const bool isPastLastBook = book >= std::ssize(books);
  const auto& chapters = books.at(isPastLastBook ? books.size() - 1 : std::max(book, 1)).OpisanieIstrorii;
  const bool isPastEnd = isPastLastBook || chapter >= std::ssize(chapters);
  return chapters.at(isPastEnd ? chapters.size() - 1 : std::max(chapter, 1)).opisanieGlavi[LangIndex(lang)];
}

// The numbers are printed as given, without the clamping that Description applies.
std::string ForOpisnayaHistory::BookAndChapter(int book, int chapter, Lang lang) const {
  return fmt::format("{} {}. {} {}", bookLanguage[LangIndex(lang)], book, chapterLanguage[LangIndex(lang)], chapter);
}

std::string ForOpisnayaHistory::CardCaption(int story, int book, int chapter, Lang lang) const {
  return IsSpecial(story) ? scpecialHistory[LangIndex(lang)] : BookAndChapter(book, chapter, lang);
}

// The arguments are evaluated before SetChooseHistory runs, so a lookup that throws leaves the
// earlier choice untouched. Book, chapter and the special flag are set separately because that
// call does not touch them.
void RecordChosenStory(const ForOpisnayaHistory& catalogue, int story, int book, int chapter, Lang lang) {
  auto& shared = engine::Get<NameSpaceMain>();
  shared.SetChooseHistory(story, shared.CoverHistoryNames.at(story).OfBook(book), catalogue.Genre(story, lang),
                          catalogue.Description(story, book, chapter, lang),
                          catalogue.BookAndChapter(book, chapter, lang), catalogue.Title(story, lang));
  shared.numBookNow = book;
  shared.numChapterNow = chapter;
  shared.isSpecialStory = catalogue.IsSpecial(story);
}

}  // namespace game
