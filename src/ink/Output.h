#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

/// The line being put together: pieces of text between markers. It holds Ink's rules on which line
/// breaks and blanks survive glue and function calls.
class Output {
 public:
  enum class Kind : std::uint8_t { kWords, kBlanks, kNewline, kGlue, kBeginString, kBeginTag, kEndTag };

  struct Piece {
    Kind kind;
    std::uint32_t offset;
    std::uint32_t length;

    bool IsText() const { return kind <= Kind::kNewline; }
    bool IsMarker() const { return kind > Kind::kGlue; }
  };

  /// What has happened to the line break that ended the output earlier.
  enum class LineBreak : std::uint8_t { kStillLast, kFollowedByText, kRemoved };

  static constexpr int kNoIndex = -1;

  void Clear();
  const std::vector<Piece>& Pieces() const { return _pieces; }
  int Size() const { return static_cast<int>(_pieces.size()); }
  std::string_view TextOf(const Piece& piece) const { return {_bytes.data() + piece.offset, piece.length}; }

  /// `silentFunctionStart` is the size the output had when the running function was called, if that
  /// has printed no words yet, otherwise `kNoIndex`. Returns whether it has now.
  bool Write(std::string_view text, int silentFunctionStart);
  void WriteGlue();

  /// Adds a piece as it stands, with no rule applied.
  void Append(Kind kind, std::string_view text = {});
  static Kind KindOf(std::string_view text);

  /// Drops the blanks and line breaks that a returning function printed last.
  void TrimEnd(int functionStart);

  /// Text between `kBeginString` and `EndString` is a value and no part of the line.
  bool InString() const { return _openStrings > 0; }
  std::string EndString();
  void EndTag();

  /// The index of the line break that ends the output, or `kNoIndex`.
  int FinalLineBreak() const;
  LineBreak CheckLineBreak(int index) const;

  /// The text without tags, with runs of blanks collapsed and none at either end of a line.
  void Render(std::string& text) const;

 private:
  bool WritePiece(std::string_view text, int silentFunctionStart);
  int FindLast(Kind kind) const;
  int FindLast(Kind kind, Kind otherKind) const;
  void RemoveGlue();
  void Truncate(int size);

  std::string _bytes;
  std::vector<Piece> _pieces;
  int _openStrings = 0;
};

}  // namespace ink
