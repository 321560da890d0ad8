#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ink/Value.h"

namespace ink {

/// The largest whole number that survives every JSON reader, and a trip through a `double`.
inline constexpr std::int64_t kLargestInt = std::int64_t{1} << 53;

/// A parsed JSON tree for untrusted text: its depth is bounded, members keep their order, and asking
/// for the wrong type throws an `Error` that names the member.
class Json {
 public:
  static Json Parse(std::string_view text);

  bool IsNull() const { return _shape == Shape::kScalar && _scalar.Is<Void>(); }
  bool IsArray() const { return _shape == Shape::kArray; }
  bool IsObject() const { return _shape == Shape::kObject; }

  /// The member name this node has in its object.
  const std::string& Key() const { return _key; }

  /// `Void` for null, an array or an object.
  const Value& Scalar() const { return _scalar; }

  const std::string& Text() const;
  std::int64_t Int() const;
  const std::vector<Json>& Elements() const;
  const std::vector<Json>& Members() const;

  /// Null when this is no object or has no such member.
  const Json* Find(std::string_view key) const;
  const Json& At(std::string_view key) const;

  /// Whether the member is there and true.
  bool Flag(std::string_view key) const;

 private:
  class Builder;
  enum class Shape : std::uint8_t { kScalar, kArray, kObject };

  [[noreturn]] void FailExpecting(std::string_view expected) const;

  Shape _shape = Shape::kScalar;
  std::string _key;
  Value _scalar;
  std::vector<Json> _children;
};

/// Appends `text` with the escapes it needs between JSON quotes.
void AppendEscaped(std::string& out, std::string_view text);

}  // namespace ink
