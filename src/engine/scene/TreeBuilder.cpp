/*
 * Builds node trees from documents and copies existing ones. `Build` works in two passes:
 * `ReadNode` makes the nodes, attaches components and queues their data, then `ReadComponent`
 * fills the fields. `Copy` also goes twice over the tree: `CopyShape` pairs originals with twins
 * in a `Remap`, and `CopyComponents` copies the fields with its help. `Attempt` gathers faults so
 * that building can go on past them, and `Instantiate` places a finished copy under a parent.
 */
#include "engine/scene/TreeBuilder.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/base/Strings.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

/// `[x, y]` or `[x, y, z]` over `fallback`; a single number goes to the axes that `single` marks.
Vec3 ReadAxes(const Data& data, Vec3 fallback, Vec3 single) {
  // With `single` (0, 0, 1) and a zero fallback, 30 becomes (0, 0, 30); with both at 1, as for
  // scale, 2 becomes (2, 2, 2).
  if (data.IsScalar()) return fallback * (1.f - single) + single * data.Float();
  int axis = 0;
  for (const Data& item : detail::ListItems(data, 3)) fallback[axis++] = item.Float();
  return fallback;
}

}  // namespace

template <class Step>
void TreeBuilder::Attempt(const Object& object, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    // One error may carry several faults, a line each, as the one from `Build` does. Each line
    // gets the path of the object.
    for (const std::string& fault : Split(error.what(), "\n")) {
      _faults.push_back(fmt::format("{} [in {}]", fault, object.Path()));
    }
  }
}

std::shared_ptr<Node> TreeBuilder::Build(const Data& document, AssetSource& assets) {
  TreeBuilder builder(assets);
  auto root = std::make_shared<Node>();
  // Not wrapped in `Attempt`: a document that is no map throws at once, as there is nothing to go
  // on with.
  builder.ReadNode(*root, document);
  for (const auto& [component, fields] : builder._unread) {
    builder.Attempt(*component, [&] { builder.ReadComponent(*component, *fields); });
  }
  if (!builder._faults.empty()) throw ContentError(Join(builder._faults, "\n"));
  return root;
}

void TreeBuilder::ReadNode(Node& node, const Data& data) {
  if (!data.IsMap()) data.Fail("expected a node");
  if (data.Has("name")) node._name = data["name"].Text();
  // `position` comes last because it adds to what `rect` has set.
  for (size_t index = 0; index < data.Keys().size(); ++index) {
    const std::string& key = data.Keys()[index];
    const Data& value = data.Items()[index];
    // A null value counts as absent, so even a component key attaches nothing then.
    if (value.IsNull() || key == "position") continue;
    // A capital letter is enough, so that a misspelt component is reported as an unknown component
    // and not as an unknown attribute.
    const bool isComponent =
        TypeInfo::Named(key) || (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())));
    Attempt(node, [&] { isComponent ? AddComponent(node, key, value) : ReadAttribute(node, key, value); });
  }
  if (data.Has("position"))
    Attempt(node, [&] { node._position += ReadAxes(data["position"], Vec3(0), Vec3(1, 1, 0)); });
  node.Moved();

  for (const Data& childData : data["children"].Items()) {
    const auto child = std::make_shared<Node>();
    // The child starts with its parent's layer, and a `layer` of its own replaces it. Children are
    // read after all the node's attributes, so it does not matter whether `layer` is written
    // before or after `children`.
    child->_layer = node._layer;
    Lifecycle::Link(child, node);
    Attempt(node, [&] { ReadNode(*child, childData); });
  }
}

void TreeBuilder::ReadAttribute(Node& node, const std::string& key, const Data& value) {
  if (key == "active") {
    node._activeSelf = value.Bool();
  } else if (key == "tag") {
    node._tag = value.Text();
  } else if (key == "layer") {
    node._layer = Layer(value.Text());
  } else if (key == "rotation") {
    node._rotation = ReadAxes(value, Vec3(0), Vec3(0, 0, 1));
  } else if (key == "scale") {
    node._scale = ReadAxes(value, Vec3(1), Vec3(1));
  } else if (key == "rect") {
    ReadRect(node, value);
  } else if (key == "children") {
    // Called for its check alone; the result is dropped, and `ReadNode` makes the children later.
    detail::ListItems(value);
  } else if (key != "name") {
    value.Fail(fmt::format("a node has no \"{}\"", key));
  }
}

