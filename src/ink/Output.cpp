/*
 * Assembles a line from pieces that point into one shared byte buffer, with markers for glue,
 * strings and tags between them. `Write` splits off the line breaks around a text, and
 * `WritePiece` decides from the nearest glue, open string and running function whether each piece
 * stays. Glue and trimming erase pieces but leave their bytes behind, so offsets stay valid;
 * `Truncate` cuts both together. `Render` finally joins what lies outside tags and collapses the
 * blanks.
 */
#include "ink/Output.h"

#include <algorithm>
#include <functional>

#include "ink/Error.h"

namespace ink {
namespace {

// Counts the bytes of erased pieces too, and keeps every offset and length within 32 bits.
constexpr size_t kMaxBytes = 1 << 22;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsSpace(char c) { return IsBlank(c) || c == '\n'; }

/// Appends text to a line, holding each run of blanks back until words follow it.
class BlankCollapser {
 public:
  // Writes without a bounds check: `out` needs room for all text that will be added. That is
  // enough, as a written blank stands for at least one that was read.
  explicit BlankCollapser(char* out) : _out(out) {}

  void Add(std::string_view text) {
    for (const char c : text) {
      if (!IsBlank(c)) {
        // A line break drops the blanks before it, and blanks at a line's start never become
        // pending, so "a \n b" comes out as "a\nb".
        if (_blankPending && c != '\n') *_out++ = ' ';
        *_out++ = c;
        _atLineStart = c == '\n';
      }
      _blankPending = IsBlank(c) && !_atLineStart;
    }
  }

  const char* End() const { return _out; }

