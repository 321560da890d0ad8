#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/Lang.h"

namespace game {

/// Indexed by `LangIndex`.
template <class T>
using PerLanguage = std::array<T, 2>;

/// One chapter's texts.
struct OpisanieIstroriiOpisnaiya {
  static void Describe(engine::Schema<OpisanieIstroriiOpisnaiya>& schema);

  PerLanguage<std::string> opisanieGlavi;  ///< The description.
};

/// One book's texts.
struct BookHistoryOpisnaiya {
  static void Describe(engine::Schema<BookHistoryOpisnaiya>& schema);

  std::vector<OpisanieIstroriiOpisnaiya> OpisanieIstrorii;  ///< By chapter.
};

/// One story's texts.
struct LevelHistoryOpisnaiya {
  static void Describe(engine::Schema<LevelHistoryOpisnaiya>& schema);

  PerLanguage<std::string> NameHistory;
  PerLanguage<std::string> zhanr;  ///< The genre.
  bool isSpec = false;             ///< A special story.
  std::vector<BookHistoryOpisnaiya> BookHistory;
};

struct AvailableBook {
  static void Describe(engine::Schema<AvailableBook>& schema);

  PerLanguage<int> languageAvailableChapter{};  ///< How many of its chapters are out.
};

struct AvailableChapter {
  static void Describe(engine::Schema<AvailableChapter>& schema);

  int NotAvailableBook = 0;  ///< The last book that is out.
  std::vector<AvailableBook> availableBook;
};

/// "For the descriptions": the story catalogue. A node gets its copy with `use: home/catalogue`, which is made from
/// the stories' own descriptions. Lists are indexed by story, book or chapter number; their entry 0 stays empty.
class ForOpisnayaHistory : public engine::Component {
 public:
  static void Describe(engine::Schema<ForOpisnayaHistory>& schema);

  int StoryCount() const { return static_cast<int>(LevelHistory.size()) - 1; }
  bool IsSpecial(int story) const { return LevelHistory.at(story).isSpec; }
  const std::string& Title(int story, Lang lang) const { return LevelHistory.at(story).NameHistory[LangIndex(lang)]; }
  const std::string& Genre(int story, Lang lang) const { return LevelHistory.at(story).zhanr[LangIndex(lang)]; }
  /// A reader who has gone past the last chapter gets the description of that one.
  const std::string& Description(int story, int book, int chapter, Lang lang) const;
  /// "Book 2. Chapter 5".
  std::string BookAndChapter(int book, int chapter, Lang lang) const;
  /// What a card says of the reader's place: book and chapter, or that the story is a special one.
  std::string CardCaption(int story, int book, int chapter, Lang lang) const;

  PerLanguage<std::string> bookLanguage;
  PerLanguage<std::string> chapterLanguage;
  PerLanguage<std::string> scpecialHistory;  ///< The caption of a special story.
  std::vector<LevelHistoryOpisnaiya> LevelHistory;
  std::vector<AvailableChapter> availableChapters;
};

/// Makes this the story that the story page shows. The cover comes from `NameSpaceMain::CoverHistoryNames`.
void RecordChosenStory(const ForOpisnayaHistory& catalogue, int story, int book, int chapter, Lang lang);

}  // namespace game