void TreeBuilder::AddComponent(Node& node, const std::string& key, const Data& fields) {
  // Anything from `#` on only keeps keys apart, so that a node can hold two components of one
  // type: `Image#2` names the type `Image`. Without a `#`, the whole key is the name.
  const TypeInfo* type = TypeInfo::Named(key.substr(0, key.find('#')));
  if (!type || !type->makeComponent) fields.Fail(fmt::format("there is no component \"{}\"", key));
  // Plain pointers are enough here: the tree holds the component and the document holds the
  // fields, and both last until `Build` has read them.
  _unread.emplace_back(Lifecycle::Attach(node, *type).get(), &fields);
}

void TreeBuilder::ReadComponent(Component& component, Data fields) {
  if (fields.Has("enabled")) component.SetEnabled(fields["enabled"].Bool());
  // `enabled` belongs to every component and was dealt with above, so it is taken out before the
  // type's own fields are read.
  fields.Erase("enabled");
  // The cast to `void*` gives the start of the most derived object, which may differ from the
  // address of its `Component` part.
  ReadFields(component.Type(), dynamic_cast<void*>(&component), fields, Reader{_assets, &component.GetNode()});
  component.OnFieldsChanged();
}

std::shared_ptr<Node> TreeBuilder::Copy(const Node& original) {
  Remap remap;
  std::shared_ptr<Node> copy = CopyShape(original, remap);
  CopyComponents(*copy, original, remap);
  // Called only when every field in the tree is copied, so no component sees a half-filled
  // neighbour.
  for (Component* component : copy->ComponentsInTree(Search::All)) component->OnFieldsChanged();
  return copy;
}

std::shared_ptr<Node> TreeBuilder::CopyShape(const Node& original, Remap& remap) {
  auto copy = std::make_shared<Node>();
  remap.Add(original, *copy);
  copy->_name = original._name;
  copy->_tag = original._tag;
  copy->_layer = original._layer;
  copy->_activeSelf = original._activeSelf;
  copy->_position = original._position;
  copy->_rotation = original._rotation;
  copy->_scale = original._scale;
  copy->_hasRect = original._hasRect;
  copy->_anchorMin = original._anchorMin;
  copy->_anchorMax = original._anchorMax;
  copy->_pivot = original._pivot;
  copy->_extraSize = original._extraSize;
  for (const auto& component : original._components) {
    // Twins are attached in the order of the originals, because `CopyComponents` pairs them by
    // index. Their fields must wait until `remap` knows the whole tree, since a field may refer to
    // a node further on.
    const std::shared_ptr<Component> twin = Lifecycle::Attach(*copy, component->Type());
    twin->SetEnabled(component->IsEnabled());
    remap.Add(*component, *twin);
  }
  for (const auto& child : original._children) Lifecycle::Link(CopyShape(*child, remap), *copy);
  return copy;
}

void TreeBuilder::CopyComponents(Node& copy, const Node& original, const Remap& remap) {
  for (size_t index = 0; index < original._components.size(); ++index) {
    const Component& from = *original._components[index];
    CopyFields(from.Type(), dynamic_cast<void*>(copy._components[index].get()), dynamic_cast<const void*>(&from),
               remap);
  }
  for (size_t index = 0; index < original._children.size(); ++index) {
    CopyComponents(*copy._children[index], *original._children[index], remap);
  }
}

Ref<Node> Instantiate(const Node& original, Ref<Node> parent, Keep keep) {
  const std::shared_ptr<Node> copy = TreeBuilder::Copy(original);
  copy->SetName(original.Name() + "(Clone)");
  if (keep == Keep::World) {
    copy->SetScale(original.WorldScale());
    // The copy has no parent yet, so its local values are its world values; `SetParent` is then
    // asked to keep them.
    copy->SetLocalPosition(original.WorldPosition());
  }
  // Without a parent the copy goes under the top of the active scene. Linking comes last, so the
  // copy joins with its name and placement already set.
  copy->SetParent(parent ? *parent : Get<Scenes>().Active().Top(), keep);
  return *copy;
}

Ref<Node> Instantiate(const std::shared_ptr<Template>& original, Ref<Node> parent, Keep keep) {
  if (!original) throw std::invalid_argument("there is no template to copy");
  // `original` refers to the caller's pointer, which may be reset while the copy is made. This
  // second owner keeps the tree alive until the end.
  const std::shared_ptr<Template> keptWhileCopied = original;
  return Instantiate(keptWhileCopied->Root(), std::move(parent), keep);
}

}  // namespace engine
