/*
 * Reads authored data into fields described at run time, and copies such fields between objects.
 * `ReadFields` walks the keys of a map; each field's type-erased `read` comes back through
 * `ReadValue` to the `ReadPlain` overloads, `FindNode` or `ReadAsset`, or to `ReadFields` again
 * for a nested struct. A fault is raised at the value that caused it, and `ReadFields` gathers the
 * faults of its fields so that one pass reports them together.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/base/Strings.h"
#include "engine/scene/Document.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

using Nodes = std::vector<Node*>;
using NodeTest = std::function<bool(const Node&)>;

Nodes ChildrenOf(const Nodes& parents) {
  Nodes children;
  for (const Node* parent : parents) {
    for (const auto& child : parent->ChildList()) children.push_back(child.get());
  }
  return children;
}

/// The matches of `segments` on the first level, from `level` downward, that has any.
Nodes Match(Nodes level, std::span<const std::string> segments, const NodeTest& fits) {
  // For "Panel/Title", each `Panel` on this level is tried, and `Title` may lie at any depth below
  // it because the recursive call descends by itself. If no `Panel` here leads to a `Title`, the
  // search goes one level down.
  for (; !level.empty(); level = ChildrenOf(level)) {
    Nodes matches;
    for (Node* node : level) {
      if (segments.front() != "nearest" && node->Name() != segments.front()) continue;
      if (segments.size() > 1) {
        for (Node* match : Match(ChildrenOf({node}), segments.subspan(1), fits)) matches.push_back(match);
      } else if (fits(*node)) {
        matches.push_back(node);
      }
    }
    // A shallow match hides deeper ones. Several matches are all returned, which lets `FindNode`
    // report the ambiguity.
    if (!matches.empty()) return matches;
  }
  return {};
}

/// Runs a check of the asset source, whose errors do not know where the name was written.
template <class Check>
auto At(const Data& data, Check check) {
  try {
    return check();
  } catch (const std::exception& error) {
    data.Fail(error.what());
  }
}

void CheckNames(const FieldInfo& field, const Data& data, AssetSource& assets) {
  // Lists and maps are walked down to their scalars, so a field that holds several names has each
  // one checked. Empty text means no name and passes.
  for (const Data& item : data.Items()) CheckNames(field, item, assets);
  if (!data.IsScalar() || data.Text().empty()) return;
  At(data, [&] { field.isAddress ? assets.CheckAddress(data.Text()) : assets.CheckStringKey(data.Text()); });
}

void ReadField(const TypeInfo& type, void* object, const std::string& name, const Data& value, const Reader& reader) {
  const FieldInfo* field = type.FindField(name);
  if (!field) value.Fail(fmt::format("{} has no field \"{}\"", type.name, name));
  field->type->read(field->In(object), value, reader);
  if (field->isAddress || field->isStringKey) CheckNames(*field, value, reader.assets);
}

template <class Vector>
void ReadVector(Vector& value, const Data& data) {
  // One number fills every axis: `2` read into a `Vec3` gives (2, 2, 2).
  if (data.IsScalar()) {
    value = Vector(data.Float());
    return;
  }
  // A short list leaves the later axes as they were: `[5, 6]` read into (1, 2, 3) gives (5, 6, 3).
  int axis = 0;
  for (const Data& item : detail::ListItems(data, Vector::length())) value[axis++] = item.Float();
}

}  // namespace

Node& Reader::FindNode(const Data& path, bool (*fits)(const Node&), std::string_view wanted) const {
  if (!node) path.Fail("a table cannot refer to a node");
  if (path.Text() == ".") {
    if (!fits(*node)) path.Fail(fmt::format("this node has no {}", wanted));
    return *node;
  }
  const std::vector<std::string> segments = Split(path.Text(), "/");
  // The scope itself is the first level, so the own node or an ancestor can match by name too. An
  // outer scope is tried only when the inner one has no match, so a near node wins over a far one
  // of the same name.
  for (Ref<Node> scope = node; scope; scope = scope->Parent()) {
    const Nodes matches = Match({scope.Get()}, segments, fits);
    if (matches.size() > 1) {
      path.Fail(fmt::format("\"{}\" could be {} or {}", path.Text(), matches[0]->Path(), matches[1]->Path()));
    }
    if (!matches.empty()) return *matches.front();
  }
  path.Fail(fmt::format("there is no {} at \"{}\"", wanted, path.Text()));
}

std::shared_ptr<Asset> Reader::ReadAsset(const Data& data, std::string_view kind) const {
  if (data.IsMap()) {
    Data document = data;
    // An asset written in place may omit its `type`, and the type that the field expects fills in.
    // The change goes into a copy, since `data` belongs to the caller.
    if (!document.Has("type")) document.Set("type", Data(Data::Kind::Scalar, data, std::string(kind)));
    return BuildAsset(document, assets);
  }
  const std::string& address = data.Text();
  return address.empty() ? nullptr : At(data, [&] { return assets.Require(address, kind); });
}

Object* Remap::operator()(Object* original) const {
  const auto found = _copies.find(original);
  // Null is never a key, as `Add` takes references, so an empty reference stays empty in the copy.
  return found == _copies.end() ? original : found->second;
}

void ReadFields(const TypeInfo& type, void* object, const Data& data, const Reader& reader) {
  if (!data.IsMap()) data.Fail(fmt::format("expected the fields of {}", type.name));
  std::vector<std::string> faults;
  for (size_t index = 0; index < data.Keys().size(); ++index) {
    try {
      ReadField(type, object, data.Keys()[index], data.Items()[index], reader);
    } catch (const ContentError& error) {
      faults.emplace_back(error.what());
    }
  }
  for (const FieldInfo& field : type.fields) {
    if (!field.isRequired) continue;
    // This looks at what was written, not at the object, so a default value in the object does not
    // satisfy a required field.
    const Data& value = data[field.name];
    if (value.IsNull() || (value.IsScalar() && value.Text().empty())) {
      faults.push_back(fmt::format("{}: {} needs \"{}\"", data.Where(), type.name, field.name));
    }
  }
  // `afterRead` therefore sees only objects whose fields were all read. After a throw, the fields
  // without faults keep their new values.
  if (!faults.empty()) throw ContentError(Join(faults, "\n"));
  if (type.afterRead) type.afterRead(object, data, reader);
}

void CopyFields(const TypeInfo& type, void* to, const void* from, const Remap& remap) {
  // `In` is given a non-const pointer, but `copy` takes its source as `const void*` and does not
  // write through it.
  for (const FieldInfo& field : type.fields) field.type->copy(field.In(to), field.In(const_cast<void*>(from)), remap);
}

namespace detail {

void ReadPlain(bool& value, const Data& data) { value = data.Bool(); }
void ReadPlain(std::string& value, const Data& data) { value = data.Text(); }
void ReadPlain(Seconds& value, const Data& data) { value = Seconds(data.Number()); }
void ReadPlain(Vec2& value, const Data& data) { ReadVector(value, data); }
void ReadPlain(Vec3& value, const Data& data) { ReadVector(value, data); }
void ReadPlain(Vec4& value, const Data& data) { ReadVector(value, data); }
void ReadPlain(Layer& value, const Data& data) { value = Layer(data.Text()); }
void ReadPlain(Data& value, const Data& data) { value = data; }

void ReadPlain(Color& value, const Data& data) {
  if (data.IsScalar()) {
    const std::optional<Color> color = Color::FromHex(data.Text());
    if (!color) data.Fail(fmt::format("\"{}\" is not a colour", data.Text()));
    value = *color;
    return;
  }
  // Channels start at 1, so `[1, 0, 0]` becomes an opaque red.
  Vec4 channels(1);
  ReadVector(channels, data);
  value = {channels.x, channels.y, channels.z, channels.w};
}

void ReadPlain(Rect& value, const Data& data) {
  // The order is min x, min y, max x, max y, and corners left out are 0.
  Vec4 corners(0);
  ReadVector(corners, data);
  value = {{corners.x, corners.y}, {corners.z, corners.w}};
}

void ReadPlain(LayerMask& value, const Data& data) {
  const bool isAll = data.IsScalar() && data.Text() == "all";
  // A map starts full and loses the names under `except`; a list starts empty and gains its names.
  // A full mask has all bits set, so it also contains layers that get their names later.
  value = isAll || data.IsMap() ? LayerMask::All() : LayerMask();
  if (isAll) return;
  for (const Data& name : (data.IsMap() ? data["except"] : data).AsList()) value.Set(Layer(name.Text()), !data.IsMap());
}

int ReadEnum(const Data& data, const char* const* names, size_t count) {
  // Names are tried before numbers. With the names "left" and "right", both "right" and "1" give
  // 1, while "2" fails.
  const auto index = std::find(names, names + count, data.Text()) - names;
  if (index < static_cast<int>(count)) return static_cast<int>(index);
  const std::optional<int> number = TryParseInt(data.Text());
  if (number && *number >= 0 && *number < static_cast<int>(count)) return *number;
  data.Fail(fmt::format("\"{}\" is not one of {}", data.Text(), fmt::join(names, names + count, ", ")));
}

std::int64_t ReadInteger(const Data& data) {
  const std::optional<std::int64_t> value = TryParseInt64(data.Text());
  if (!value) data.Fail(fmt::format("\"{}\" is not an integer", data.Text()));
  return *value;
}

const std::vector<Data>& ListItems(const Data& data, size_t atMost) {
  if (!data.IsList()) data.Fail("expected a list");
  if (data.Items().size() > atMost) data.Fail(fmt::format("expected at most {} items", atMost));
  return data.Items();
}

}  // namespace detail
}  // namespace engine
