#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// JSON for plain records. A record lists its members once, for reading and writing alike:
//
//   struct StatusDto {
//     ResponseStatus Status = ResponseStatus::FAILED;
//     void JsonMembers(auto& json) { json("Status", Status); }
//   };
//
// Members may be numbers, booleans, enumerations, strings, optionals, lists, sets, maps keyed by
// text or integer, and other records.

namespace game {

/// The text is not JSON, or not of the expected shape.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A member of any shape, kept as JSON text. Empty text stands for an absent member.
struct RawJson {
  std::string text;
};

enum class JsonReading {
  kLenient,  ///< Member names may differ in case; numbers and booleans may come as strings.
  kStrict,
};

namespace json_detail {

template <class T>
concept Optional = requires(T value) { value.has_value(), value.emplace(); };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = requires(T list) { list.emplace_back(); };
template <class T>
concept Set = !Map<T> && requires { typename T::key_type; };
/// A value that travels as a JSON string of its own making.
template <class T>
concept CarriedAsText = requires(T value) { value.SetText(value.Text()); };

}  // namespace json_detail

/// Writes values as compact JSON. Absent members are left out.
class JsonWriter {
 public:
  template <class T>
  void operator()(std::string_view name, const T& member) {
    if constexpr (json_detail::Optional<T>) {
      if (!member.has_value()) return;
    } else if constexpr (std::same_as<T, RawJson>) {
      if (member.text.empty()) return;
    }
    Separate();
    WriteString(name);
    _text += ':';
    Write(member);
  }

  template <class T>
  void Write(const T& value) {
    if constexpr (std::same_as<T, bool>) {
      _text += value ? "true" : "false";
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
      _text += std::to_string(static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
      WriteReal(value);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
      WriteString(value);
    } else if constexpr (std::same_as<T, RawJson>) {
      _text += value.text.empty() ? "null" : value.text;
    } else if constexpr (json_detail::CarriedAsText<T>) {
      WriteString(value.Text());
    } else if constexpr (requires { *value; }) {
      value ? Write(*value) : void(_text += "null");
    } else if constexpr (json_detail::Map<T>) {
      _text += '{';
      for (const auto& [key, entry] : value) (*this)(KeyText(key), entry);
      _text += '}';
    } else if constexpr (requires { value.begin(); }) {
      _text += '[';
      for (const auto& element : value) {
        Separate();
        Write(element);
      }
      _text += ']';
    } else {
      _text += '{';
      // The one member list also serves reading, so it cannot be const; writing changes nothing.
      const_cast<T&>(value).JsonMembers(*this);
      _text += '}';
    }
  }

  std::string TakeText() { return std::move(_text); }

 private:
  static std::string KeyText(int key) { return std::to_string(key); }
  static std::string KeyText(std::string key) { return key; }

  void Separate();
  void WriteString(std::string_view text);
  void WriteReal(double number);

  std::string _text;
};

/// Fills values from one node of a parsed text. Missing and null members keep what they held;
/// a value of the wrong shape throws JsonError.
class JsonReader {
 public:
  JsonReader(std::string_view text, JsonReading reading);

  template <class T>
  void operator()(std::string_view name, T& member) const {
    if (const std::optional<JsonReader> value = Member(name)) value->Read(member);
  }

  template <class T>
  void Read(T& value) const {
    if constexpr (std::same_as<T, bool>) {
      value = AsBool();
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
      value = static_cast<T>(sizeof(T) > sizeof(int) ? AsInt64() : AsInt());
    } else if constexpr (std::floating_point<T>) {
      value = static_cast<T>(AsReal());
    } else if constexpr (std::same_as<T, std::string>) {
      value = AsString();
    } else if constexpr (std::same_as<T, RawJson>) {
      value.text = AsJsonText();
    } else if constexpr (json_detail::CarriedAsText<T>) {
      value.SetText(AsString());
    } else if constexpr (json_detail::Optional<T>) {
      if (!IsNull()) Read(value.emplace());
    } else if constexpr (json_detail::Map<T>) {
      ReadMap(value);
    } else if constexpr (json_detail::List<T>) {
      ForEachElement([&](const JsonReader& element) { element.Read(value.emplace_back()); });
    } else if constexpr (json_detail::Set<T>) {
      ForEachElement([&](const JsonReader& element) {
        typename T::key_type key{};
        element.Read(key);
        value.insert(std::move(key));
      });
    } else {
      RequireObject();
      value.JsonMembers(*this);
    }
  }

  bool IsNull() const;

 private:
  JsonReader(const JsonReader& parent, const nlohmann::ordered_json& node);

  template <class T>
  void ReadMap(T& map) const {
    ForEachMember([&](const std::string& name, const JsonReader& entry) {
      if constexpr (std::integral<typename T::key_type>) {
        entry.Read(map[IntKey(name)]);
      } else {
        entry.Read(map[name]);
      }
    });
  }

  static int IntKey(std::string_view name);

  std::optional<JsonReader> Member(std::string_view name) const;
  void ForEachElement(const std::function<void(const JsonReader&)>& visit) const;
  void ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& visit) const;
  void RequireObject() const;
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  double AsReal() const;
  std::string AsString() const;
  std::string AsJsonText() const;
  bool IsLenient() const { return _reading == JsonReading::kLenient; }
  [[noreturn]] void FailExpecting(std::string_view shape) const;

  std::shared_ptr<const nlohmann::ordered_json> _node;
  JsonReading _reading;
};

namespace JsonUtils {

template <class T>
std::string ToJson(const T& value) {
  JsonWriter writer;
  writer.Write(value);
  return writer.TakeText();
}

/// Throws JsonError, saying what is wrong, when the text is not a T.
template <class T>
T Parse(std::string_view text, JsonReading reading = JsonReading::kLenient) {
  T value{};
  JsonReader(text, reading).Read(value);
  return value;
}

/// Nothing when the text is not a T.
template <class T>
std::optional<T> FromJson(std::string_view text) {
  try {
    return Parse<T>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace JsonUtils
}  // namespace game
