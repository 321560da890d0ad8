#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace ink {

class List;

/// What a function gives back when it returns nothing.
struct Void {
  bool operator==(const Void&) const = default;
};

/// A place in the story held as a value: `-> knot.stitch`.
struct DivertTarget {
  std::string path;
  bool operator==(const DivertTarget&) const = default;
};

/// The argument of a `ref` parameter. The host never meets one.
struct VariableReference {
  static constexpr int kUnresolved = -1;
  static constexpr int kGlobal = 0;

  std::string name;
  int scope = kUnresolved;  ///< Above `kGlobal`: the call frame, counted from 1.
  bool operator==(const VariableReference&) const = default;
};

/// One value of the Ink language. Numbers, truth values and texts convert to it implicitly.
class Value {
 public:
  using Int = std::int64_t;
  using SharedList = std::shared_ptr<const List>;

  Value() = default;
  // NOLINTBEGIN(google-explicit-constructor)
  template <std::integral T>
  Value(T number) : _data(static_cast<Int>(number)) {}
  Value(bool truth) : _data(truth) {}
  Value(double number) : _data(number) {}
  Value(float number);  ///< Keeps the decimal reading: 0.1f prints as "0.1".
  Value(std::string text) : _data(std::move(text)) {}
  Value(std::string_view text) : _data(std::string(text)) {}
  Value(const char* text) : _data(std::string(text)) {}
  Value(List list);
  Value(DivertTarget target) : _data(std::move(target)) {}
  Value(VariableReference reference) : _data(std::move(reference)) {}
  // NOLINTEND(google-explicit-constructor)

  /// Whether this is a `Void`, `bool`, `Value::Int`, `double`, `std::string`, ...
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(_data);
  }

  /// The content if it has exactly this type, otherwise null.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&_data);
  }

  const List* IfList() const {
    const auto* list = If<SharedList>();
    return list != nullptr ? list->get() : nullptr;
  }

  /// As a story prints it: integers in decimal, floats in their shortest form ("2", "0.5"), texts
  /// verbatim, "true" or "false", list items joined by ", ", and nothing for `Void`.
  std::string ToText() const;

  /// Same type and same content.
  bool operator==(const Value& other) const;

 private:
  std::variant<Void, bool, Int, double, std::string, SharedList, DivertTarget, VariableReference> _data;
};

}  // namespace ink
