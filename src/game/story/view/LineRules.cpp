/*
 * Pure text rules for a story line: who speaks or thinks it, how the name and the quotation marks
 * look, and how typing and pop-ups are paced. The functions share no state. Where a character may
 * take several bytes they work on code points, so that a Cyrillic letter is not cut in two.
 */
#include "game/story/view/LineRules.h"

#include "engine/base/Strings.h"
#include "game/story/controller/StoryRules.h"

namespace game {
namespace {

constexpr int kPopUpLinesInUsualTime = 2;
constexpr float kSecondsPerExtraLine = 0.5f;
constexpr float kTallPopUpHeight = 440;

/// The first episodes told a character's looks apart by a last "=", "+" or "*".
bool MarksLooksWithSigns(ChapterPosition position) {
  if (position.book != 1) return false;
  if (position.story == 4) return position.chapter <= 6;
  if (position.story == 5) return position.chapter <= 2;
  return position.story <= 3;
}

}  // namespace

bool IsThought(std::string_view speaker) { return speaker.starts_with('%'); }

std::string ShownName(std::string_view speaker, ChapterPosition position) {
  std::string name = WithoutLookNumber(speaker);
  // A name left as "Anna+" shows as "Anna" in book 1, story 4, chapter 6, and keeps its sign from
  // chapter 7 on.
  if (!MarksLooksWithSigns(position) || name.find_first_of("=+*") == std::string::npos) return name;
  std::u32string characters = engine::ToCodePoints(name);
  characters.pop_back();
  return engine::FromCodePoints(characters);
}

bool IsMarkedItalic(std::string_view line, std::string_view mark) {
  // An empty mark has to be refused here: it would be found at the end of any text and make every
  // line italic.
  if (mark.empty() || !line.starts_with(mark)) return false;
  const std::u32string rest = engine::ToCodePoints(line.substr(mark.size()));
  const std::size_t closing = rest.rfind(engine::ToCodePoints(mark));
  // With the mark "*", the line "*Yes*." leaves "Yes*.", where the mark is at 3 and the size is 5,
  // so 3 + 2 just reaches the end. One more character after the full stop would fail.
  return closing != std::u32string::npos && closing + 2 >= rest.size();
}

std::string WithQuotationMarks(std::string_view line, Lang language) {
  const bool isRussian = language == Lang::RU;
  const char32_t opening = isRussian ? U'\u00ab' : U'\u201c';
  const char32_t closing = isRussian ? U'\u00bb' : U'\u201d';
  std::u32string shown;
  bool isInTag = false;
  for (const char32_t character : engine::ToCodePoints(line)) {
    // A tag begins before its "<" is handled and ends after its ">", so the quotation marks of its
    // attributes are copied unchanged.
    isInTag = isInTag || character == '<';
    if (character != '"' || isInTag) {
      shown += character;
    } else {
      const bool opens = shown.empty() || engine::IsWhiteSpace(shown.back()) ||
                         std::u32string_view(U"([{\u2014\u2013-").find(shown.back()) != std::u32string_view::npos;
      shown += opens ? opening : closing;
    }
    isInTag = isInTag && character != '>';
  }
  return engine::FromCodePoints(shown);
}

std::vector<int> WordEnds(std::string_view plainText) {
  std::vector<int> ends;
  int count = 0;
  for (const char32_t character : engine::ToCodePoints(plainText)) {
    // "Hi you" gives 2 and 6: the count at the space, then the whole length. An empty text gives a
    // single 0.
    if (engine::IsWhiteSpace(character)) ends.push_back(count);
    ++count;
  }
  ends.push_back(count);
  return ends;
}

float ExtraPopUpTime(int lineCount, float textHeight) {
  if (lineCount <= kPopUpLinesInUsualTime) return 0;
  const float forLines = static_cast<float>(lineCount - kPopUpLinesInUsualTime) * kSecondsPerExtraLine;
  // Four lines add 2 * 0.5 = 1 second, or 2 seconds once the text is 440 or taller.
  return textHeight >= kTallPopUpHeight ? forLines + 1 : forLines;
}

}  // namespace game
