#pragma once

#include "engine/scene/Schema.h"

namespace game::ComponentTransformExtensions {

/// The node's component of this type, which is added when it has none.
template <class T>
engine::Ref<T> GetOrAddComponent(engine::Node& node) {
  if (engine::Ref<T> existing = node.Get<T>()) return existing;
  return node.Add<T>();
}

}  // namespace game::ComponentTransformExtensions
