#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "ink/Json.h"

namespace ink {

/// Writes compact JSON straight into a text, placing the commas. A save is made on every tap, so no
/// tree is built for it.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : _out(out) {}

  /// Starts a member; its value comes next.
  JsonWriter& Key(std::string_view key) {
    Text(key);
    return EndKey();
  }

  /// `Key` for a name that is already escaped and quoted.
  JsonWriter& QuotedKey(std::string_view key) {
    Raw(key);
    return EndKey();
  }

  void Raw(std::string_view json) {
    Separate();
    _out += json;
  }

  /// One JSON text made of `prefix` and `text`.
  void Text(std::string_view prefix, std::string_view text) {
    Separate();
    _out += '"';
    _out += prefix;
    AppendEscaped(_out, text);
    _out += '"';
  }
  void Text(std::string_view text) { Text({}, text); }

  void Bool(bool truth) { Raw(truth ? "true" : "false"); }

  void Int(std::int64_t number) {
    char digits[24];
    Raw({digits, std::to_chars(digits, std::end(digits), number).ptr});
  }

  void Object(const auto& writeMembers) { Enclose('{', writeMembers, '}'); }

  void Array(const auto& elements, const auto& writeElement) {
    Enclose(
        '[',
        [&] {
          for (const auto& element : elements) writeElement(element);
        },
        ']');
  }

 private:
  void Separate() {
    if (_afterValue) _out += ',';
    _afterValue = true;
  }

  JsonWriter& EndKey() {
    _out += ':';
    _afterValue = false;
    return *this;
  }

  void Enclose(char open, const auto& writeContent, char close) {
    Separate();
    _out += open;
    _afterValue = false;
    writeContent();
    _out += close;
    _afterValue = true;
  }

  std::string& _out;
  bool _afterValue = false;
};

}  // namespace ink
