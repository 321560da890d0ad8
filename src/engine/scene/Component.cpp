/*
 * Connects a component to its node and to the `Lifecycle`, which carries out enabling and removal.
 * A component may have no node or a destroyed one, so the methods that use the node check for
 * both.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Schema.h"
#include "engine/scene/TreeChanges.h"

namespace engine {

Node& Component::GetNode() const {
  if (!_node || IsDestroyed()) throw DeadReference(_type ? _type->name : "Component", _node != nullptr);
  return *_node;
}

void Component::SetEnabled(bool enabled) {
  // Only a real change is noted, but the refresh below comes either way.
  if (enabled != _enabled) TreeChanges::Note();
  _enabled = enabled;
  if (_node && !IsDestroyed()) Lifecycle::Refresh(*this);
}

void Component::Remove() { Get<Lifecycle>().DestroyLater(*this); }

std::string Component::Path() const {
  if (!_node) return "a component without a node";
  return fmt::format("{} ({})", IsDestroyed() ? "a destroyed node" : _node->Path(), _type->name);
}

int Component::Activation() const { return !_node || IsDestroyed() ? kOff : _node->Activation(); }

}  // namespace engine
