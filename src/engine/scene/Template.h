#pragma once

#include "engine/base/Asset.h"
#include "engine/scene/Node.h"

namespace engine {

/// An authored tree of nodes to copy from. It is shared and writable, and later copies carry what code changes in
/// it; but it gets no callbacks and no search finds it. A scene's content is a template too.
class Template : public Asset {
 public:
  explicit Template(std::shared_ptr<Node> root) : _root(std::move(root)) {}
  Node& Root() const { return *_root; }

 private:
  std::shared_ptr<Node> _root;
};

}  // namespace engine
