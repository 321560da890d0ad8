#pragma once

#include <string>
#include <vector>

#include "engine/scene/Fields.h"

namespace engine {

/// Makes trees that are not yet part of a scene. Internal to the engine.
class TreeBuilder {
 public:
  /// Throws one `ContentError` with a line for every fault.
  static std::shared_ptr<Node> Build(const Data& document, AssetSource& assets);
  static std::shared_ptr<Node> Copy(const Node& original);

 private:
  explicit TreeBuilder(AssetSource& assets) : _assets(assets) {}

  void ReadNode(Node& node, const Data& data);
  void ReadAttribute(Node& node, const std::string& key, const Data& value);
  void AddComponent(Node& node, const std::string& key, const Data& fields);
  void ReadComponent(Component& component, Data fields);
  template <class Step>
  void Attempt(const Object& object, Step step);

  static std::shared_ptr<Node> CopyShape(const Node& original, Remap& remap);
  static void CopyComponents(Node& copy, const Node& original, const Remap& remap);

  AssetSource& _assets;
  /// Fields are read once the whole tree stands, so that references may point forward.
  std::vector<std::pair<Component*, const Data*>> _unread;
  std::vector<std::string> _faults;
};

/// Sets a node's rectangle from its authored form.
void ReadRect(Node& node, const Data& rect);

}  // namespace engine
