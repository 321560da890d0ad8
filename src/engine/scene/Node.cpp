/*
 * Edits and searches the node tree. `_children` owns the nodes below, while `_parent` is a plain
 * pointer back, and a scene's top nodes hang under a hidden node that has `_sceneHeld` set.
 * `Create`, `SetParent` and `SetActive` first put the new state in place through Lifecycle or a
 * flag, then call `Lifecycle::Refresh` last so that it sees the finished tree.
 */
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeChanges.h"

namespace engine {

// A waiting coroutine may keep a child or a component in memory; it must not reach this node through them.
Node::~Node() { Lifecycle::Orphan(*this); }

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  const auto node = std::make_shared<Node>();
  node->_name = std::move(name);
  if (parent) node->_layer = parent->_layer;
  Lifecycle::Link(node, parent ? *parent : engine::Get<Scenes>().Active().Top());
  Lifecycle::Refresh(*node);
  return *node;
}

void Node::SetLayerOfTree(Layer layer) {
  _layer = layer;
  for (const auto& child : _children) child->SetLayerOfTree(layer);
}

// `Parent()` is empty below the hidden top node, so a path starts at a scene's top node, as in
// "Menu/Panel", and leaves the hidden one out.
std::string Node::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

void Node::SetActive(bool active) {
  if (active != _activeSelf) TreeChanges::Note();
  _activeSelf = active;
  Lifecycle::Refresh(*this);
}

void Node::Destroy() {
  TreeChanges::Note();
  engine::Get<Lifecycle>().DestroyLater(*this);
}

void Node::DestroyChildren() {
  for (const auto& child : _children) child->Destroy();
}

void Node::KeepAcrossScenes() { SetParent(engine::Get<Scenes>().Kept().Top(), Keep::World); }

Scene* Node::GetScene() const { return _parent ? _parent->GetScene() : _sceneHeld; }

Ref<Node> Node::Parent() const { return _parent && !_parent->_sceneHeld ? _parent : nullptr; }

void Node::SetParent(Ref<Node> parent, Keep keep) {
  // A template has no scene, so there is no top node to fall back on below.
  if (!parent && !GetScene()) throw std::logic_error(Path() + " cannot be moved out of its template");
  Node& target = parent ? *parent : GetScene()->Top();
  if (&target == _parent) return;
  // `IsWithin` also holds for the node itself. A link under a descendant would close a loop:
  // upward walks would not end, and the nodes would own each other.
  if (target.IsWithin(*this)) throw std::logic_error(Path() + " cannot be moved into itself");

  // Taken before the unlinking, because a placement follows from the ancestors that are about to
  // change.
  UpdatePlacement();
  const Placement before = _placement;
  Lifecycle::Link(Lifecycle::Unlink(*this), target);
  if (keep == Keep::World) PlaceAt(before);
  Lifecycle::Refresh(*this);
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return *_children[index];
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  for (const auto& child : _children) children.emplace_back(*child);
  return children;
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  TreeChanges::Note();
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::shared_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  // The range is clamped after the erase, so the index counts places in the list without this
  // node. With A, B, C, D, moving A to 2 leaves B, C, D and gives B, C, A, D; any index above 3
  // puts it last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return *child;
    // A miss does not end the search: for "A/B" with two children named A, the second is tried
    // when the first has no B.
    if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
  // The list grows while it is walked, which visits the tree level by level. It is indexed because
  // `push_back` may move its elements.
  std::vector<const Node*> queue{this};
  for (size_t index = 0; index < queue.size(); ++index) {
    for (const auto& child : queue[index]->_children) {
      if (child->_name == name) return *child;
      queue.push_back(child.get());
    }
  }
  return {};
}

Component& Node::Add(const TypeInfo& type) {
  const std::shared_ptr<Component> component = Lifecycle::Attach(*this, type);
  Lifecycle::Refresh(*component);
  return *component;
}

std::vector<Component*> Node::ComponentsInTree(Search search) const {
  std::vector<Component*> found;
  const auto collect = [&](const auto& self, const Node& node) -> void {
    for (const auto& component : node._components) found.push_back(component.get());
    for (const auto& child : node._children) {
      // A switched-off child hides its whole subtree. Its own switch is tested, not `_active`, so
      // the search also works in a tree that is not active, such as a template.
      if (search == Search::All || child->_activeSelf) self(self, *child);
    }
  };
  collect(collect, *this);
  return found;
}

void Destroy(const Ref<Node>& node) {
  if (node) node->Destroy();
}

}  // namespace engine
