#pragma once

#include <string_view>

namespace localserver {

/// Writes `text` and a line feed to standard error in one piece, or, where standard error is a file that the line would
/// take past the limit on file size, not at all: a line in the server's log is whole, and once the limit is lifted or
/// the file has room again the next line is written as before. Lines of several threads do not mix.
void LogLine(std::string_view text);

}  // namespace localserver
