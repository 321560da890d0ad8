#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/story/controller/InkNames.h"
#include "ink/Value.h"

namespace ink {
class Story;
}

namespace game {

/// The fields of a packed variable such as "1-0-1-0". A missing or malformed field throws, naming the variable.
class InkFields {
 public:
  InkFields(std::string_view variable, std::vector<std::string> fields);

  int Count() const { return static_cast<int>(_fields.size()); }
  const std::string& Text(int index) const;
  int Int(int index) const;
  /// Takes "." or "," as the decimal mark.
  float Float(int index) const;
  const std::vector<std::string>& All() const { return _fields; }

 private:
  std::string _variable;
  std::vector<std::string> _fields;
};

/// Typed access to a story's globals; a cheap view, to be taken anew after each wait.
///
/// Scripts hold the same value now as a number, now as a text, so every read goes through its text
/// form. An undeclared name or a malformed number throws, naming the variable.
class InkVariables {
 public:
  explicit InkVariables(ink::Story& story) : _story(&story) {}

  bool Has(std::string_view name) const;
  std::string Text(std::string_view name) const;
  int Int(std::string_view name) const;
  float Float(std::string_view name) const;
  InkFields Fields(std::string_view name, std::string_view separator) const;

  /// Whether the variable reads as this number. Text that is no number equals none.
  bool Is(std::string_view name, int value) const;
  template <class Enum>
    requires std::is_enum_v<Enum>
  bool Is(std::string_view name, Enum value) const {
    return Is(name, static_cast<int>(value));
  }
  bool IsZero(std::string_view name) const { return Is(name, 0); }
  /// As `Is`, for a variable that only some stories declare.
  bool HasAndIs(std::string_view name, int value) const { return Has(name) && Is(name, value); }

  void Set(std::string_view name, int value) const;
  void Set(std::string_view name, float value) const;
  void Set(std::string_view name, std::string_view value) const;
  void Copy(std::string_view from, std::string_view to) const;
  void Call(std::string_view function, const std::vector<ink::Value>& arguments) const;

  /// No look-around and no zoom is asked for.
  bool CameraAtRest() const;
  std::string Speaker() const { return Text(InkVar::kSpeaker); }
  bool HeroSpeaks() const;

  /// The location of the next line, found without moving the story; nothing when no line follows, or when the next
  /// line fails, which reading it then reports.
  std::optional<int> PeekNextLocation() const;

 private:
  ink::Story* _story;
};

/// The narrator and the hint: the two speakers that have no figure.
bool IsNarratorOrHint(std::string_view speaker);

}  // namespace game
