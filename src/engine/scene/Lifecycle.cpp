/*
 * Carries nodes and components from attachment to the release of their memory. Linking only
 * changes the tree; `Refresh` then works out which nodes became active or inactive and brings
 * their components in line. A component that begins to run joins the per-frame lists and waits in
 * `_starting` for `OnStart`, after which `Call` reaches it. `DestroyLater` queues requests for
 * `FinishFrame`, which carries them out, sweeps stopped components from the lists and finally lets
 * go of what `Bury` kept.
 */
#include "engine/scene/Lifecycle.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/scene/Schema.h"
#include "engine/scene/TreeChanges.h"

namespace engine {
namespace {

template <class T>
std::shared_ptr<T> Share(T& object) {
  // The object must already be owned by a `std::shared_ptr`, or `shared_from_this` throws.
  return std::static_pointer_cast<T>(object.shared_from_this());
}

}  // namespace

std::shared_ptr<Node> Lifecycle::MakeSceneTop(Scene& scene) {
  auto top = std::make_shared<Node>();
  top->_sceneHeld = &scene;
  // Set by hand because `UpdateActive` treats a node without a parent as inactive; run on the top
  // itself, it would switch the scene off.
  top->_active = true;
  return top;
}

// Runs no callbacks; `OnCreate` and `OnEnable` wait for a `Refresh` of the component.
std::shared_ptr<Component> Lifecycle::Attach(Node& node, const TypeInfo& type) {
  if (!type.makeComponent) throw std::logic_error(fmt::format("{} is not a component", type.name));
  std::shared_ptr<Component> component = type.makeComponent();
  component->_node = &node;
  component->_type = &type;
  node._components.push_back(component);
  TreeChanges::Note();
  return component;
}

void Lifecycle::Link(const std::shared_ptr<Node>& node, Node& parent) {
  // World placement depends on the parent, so the node and its descendants must be computed anew.
  node->Moved();
  node->_parent = &parent;
  parent._children.push_back(node);
  TreeChanges::Note();
}

std::shared_ptr<Node> Lifecycle::Unlink(Node& node) {
  // Taken before the erase, since the parent's list may hold the last other reference to the node.
  std::shared_ptr<Node> owner = Share(node);
  if (node._parent) std::erase(std::exchange(node._parent, nullptr)->_children, owner);
  TreeChanges::Note();
  return owner;
}

void Lifecycle::Orphan(Node& node) {
  if (!node.IsDestroyed()) MarkDestroyed(node);
  // A child held elsewhere can outlive this node, and its link would then point at freed memory.
  for (const auto& child : node._children) child->_parent = nullptr;
  if (!node._children.empty()) TreeChanges::Note();
}

void Lifecycle::Refresh(Node& node) {
  // All flags first, so that the first callback already sees the whole tree in its new state.
  std::vector<std::shared_ptr<Component>> affected;
  UpdateActive(node, affected);
  for (const auto& component : affected) Refresh(*component);
}

void Lifecycle::RefreshChildren(Node& parent) {
  std::vector<std::shared_ptr<Component>> affected;
  for (const auto& child : parent._children) UpdateActive(*child, affected);
  for (const auto& component : affected) Refresh(*component);
}

void Lifecycle::UpdateActive(Node& node, std::vector<std::shared_ptr<Component>>& affected) {
  const bool active = node._activeSelf && node._parent && node._parent->_active && !node.IsDestroyed();
  // Flags further down depend on this one, so the walk ends where nothing changes. A switch
  // flipped deeper in the tree needs a `Refresh` from its own node.
  if (active == node._active) return;
  node._active = active;
  if (active) ++node._activations;
  affected.insert(affected.end(), node._components.begin(), node._components.end());
  for (const auto& child : node._children) UpdateActive(*child, affected);
}

void Lifecycle::Refresh(Component& component) {
  const auto isOnActiveNode = [&] { return !component._dying && component._node->_active; };
  // `OnCreate` runs once, the first time the node is active, even if the component is disabled.
  if (isOnActiveNode() && !std::exchange(component._created, true)) Guarded(&component, [&] { component.OnCreate(); });

  // Asked again because `OnCreate` may have deactivated the node or destroyed the component.
  const bool shouldRun = isOnActiveNode() && component._enabled;
  // The flag changes before the callback, so a nested `Refresh` from within it compares against
  // the new state and does not repeat the call.
  if (std::exchange(component._running, shouldRun) == shouldRun) return;
  // One that stops and resumes before the next sweep is still listed; adding it again would call
  // it twice a frame.
  if (shouldRun && !std::exchange(component._listed, true)) Get<Lifecycle>().List(component);
  if (!shouldRun && component._listed) Get<Lifecycle>()._someStopped = true;
  if (shouldRun && !component._started) Get<Lifecycle>()._starting.push_back(Share(component));
  Guarded(&component, [&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::List(Component& component) {
  std::shared_ptr<Component> owner = Share(component);
  for (int callback = 0; callback < kFrameCallbacks; ++callback) {
    // For example, `frameCallbacks` of 5, binary 101, puts the component on lists 0 and 2.
    if (component._type->frameCallbacks & (1u << callback)) _called[callback].push_back(owner);
  }
  _running.push_back(std::move(owner));
}

void Lifecycle::DestroyLater(Node& node) {
  if (!std::exchange(node._doomed, true)) _doomedNodes.emplace_back(node);
}

void Lifecycle::DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }

// Callbacks may add children meanwhile, so this repeats until none are left. It works on a copy
// because `Unlink` edits `_children`.
void Lifecycle::DestroyChildrenNow(Node& parent) {
  while (!parent._children.empty()) DestroyNow(std::vector(parent._children));
}

void Lifecycle::DestroyNow(const std::vector<std::shared_ptr<Node>>& nodes) {
  for (const auto& node : nodes) node->SetActive(false);
  std::vector<std::shared_ptr<Component>> components;
  for (const auto& node : nodes) {
    // Owners are gathered before any farewell, so the loop below holds even if `OnDestroy` removes
    // other components.
    for (Component* component : node->ComponentsInTree(Search::All)) components.push_back(Share(*component));
  }
  for (const auto& component : components) SayFarewell(*component);
  for (const auto& node : nodes) {
    Bury(Unlink(*node));
    MarkDestroyed(*node);
  }
}

void Lifecycle::DestroyNow(Component& component) {
  SayFarewell(component);
  // A callback during the farewell may already have destroyed it.
  if (component.IsDestroyed()) return;
  const std::shared_ptr<Component> owner = Share(component);
  std::erase(component._node->_components, owner);
  TreeChanges::Note();
  component.MarkDestroyed();
  Bury(owner);
}

void Lifecycle::SayFarewell(Component& component) {
  if (std::exchange(component._dying, true)) return;
  // With `_dying` set, `Refresh` can only disable, so `OnDisable` precedes `OnDestroy`. A
  // component that was never created gets neither.
  Refresh(component);
  if (component._created) Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::MarkDestroyed(Node& node) {
  node.MarkDestroyed();
  node._active = false;
  for (const auto& component : node._components) {
    component->_dying = true;
    component->MarkDestroyed();
  }
  for (const auto& child : node._children) MarkDestroyed(*child);
}

void Lifecycle::FinishFrame() {
  // Callbacks may queue more destruction. Each queue is swapped out before its walk, so new
  // requests land in a fresh one and are handled in another round.
  while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
      if (node) DestroyNow({Share(*node)});
    }
  }
  if (std::exchange(_someStopped, false)) {
    // `_listed` is settled first because the same test then filters `_running` and each list in
    // `_called`.
    for (const auto& component : _running) component->_listed = component->_running;
    const auto isUnlisted = [](const auto& component) { return !component->_listed; };
    std::erase_if(_running, isUnlisted);
    for (auto& called : _called) std::erase_if(called, isUnlisted);
  }
  // The list is detached before it is cleared, so a destructor that buries something adds to a new
  // list, not the one being emptied.
  std::exchange(_remains, {}).clear();
}

void Lifecycle::StartNewComponents() {
  if (_starting.empty()) return;
  // Those that begin to run meanwhile start in this call too. One that stopped first goes on the list again when it
  // begins to run again.
  for (size_t index = 0; index < _starting.size(); ++index) {
    Component& component = *_starting[index];
    // `_started` also keeps a component that is on the list twice from starting twice.
    if (component._running && !std::exchange(component._started, true)) {
      Guarded(&component, [&] { component.OnStart(); });
    }
  }
  // This may be the last reference, so it is kept until `FinishFrame` instead of being dropped
  // here.
  for (auto& component : std::exchange(_starting, {})) Bury(std::move(component));
}

void Lifecycle::Call(FrameCallback callback) {
  // The order must match the values of `FrameCallback`, which index this table and `_called`
  // alike.
  static constexpr std::array<void (Component::*)(), kFrameCallbacks> kMethods = {
      &Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame, &Component::OnEndOfFrame};
  const auto method = kMethods.at(static_cast<size_t>(callback));
  const auto& called = _called.at(static_cast<size_t>(callback));
  // A callback that enables a component can grow this list, which an index survives and an
  // iterator might not. The newcomer is reached in this pass but skipped unless it has had its
  // `OnStart`.
  for (size_t index = 0; index < called.size(); ++index) {
    Component& component = *called[index];
    if (component._running && component._started) Guarded(&component, [&] { (component.*method)(); });
  }
}

}  // namespace engine
