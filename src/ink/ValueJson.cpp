/*
 * Translates values to and from JSON spellings that keep their types apart: a text carries a
 * leading "^", a whole float its ".0", and diverts, references and lists are objects recognized by
 * a key. `TryReadValue` and `WriteValue` mirror each other, so a change to a spelling must be made
 * in both.
 */
#include "ink/ValueJson.h"

#include <fmt/format.h>

#include "ink/Error.h"
#include "ink/Json.h"
#include "ink/JsonWriter.h"
#include "ink/List.h"

namespace ink {
namespace {

List ReadList(const Json& json) {
  std::vector<std::string> origins;
  if (const Json* names = json.Find("origins")) {
    for (const Json& name : names->Elements()) origins.push_back(name.Text());
  }
  List list = List::EmptyOf(std::move(origins));
  for (const Json& item : json.At("list").Members()) {
    // Splits at the first dot: "Colors.red" gives origin "Colors" and name "red", and a later dot
    // stays in the name.
    const size_t dot = item.Key().find('.');
    if (dot == std::string::npos) throw Error(fmt::format("list item \"{}\" names no list", item.Key()));
    list.Add({item.Key().substr(0, dot), item.Key().substr(dot + 1), item.Int()});
  }
  return list;
}

VariableReference ReadReference(const Json& json) {
  const Json* scope = json.Find("ci");
  return {json.At("^var").Text(), scope != nullptr ? static_cast<int>(scope->Int()) : VariableReference::kUnresolved};
}

void WriteList(JsonWriter& writer, const List& list) {
  writer.Key("list").Object([&] {
    for (const ListItem& item : list.Items()) writer.Key(item.origin + '.' + item.name).Int(item.value);
  });
  // The items' keys already name their lists, so only an empty list needs its origins spelled out.
  if (!list.Empty() || list.Origins().empty()) return;
  writer.Key("origins").Array(list.Origins(), [&](const std::string& origin) { writer.Text(origin); });
}

/// A whole float keeps its ".0", or it would come back as an integer.
std::string FloatJson(double number) {
  std::string text = fmt::to_string(number);
  // 2.0 prints as "2" and gets the suffix, while 0.5 and 1e+30 stay as they are.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

std::optional<Value> TryReadValue(const Json& json) {
  if (const auto* text = json.Scalar().If<std::string>()) {
    if (text->starts_with('^')) return text->substr(1);
    // A line break is also accepted without "^", though `WriteValue` puts the prefix before it as
    // before other texts.
    if (*text == "\n") return *text;
    if (*text == "void") return Value();
    return std::nullopt;
  }
  // Numbers and truth values need no further decoding; what holds no scalar is told apart by its
  // keys.
  if (!json.Scalar().Is<Void>()) return json.Scalar();
  if (const Json* path = json.Find("^->")) return DivertTarget{path->Text()};
  if (json.Find("^var") != nullptr) return ReadReference(json);
  if (json.Find("list") != nullptr) return ReadList(json);
  return std::nullopt;
}

void WriteValue(JsonWriter& writer, const Value& value) {
  if (const auto* text = value.If<std::string>()) return writer.Text("^", *text);
  if (const auto* number = value.If<Value::Int>()) return writer.Int(*number);
  if (const auto* number = value.If<double>()) return writer.Raw(FloatJson(*number));
  if (const auto* truth = value.If<bool>()) return writer.Bool(*truth);
  if (value.Is<Void>()) return writer.Text("void");
  // Only one of these branches applies, as the other types have returned above.
  writer.Object([&] {
    if (const auto* list = value.IfList()) WriteList(writer, *list);
    if (const auto* target = value.If<DivertTarget>()) writer.Key("^->").Text(target->path);
    if (const auto* reference = value.If<VariableReference>()) {
      writer.Key("^var").Text(reference->name);
      writer.Key("ci").Int(reference->scope);
    }
  });
}

}  // namespace ink
