#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ink {
class Story;
}

namespace game {

/// How extras panels and their games read and write the running story's globals.
///
/// Panels compare values as text and parse numbers where a number is meant. Reading an undeclared name or a
/// malformed number throws, naming the variable, so that a faulty script ends only the step that read it.
class PanelInk {
 public:
  explicit PanelInk(ink::Story& story) : _story(&story) {}
  /// As above, and each name it sets is added once to `written`.
  PanelInk(ink::Story& story, std::vector<std::string>& written) : _story(&story), _written(&written) {}

  bool Exists(std::string_view name) const;
  std::string Text(std::string_view name) const;
  int Int(std::string_view name) const;
  /// As `Int`, or nothing for a name that the story does not declare.
  std::optional<int> IntIfDeclared(std::string_view name) const;
  /// As `Text`, or nothing for a name that the story does not declare, which is logged as missing for `panel`.
  std::optional<std::string> TextIfDeclared(std::string_view name, std::string_view panel) const;
  /// As `Text`, or empty for a name that the story does not declare, which is logged for `panel`.
  std::string TextOrEmpty(std::string_view name, std::string_view panel) const;
  /// As `Int`, or `fallback` for a name that the story does not declare or a value that is no number; either is
  /// logged for `panel`.
  int IntOr(std::string_view name, int fallback, std::string_view panel) const;
  /// The value cut at every `separator`, empty pieces kept.
  std::vector<std::string> Pieces(std::string_view name, std::string_view separator) const;

  /// The texts of `prefix` followed by `first`, `first` + 1 and so on, up to the first number the story does not
  /// declare.
  std::vector<std::string> Scan(std::string_view prefix, int first) const;

  void Set(std::string_view name, int value) const;
  void Set(std::string_view name, std::string_view value) const;

  /// How often the story has passed through a knot; 0 for one never visited.
  int VisitCount(std::string_view path) const;

 private:
  void NoteWritten(std::string_view name) const;

  ink::Story* _story;
  std::vector<std::string>* _written = nullptr;
};

/// A numbered variable's name: "Family" and 2 give "Family2".
std::string Numbered(std::string_view prefix, int number);

/// A name that holds the story's number in place of {0}: "Story{0}Favorite" and 14 give "Story14Favorite".
std::string WithStory(std::string_view pattern, int story);

/// The numbers of the things a story has switched on: the indexes of the values that are not "0", in order.
std::vector<int> SwitchedOn(const std::vector<std::string>& values);

/// Cuts at the first `separator` only; the second part is empty when there is none.
std::pair<std::string, std::string> SplitFirst(std::string_view text, std::string_view separator);

/// The whole text as a decimal integer, or nothing.
std::optional<int> ParseNumber(std::string_view text);

}  // namespace game
