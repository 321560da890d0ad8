/*
 * Turns an authored document into plain data by resolving its parameters, conditions, repeats and
 * uses of other documents. `Expander` walks the data recursively and carries the variables in
 * scope along. Where a map uses other documents, these are expanded with their own parameters and
 * merged, then the map's own keys are laid over them, and the overrides come last. The source
 * documents are left unchanged, as every step builds new data.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/base/Strings.h"
#include "engine/scene/Document.h"

namespace engine {
namespace {

using Kind = Data::Kind;
using Variables = std::map<std::string, Data, std::less<>>;

constexpr int kMaxUseDepth = 32;
constexpr std::string_view kDirectives[] = {"use", "with", "params", "override", "each", "if", "unless"};

// "$card.title" names a variable, while "$5" does not and stays ordinary text.
bool IsVariableName(std::string_view text) {
  const auto fits = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '.'; };
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) && std::ranges::all_of(text, fits);
}

// The first name picks the variable and the others lead into it: "card.title" is the entry "title"
// of the variable "card".
const Data& ValueOf(std::string_view path, const Variables& variables, const Data& usedAt) {
  const std::vector<std::string> names = Split(path, ".");
  const auto found = variables.find(names.front());
  if (found == variables.end()) usedAt.Fail(fmt::format("there is no parameter \"{}\"", names.front()));
  const Data* value = &found->second;
  for (size_t index = 1; index < names.size(); ++index) value = &(*value)[names[index]];
  return *value;
}

std::string Interpolate(std::string text, const Variables& variables, const Data& usedAt) {
  for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) usedAt.Fail("\"${\" is not closed");
    const Data& value = ValueOf(std::string_view(text).substr(open + 2, close - open - 2), variables, usedAt);
    const std::string replacement = value.IsNull() ? "" : value.Text();
    text.replace(open, close - open + 1, replacement);
    // Continues behind the inserted text, so a value that itself contains "${" is not expanded
    // again. In "x${n}y" with n = 42, the search goes on at index 3, the "y".
    open += replacement.size();
  }
  return text;
}

// "0" counts as true; only "false", empty text and empty collections count as false.
bool IsTruthy(const Data& value) {
  return value.IsScalar() ? !value.Text().empty() && value.Text() != "false" : !value.Items().empty();
}

// Maps merge key by key, and anything else is replaced. The exception is `children`, which are
// appended: a base with child A and a change with child B give A and B.
void Merge(Data& base, Data change) {
  if (!base.IsMap() || !change.IsMap()) {
    base = std::move(change);
    return;
  }
  for (size_t index = 0; index < change.Keys().size(); ++index) {
    const std::string& key = change.Keys()[index];
    Data& value = change.Items()[index];
    Data* existing = base.Find(key);
    if (!existing) {
      base.Set(key, std::move(value));
    } else if (key == "children" && existing->IsList()) {
      for (Data& child : value.Items()) existing->Append(std::move(child));
    } else {
      Merge(*existing, std::move(value));
    }
  }
}

/// A node among its siblings.
struct Place {
  // Points at the list and not at the node, so that `Override` can erase the node. It holds only
  // until that list changes.
  std::vector<Data>* siblings = nullptr;
  size_t index = 0;

  Data& Get() const { return (*siblings)[index]; }
};

// Searches level by level, so the match nearest to the root wins. The root itself is never
// matched.
Place FindDescendant(Data& root, std::string_view name) {
  std::vector<Data*> queue{&root};
  for (size_t next = 0; next < queue.size(); ++next) {
    Data* children = queue[next]->Find("children");
    for (size_t index = 0; children && index < children->Items().size(); ++index) {
      Data& child = children->Items()[index];
      if (child["name"].IsScalar() && child["name"].Text() == name) return {&children->Items(), index};
      queue.push_back(&child);
    }
  }
  return {};
}

// Each name may lie at any depth below the one before: "Panel/Title" finds a "Title" anywhere
// under "Panel". A null change, such as an override whose `if` failed, leaves the node alone.
void Override(Data& root, const std::string& path, Data change) {
  Place place;
  for (const std::string& name : Split(path, "/")) {
    place = FindDescendant(place.siblings ? place.Get() : root, name);
    if (!place.siblings) change.Fail(fmt::format("there is no node \"{}\" to override", path));
  }
  if (IsTruthy(change["remove"])) {
    place.siblings->erase(place.siblings->begin() + static_cast<std::ptrdiff_t>(place.index));
  } else if (!change.IsNull()) {
    // A `remove` that is false must not end up as a field of the node.
    change.Erase("remove");
    Merge(place.Get(), std::move(change));
  }
}

class Expander {
 public:
  explicit Expander(const DocumentLookup& lookup) : _lookup(lookup) {}

  Data ExpandDocument(const Data& document, const Data& arguments) {
    const Data& params = document["params"];
    Variables variables;
    for (const std::string& name : params.Keys()) {
      // Arguments arrive already expanded in the scope of the caller. A default is expanded here
      // and can refer to the parameters before it. The caller's other variables are not visible in
      // the document.
      variables[name] = arguments.Has(name) ? arguments[name] : Expand(params[name], variables);
    }
    return Expand(document, variables);
  }

 private:
  Data Expand(const Data& data, const Variables& variables) {
    if (data.IsScalar()) return ExpandScalar(data, variables);
    if (data.IsList()) return ExpandList(data, variables);
    if (data.IsMap()) return IsWanted(data, variables) ? ExpandMap(data, variables) : Data(Kind::Null, data);
    return data;
  }

  static Data ExpandScalar(const Data& data, const Variables& variables) {
    const std::string_view text = data.Text();
    // A value that is only "$name" becomes the variable's data itself, even a list or a map,
    // whereas "${name}" inserts text.
    if (text.starts_with('$') && IsVariableName(text.substr(1))) return ValueOf(text.substr(1), variables, data);
    return Data(Kind::Scalar, data, Interpolate(data.Text(), variables, data));
  }

  bool IsWanted(const Data& data, const Variables& variables) {
    return (!data.Has("if") || IsTruthy(Expand(data["if"], variables))) && !IsTruthy(Expand(data["unless"], variables));
  }

  Data ExpandList(const Data& list, const Variables& variables) {
    Data result(Kind::List, list);
    for (const Data& item : list.Items()) {
      // Must come before the condition, which may refer to `item` and `index` and is therefore
      // checked for each round.
      if (item.Has("each")) {
        Repeat(item, variables, result);
      } else if (IsWanted(item, variables)) {
        // An unwanted item leaves no gap in a list; as a value in a map it would become null.
        result.Append(Expand(item, variables));
      }
    }
    return result;
  }

  // Takes the variables by value, so `item` and `index` vanish after the repeat and an inner
  // repeat can hide those of an outer one.
  void Repeat(const Data& pattern, Variables variables, Data& list) {
    const Data source = Expand(pattern["each"], variables);
    std::vector<Data> items = source.IsMap() ? std::vector<Data>() : source.AsList();
    if (source.IsMap()) {
      // Both ends are included: from 1 to 3 gives 1, 2 and 3, and from 3 to 1 gives nothing.
      for (int number = source["from"].Int(); number <= source["to"].Int(); ++number) {
        items.emplace_back(Kind::Scalar, source, std::to_string(number));
      }
    }
    for (size_t index = 0; index < items.size(); ++index) {
      variables["item"] = items[index];
      // Counts the items of the source, so the ones left out by a condition still use up a number.
      variables["index"] = Data(Kind::Scalar, source, std::to_string(index));
      if (IsWanted(pattern, variables))
        list.Append(Expand(pattern.Has("value") ? pattern["value"] : pattern, variables));
    }
  }

  Data ExpandMap(const Data& map, const Variables& variables) {
    Data own(Kind::Map, map);
    for (size_t index = 0; index < map.Keys().size(); ++index) {
      const std::string& key = map.Keys()[index];
      if (std::ranges::count(kDirectives, key) > 0) continue;
      own.Set(Interpolate(key, variables, map), Expand(map.Items()[index], variables));
    }
    if (!map.Has("use")) return own;

    Data result(Kind::Map, map);
    const Data arguments = Expand(map["with"], variables);
    // Every used document strikes out the parameters it declares. Several documents can thus share
    // one `with`, and a name that none of them knows is reported.
    std::vector<std::string> unused = arguments.Keys();
    for (const Data& address : Expand(map["use"], variables).AsList()) Merge(result, Use(address, arguments, unused));
    if (!unused.empty()) arguments.Fail(fmt::format("what is used here has no parameter \"{}\"", unused.front()));
    // Merged after the used documents, so the map's own values win.
    Merge(result, std::move(own));

    const Data overrides = Expand(map["override"], variables);
    for (const std::string& path : overrides.Keys()) Override(result, path, overrides[path]);
    return result;
  }

  Data Use(const Data& address, const Data& arguments, std::vector<std::string>& unusedArguments) {
    const Data* document = _lookup(address.Text());
    if (!document) address.Fail(fmt::format("there is no document \"{}\"", address.Text()));
    // Documents that use each other in a circle would recurse without end; the 33rd nested use is
    // refused.
    if (++_depth > kMaxUseDepth) address.Fail(fmt::format("\"{}\" uses itself", address.Text()));
    for (const std::string& name : (*document)["params"].Keys()) std::erase(unusedArguments, name);

    Data used = ExpandDocument(*document, arguments);
    // These keys belong to the document and would otherwise be merged into the node that uses it.
    for (const char* key : kDocumentKeys) used.Erase(key);
    --_depth;
    return used;
  }

  const DocumentLookup& _lookup;
  int _depth = 0;
};

}  // namespace

Data ExpandDocument(const Data& document, const DocumentLookup& lookup) {
  // Without arguments, every parameter of the outermost document takes its default.
  return Expander(lookup).ExpandDocument(document, Data());
}

}  // namespace engine
