#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/Lang.h"
#include "game/story/controller/ChapterPosition.h"

namespace game {

/// A speaker with a leading "%" thinks the line.
bool IsThought(std::string_view speaker);

/// The name over a box: without the ending that only picks the character's look.
std::string ShownName(std::string_view speaker, ChapterPosition position);

/// Whether the line stands between two marks. One character, such as a full stop, may follow the second.
bool IsMarkedItalic(std::string_view line, std::string_view mark);

/// The line with the language's own quotation marks for the straight ones that a script types: “ and ” in English,
/// « and » in Russian. A mark opens at the start and after a space or a bracket, and closes elsewhere; those within
/// a tag stay as they are.
std::string WithQuotationMarks(std::string_view line, Lang language);

/// How many characters show after each word is typed.
std::vector<int> WordEnds(std::string_view plainText);

/// How much longer than usual a pop-up with a long text stays, in seconds.
float ExtraPopUpTime(int lineCount, float textHeight);

}  // namespace game
