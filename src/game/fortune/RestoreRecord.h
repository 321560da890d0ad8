#pragma once

#include "game/fortune/WheelReplies.h"

namespace game {

/// Which super prizes the player has won, on the wheel or with a code. The server keeps it, so that a prize which is
/// missing from the player's progress can be granted again.
struct RestoreRecord {
  /// Reads the flags from the text; throws when it is not all numbers.
  void GetNumsRestored() { restoredNums = wheel::ParseNumbers(restoredString, "-"); }
  /// Writes the flags into the text.
  void GetStringForNums() { restoredString = wheel::JoinNumbers(restoredNums, "-"); }

  /// Takes the server's text, unless that says that there is none.
  bool Adopt(const std::string& text) {
    if (text == wheel::kNoRestoreRecord) return false;
    restoredString = text;
    GetNumsRestored();
    return true;
  }

  /// A flag beyond the record's end is 0.
  int Flag(size_t position) const { return position < restoredNums.size() ? restoredNums[position] : 0; }

  void MarkWon(size_t position) {
    if (position >= restoredNums.size()) restoredNums.resize(position + 1);
    restoredNums[position] = 1;
    GetStringForNums();
  }

  std::string restoredString;
  std::vector<int> restoredNums;
};

}  // namespace game
