#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Faulty content. The message starts with file and line.
class ContentError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Throws a `ContentError` that names the line and column of the first byte that is no part of valid UTF-8.
void RequireUtf8(std::string_view text, const std::string& file);

/// A value of an authored document: nothing, a scalar kept as text, a list, or a map that keeps its order.
/// It knows where it was written, and an accessor that does not fit throws a `ContentError` saying so.
class Data {
 public:
  enum class Kind : char { Null, Scalar, List, Map };

  Data() = default;
  explicit Data(std::string scalar) : _kind(Kind::Scalar), _text(std::move(scalar)) {}
  /// A value without content that was written where `origin` was.
  Data(Kind kind, const Data& origin, std::string scalar = {});

  static Data FromYaml(std::string_view yaml, const std::string& file);
  /// The packed form, quick to read. `FromBytes` throws on damaged input.
  static Data FromBytes(std::string_view bytes);
  std::string ToBytes() const;

  bool IsNull() const { return _kind == Kind::Null; }
  bool IsScalar() const { return _kind == Kind::Scalar; }
  bool IsList() const { return _kind == Kind::List; }
  bool IsMap() const { return _kind == Kind::Map; }

  const std::string& Text() const;
  int Int() const;
  double Number() const;
  float Float() const { return static_cast<float>(Number()); }
  bool Bool() const;

  /// The items of a list or the values of a map; none for anything else.
  const std::vector<Data>& Items() const { return _items; }
  std::vector<Data>& Items() { return _items; }
  /// The keys of a map, in the order of `Items`.
  const std::vector<std::string>& Keys() const { return _keys; }
  /// The items of a list; a single value counts as a list of one, and nothing as an empty list.
  std::vector<Data> AsList() const;

  /// The value under `key`; a null value when there is none.
  const Data& operator[](std::string_view key) const;
  Data* Find(std::string_view key);
  bool Has(std::string_view key) const { return !(*this)[key].IsNull(); }

  void Append(Data item);
  void Set(std::string key, Data value);
  void Erase(std::string_view key);

  /// "file:line".
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  friend class DataCodec;
  Kind _kind = Kind::Null;
  int _line = 0;
  std::shared_ptr<const std::string> _file;
  std::string _text;
  std::vector<std::string> _keys;
  std::vector<Data> _items;
};

}  // namespace engine
