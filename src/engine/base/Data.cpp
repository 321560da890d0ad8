/*
 * Implements the checked access and the edits of a document value. Scalars stay text and are
 * converted anew on each call, and a misfit goes through `Fail`, which puts the position before
 * the problem. A map is two parallel vectors searched from the front, so keys and items must
 * change together.
 */
#include "engine/base/Data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Strings.h"

namespace engine {

Data::Data(Kind kind, const Data& origin, std::string scalar)
    : _kind(kind), _line(origin._line), _file(origin._file), _text(std::move(scalar)) {}

const std::string& Data::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return _text;
}

int Data::Int() const {
  const auto value = TryParseInt(Text());
  if (!value) Fail(fmt::format("\"{}\" is not an integer", _text));
  return *value;
}

double Data::Number() const {
  const auto value = TryParseDouble(Text());
  if (!value) Fail(fmt::format("\"{}\" is not a number", _text));
  return *value;
}

bool Data::Bool() const {
  // `Text` checks the kind first, which lets the rest read `_text` directly.
  if (Text() != "true" && _text != "false") Fail(fmt::format("\"{}\" is not true or false", _text));
  return _text == "true";
}

std::vector<Data> Data::AsList() const {
  if (IsNull()) return {};
  // A map counts as a single value here, so it comes back as a list of one map.
  return IsList() ? _items : std::vector{*this};
}

const Data& Data::operator[](std::string_view key) const {
  // Shared by all failed lookups. It has no file, so reading its text fails with "content:
  // expected a single value".
  static const Data kNothing;
  const auto found = std::ranges::find(_keys, key);
  return found == _keys.end() ? kNothing : _items[found - _keys.begin()];
}

Data* Data::Find(std::string_view key) {
  const auto found = std::ranges::find(_keys, key);
  return found == _keys.end() ? nullptr : &_items[found - _keys.begin()];
}

void Data::Append(Data item) {
  if (IsNull()) _kind = Kind::List;
  if (!IsList()) Fail("expected a list");
  _items.push_back(std::move(item));
}

void Data::Set(std::string key, Data value) {
  if (IsNull()) _kind = Kind::Map;
  if (!IsMap()) Fail("expected a map");
  // Replacing in place keeps the key's position in the order.
  if (Data* existing = Find(key)) {
    *existing = std::move(value);
    return;
  }
  _keys.push_back(std::move(key));
  _items.push_back(std::move(value));
}

void Data::Erase(std::string_view key) {
  const auto found = std::ranges::find(_keys, key);
  if (found == _keys.end()) return;
  // The item goes first, since erasing the key invalidates `found`.
  _items.erase(_items.begin() + (found - _keys.begin()));
  _keys.erase(found);
}

std::string Data::Where() const { return _file ? fmt::format("{}:{}", *_file, _line) : "content"; }

void Data::Fail(std::string_view problem) const { throw ContentError(fmt::format("{}: {}", Where(), problem)); }

}  // namespace engine