 private:
  char* _out;
  bool _atLineStart = true;
  bool _blankPending = false;
};

}  // namespace

void Output::Clear() {
  _bytes.clear();
  _pieces.clear();
  _openStrings = 0;
}

Output::Kind Output::KindOf(std::string_view text) {
  if (text == "\n") return Kind::kNewline;
  // An empty text counts as blanks. A line break within a longer text makes it words.
  return std::ranges::all_of(text, IsBlank) ? Kind::kBlanks : Kind::kWords;
}

void Output::Append(Kind kind, std::string_view text) {
  if (_bytes.size() + text.size() > kMaxBytes) throw Error("a line grows without end");
  _pieces.push_back({kind, static_cast<std::uint32_t>(_bytes.size()), static_cast<std::uint32_t>(text.size())});
  _bytes += text;
  if (kind == Kind::kBeginString) ++_openStrings;
}

bool Output::Write(std::string_view text, int silentFunctionStart) {
  constexpr size_t kNone = std::string_view::npos;
  if (text.size() <= 1 || text.find('\n') == kNone) return WritePiece(text, silentFunctionStart);

  // Line breaks at either end of a text become one piece each, so that glue can find them.
  const size_t wordsBegin = std::ranges::find_if_not(text, IsSpace) - text.begin();
  // All line breaks before the words shrink to one, and the blanks up to the last of them go: "
  // \n\n  Hi" becomes "\n" and "  Hi".
  if (const size_t leading = text.substr(0, wordsBegin).rfind('\n'); leading != kNone) {
    WritePiece("\n", silentFunctionStart);
    text.remove_prefix(leading + 1);
  }
  // Searching from the last word character leaves inner line breaks alone: "a\nb \n\n" gives "a\nb
  // " and one "\n".
  const size_t trailing = text.find('\n', text.find_last_not_of(" \t\n"));
  const bool spoke = WritePiece(text.substr(0, trailing), silentFunctionStart);
  // Once the text has spoken, the function is no longer silent, and its closing line break may
  // stay.
  if (trailing != kNone) WritePiece("\n", spoke ? kNoIndex : silentFunctionStart);
  return spoke;
}

bool Output::WritePiece(std::string_view text, int silentFunctionStart) {
  const int last = FindLast(Kind::kGlue, Kind::kBeginString);
  const bool glued = last != kNoIndex && _pieces[last].kind == Kind::kGlue;
  // A string begun since the call shields its text from the rule for silent functions, and from
  // glue written before it.
  const bool inOwnString = last != kNoIndex && !glued && last >= silentFunctionStart;
  const bool atFunctionStart = silentFunctionStart != kNoIndex && !inOwnString;

  const Kind kind = KindOf(text);
  if (kind == Kind::kNewline) {
    if (glued || atFunctionStart || FinalLineBreak() != kNoIndex) return false;
    // A line break cannot come before any other text.
    if (std::ranges::none_of(_pieces, &Piece::IsText)) return false;
  }
  // Words use the glue up. Blanks leave it in place, so that it still swallows a line break after
  // them.
  if (kind == Kind::kWords && glued) RemoveGlue();
  Append(kind, text);
  return kind == Kind::kWords && atFunctionStart;
}

// Walks back over blanks and glue to the earliest line break since the last words or marker, then
// erases the text from there on. Blanks before that line break stay.
void Output::WriteGlue() {
  int firstLineBreak = Size();
  for (int i = Size() - 1; i >= 0 && !_pieces[i].IsMarker() && _pieces[i].kind != Kind::kWords; --i) {
    if (_pieces[i].kind == Kind::kNewline) firstLineBreak = i;
  }
  _pieces.erase(std::remove_if(_pieces.begin() + firstLineBreak, _pieces.end(), std::mem_fn(&Piece::IsText)),
                _pieces.end());
  Append(Kind::kGlue);
}

void Output::RemoveGlue() {
  // Going backwards, an erased piece shifts only those already visited.
  for (int i = Size() - 1; i >= 0 && !_pieces[i].IsMarker(); --i) {
    if (_pieces[i].kind == Kind::kGlue) _pieces.erase(_pieces.begin() + i);
  }
}

void Output::TrimEnd(int functionStart) {
  // Passes over glue and markers without erasing them; `functionStart` may be `kNoIndex`.
  for (int i = Size() - 1; i >= std::max(functionStart, 0) && _pieces[i].kind != Kind::kWords; --i) {
    if (_pieces[i].IsText()) _pieces.erase(_pieces.begin() + i);
  }
}

std::string Output::EndString() {
  const int begin = FindLast(Kind::kBeginString);
  if (begin == kNoIndex) throw Error("a string ends that never began");
  std::string text;
  // The text is copied out before `Truncate` cuts the bytes it is read from.
  for (int i = begin; i < Size(); ++i) text += TextOf(_pieces[i]);
  Truncate(begin);
  --_openStrings;
  return text;
}

void Output::EndTag() {
  if (!InString()) return Append(Kind::kEndTag);
  const int begin = FindLast(Kind::kBeginTag, Kind::kBeginString);
  // Within a string, a tag begun there is dropped with its text, so it does not become part of the
  // value.
  if (_pieces[begin].kind == Kind::kBeginTag) Truncate(begin);
}

int Output::FinalLineBreak() const {
  for (int i = Size() - 1; i >= 0 && !_pieces[i].IsMarker() && _pieces[i].kind != Kind::kWords; --i) {
    if (_pieces[i].kind != Kind::kNewline) continue;
    const int tag = FindLast(Kind::kBeginTag, Kind::kEndTag);
    // A line break inside an open tag belongs to the tag and does not end the line, unless a
    // string is open.
    return InString() || tag == kNoIndex || _pieces[tag].kind == Kind::kEndTag ? i : kNoIndex;
  }
  return kNoIndex;
}

Output::LineBreak Output::CheckLineBreak(int index) const {
  if (index >= Size() || _pieces[index].kind != Kind::kNewline) return LineBreak::kRemoved;
  for (int i = index + 1; i < Size(); ++i) {
    if (_pieces[i].kind == Kind::kWords || _pieces[i].kind == Kind::kNewline) return LineBreak::kFollowedByText;
  }
  return LineBreak::kStillLast;
}

void Output::Render(std::string& text) const {
  // Rendering never lengthens the text, so the full byte count is room enough; the end is cut off
  // afterwards.
  text.resize(_bytes.size());
  BlankCollapser line(text.data());
  bool inTag = false;
  for (const Piece& piece : _pieces) {
    if (piece.kind == Kind::kBeginTag || piece.kind == Kind::kEndTag) inTag = piece.kind == Kind::kBeginTag;
    if (!inTag) line.Add(TextOf(piece));
  }
  text.resize(line.End() - text.data());
}

int Output::FindLast(Kind kind) const { return FindLast(kind, kind); }

int Output::FindLast(Kind kind, Kind otherKind) const {
  int i = Size() - 1;
  while (i >= 0 && _pieces[i].kind != kind && _pieces[i].kind != otherKind) --i;
  return i;
}

void Output::Truncate(int size) {
  // `size` must be the index of an existing piece, whose offset is the new end of the bytes; hence
  // the bytes go first.
  _bytes.resize(_pieces[size].offset);
  _pieces.resize(size);
}

}  // namespace ink
