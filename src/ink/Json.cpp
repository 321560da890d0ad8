/*
 * Parses JSON into a tree of `Json` nodes, offers checked access to it, and escapes text for
 * writing. `Builder` receives the parser's events in document order and keeps the chain of open
 * arrays and objects, so that each new node lands in the innermost one. Accessors that find the
 * wrong shape or type throw an `Error` that names the node's key, if it has one.
 */
#include "ink/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ink/Error.h"

namespace ink {
namespace {
// Nodes hold their children by value, so destroying a tree recurses as deep as it is nested. The
// 513th level is refused.
constexpr size_t kMaxDepth = 512;
}

class Json::Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Builder(Json& root) : _root(root) {}

  bool null() override { return Add({}); }
  bool boolean(bool truth) override { return Add(truth); }
  // The parser reports only negative integers here and the others through `number_unsigned`, so
  // one bound is enough in each. Numbers beyond the bound become floating point, and `Int` then
  // rejects them.
  bool number_integer(std::int64_t number) override {
    return number < -kLargestInt ? Add(static_cast<double>(number)) : Add(number);
  }
  bool number_unsigned(std::uint64_t number) override {
    return number > kLargestInt ? Add(static_cast<double>(number)) : Add(number);
  }
  bool number_float(double number, const std::string& /*text*/) override { return Add(number); }
  bool string(std::string& text) override { return Add(text); }
  bool binary(binary_t& /*bytes*/) override { return false; }
  bool start_object(size_t /*size*/) override { return Open(Shape::kObject); }
  bool start_array(size_t /*size*/) override { return Open(Shape::kArray); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& key) override {
    // Kept until the next node takes it.
    _key = key;
    return true;
  }
  bool parse_error(size_t position, const std::string& /*token*/, const nlohmann::json::exception& /*error*/) override {
    // Throwing ends the parse at once, so `Parse` can ignore the result of `sax_parse`.
    throw Error(fmt::format("malformed JSON at byte {}", position));
  }

 private:
  Json& NewNode() {
    // Growing `_children` may move the siblings, but `_open` points only at the ancestors of the
    // new node, and a parent gains no children while one of them is open.
    Json& node = _open.empty() ? _root : _open.back()->_children.emplace_back();
    // Emptying `_key` keeps a member's name from leaking into the elements of an array.
    node._key = std::exchange(_key, {});
    return node;
  }

  bool Add(Value scalar) {
    NewNode()._scalar = std::move(scalar);
    return true;
  }

  bool Open(Shape shape) {
    if (_open.size() == kMaxDepth) throw Error(fmt::format("JSON nested deeper than {} levels", kMaxDepth));
    _open.push_back(&NewNode());
    _open.back()->_shape = shape;
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  Json& _root;
  std::vector<Json*> _open;
  std::string _key;
};

Json Json::Parse(std::string_view text) {
  Json root;
  Builder builder(root);
  nlohmann::json::sax_parse(text, &builder);
  return root;
}

const std::string& Json::Text() const {
  if (!_scalar.Is<std::string>()) FailExpecting("a text");
  return *_scalar.If<std::string>();
}

std::int64_t Json::Int() const {
  if (!_scalar.Is<Value::Int>()) FailExpecting("a whole number");
  return *_scalar.If<Value::Int>();
}

const std::vector<Json>& Json::Elements() const {
  if (!IsArray()) FailExpecting("an array");
  return _children;
}

const std::vector<Json>& Json::Members() const {
  if (!IsObject()) FailExpecting("an object");
  return _children;
}

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  // A linear search, so the first of several equal keys wins.
  const auto found = std::ranges::find(_children, key, &Json::_key);
  return found != _children.end() ? &*found : nullptr;
}

const Json& Json::At(std::string_view key) const {
  const Json* member = Find(key);
  if (member == nullptr) FailExpecting(fmt::format("an object with \"{}\"", key));
  return *member;
}

bool Json::Flag(std::string_view key) const {
  const Json* member = Find(key);
  // A missing key reads as false.
  return member != nullptr && member->_scalar == Value(true);
}

void Json::FailExpecting(std::string_view expected) const {
  throw Error(_key.empty() ? fmt::format("expected {}", expected) : fmt::format("\"{}\" must be {}", _key, expected));
}

void AppendEscaped(std::string& out, std::string_view text) {
  // Taking the character as unsigned keeps UTF-8 bytes from 0x80 up from looking negative and
  // being escaped.
  const auto needsEscape = [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; };
  while (true) {
    // Copies unescaped runs whole. For a"b it appends a, then the escaped quote, drops both from
    // `text`, and appends b on the next round. The surrounding quotes are left to the caller.
    const size_t plain = std::ranges::find_if(text, needsEscape) - text.begin();
    out += text.substr(0, plain);
    if (plain == text.size()) return;
    const char c = text[plain];
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"' || c == '\\') {
      out += {'\\', c};
    } else {
      // Only control characters get here, so a tab becomes a backslash followed by u0009.
      out += fmt::format("\\u{:04x}", static_cast<int>(c));
    }
    text.remove_prefix(plain + 1);
  }
}

}  // namespace ink
