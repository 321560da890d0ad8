#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct MenuFileJsonTwo;

/// Undoes what storage did to the document's text, and parses it. Throws `JsonError` when it is past saving.
MenuFileJsonTwo ParseOldSave(std::string_view stored);

/// Escapes the inner quotations that were stored without escapes: those that open after a space.
std::string FindNotEkran(const std::string& oldProgress);

/// The Ink variables "book" and "seria"; each is absent when not found.
struct InkPosition {
  std::optional<int> book;
  std::optional<int> chapter;

  int BookOrFirst() const { return book.value_or(1); }
  int ChapterOrFirst() const { return chapter.value_or(1); }
};

/// Never fails: a state that is not sound JSON is searched as plain text.
InkPosition GetBookAndChapterFromInkProgress(const std::optional<std::string>& chapterProgress);

}  // namespace game
