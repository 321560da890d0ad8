/*
 * Does the parsing, shape checks and text conversion behind the JSON templates of the header. A
 * reader is a view of one node in a shared parsed tree, and readers for members and elements are
 * made from it with the same strictness. Wrong shapes end in FailExpecting, which throws
 * JsonError.
 */
#include "game/core/JsonUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Compact, with invalid UTF-8 replaced rather than thrown on.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
  // The unsigned parameters matter: tolower is undefined for negative char values other than EOF.
  return std::ranges::equal(left, right,
                            [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

template <class Number>
std::optional<Number> WholeTextAs(std::string_view text) {
  // The whole text must be the number: "12" gives 12, while "12a", " 12", an empty text and a
  // number out of range give nothing.
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

void JsonWriter::Separate() {
  // The last character tells whether this is the first entry. A string value that ends in a brace
  // does not mislead it, since its closing quote comes after.
  if (!_text.ends_with('{') && !_text.ends_with('[')) _text += ',';
}

void JsonWriter::WriteString(std::string_view text) { _text += Dump(text); }

// NaN and infinity come out as null, as JSON has no form for them.
void JsonWriter::WriteReal(double number) { _text += Dump(number); }

JsonReader::JsonReader(std::string_view text, JsonReading reading)
    : _node(std::make_shared<const Json>(Json::parse(text, nullptr, false))), _reading(reading) {
  if (_node->is_discarded()) throw JsonError("the text is not valid JSON");
}

JsonReader::JsonReader(const JsonReader& parent, const Json& node)
    : _node(parent._node, &node), _reading(parent._reading) {}

bool JsonReader::IsNull() const { return _node->is_null(); }

int JsonReader::IntKey(std::string_view name) {
  if (const auto key = WholeTextAs<int>(name)) return *key;
  throw JsonError("expected an integer as a map key");
}

std::optional<JsonReader> JsonReader::Member(std::string_view name) const {
  // The node must be an object here; Read makes sure of that before it lists a record's members.
  const auto& members = _node->get_ref<const Json::object_t&>();
  auto found = std::ranges::find_if(members, [&](const auto& m) { return m.first == name; });
  if (found == members.end() && IsLenient()) {
    // An exact match wins; case is ignored only when there is none.
    found = std::ranges::find_if(members, [&](const auto& m) { return EqualsIgnoringCase(m.first, name); });
  }
  if (found == members.end() || found->second.is_null()) return std::nullopt;
  return JsonReader(*this, found->second);
}

void JsonReader::ForEachElement(const std::function<void(const JsonReader&)>& visit) const {
  if (!_node->is_array()) FailExpecting("an array");
  // Null elements are visited, unlike null members: in a list of optionals they become empty
  // entries, in a list of integers they throw.
  for (const Json& element : *_node) visit(JsonReader(*this, element));
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& visit) const {
  RequireObject();
  for (const auto& [name, value] : _node->get_ref<const Json::object_t&>()) {
    if (!value.is_null()) visit(name, JsonReader(*this, value));
  }
}

void JsonReader::RequireObject() const {
  if (!_node->is_object()) FailExpecting("an object");
}

bool JsonReader::AsBool() const {
  if (_node->is_boolean()) return _node->get<bool>();
  if (IsLenient() && _node->is_primitive()) {
    const std::string text = AsString();
    // Numbers pass through their text, so 1 and "TRUE" are true, but 2 and 1.0 fail.
    if (text == "1" || EqualsIgnoringCase(text, "true")) return true;
    if (text == "0" || EqualsIgnoringCase(text, "false")) return false;
  }
  FailExpecting("a boolean");
}

int JsonReader::AsInt() const {
  const std::int64_t number = AsInt64();
  if (!std::in_range<int>(number)) FailExpecting("a 32-bit integer");
  return static_cast<int>(number);
}

std::int64_t JsonReader::AsInt64() const {
  // Checked before the conversion, which would wrap: 18446744073709551615 would turn into -1.
  if (_node->is_number_unsigned() && !std::in_range<std::int64_t>(_node->get<std::uint64_t>())) {
    FailExpecting("a 64-bit integer");
  }
  // A real such as 5.0 is not accepted, even when lenient.
  if (_node->is_number_integer()) return _node->get<std::int64_t>();
  if (IsLenient() && _node->is_string()) {
    if (const auto number = WholeTextAs<std::int64_t>(AsString())) return *number;
  }
  FailExpecting("an integer");
}

double JsonReader::AsReal() const {
  if (_node->is_number()) return _node->get<double>();
  if (IsLenient() && _node->is_string()) {
    if (const auto number = WholeTextAs<double>(AsString())) return *number;
  }
  FailExpecting("a number");
}

std::string JsonReader::AsString() const {
  if (_node->is_string()) return _node->get<std::string>();
  // Lets 24 be read as "24" and true as "true".
  if (IsLenient() && (_node->is_number() || _node->is_boolean())) return Dump(*_node);
  FailExpecting("a string");
}

// Written anew from the tree: spacing is lost, the order of members stays.
std::string JsonReader::AsJsonText() const { return Dump(*_node); }

void JsonReader::FailExpecting(std::string_view shape) const {
  // Names the type that was found, not its value.
  throw JsonError(fmt::format("expected {} but found {}", shape, _node->type_name()));
}

}  // namespace game
