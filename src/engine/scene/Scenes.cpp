/*
 * Keeps the list of loaded scenes and finds active nodes across them. `_scenes[0]` is the kept
 * scene, which both ways of unloading pass over, so the list is never empty after construction.
 * `Open` copies content, links it under a new scene's hidden top node, refreshes it and then
 * announces it; `Close` takes a scene down in the reverse spirit, nodes before services.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Template.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Every active node of every scene, depth first.
std::vector<Node*> ActiveNodes() {
  std::vector<Node*> nodes;
  const auto collect = [&](const auto& self, const Node& parent) -> void {
    for (const auto& child : parent.ChildList()) {
      // An inactive node cannot have active descendants, so its subtree is skipped.
      if (!child->IsActive()) continue;
      nodes.push_back(child.get());
      self(self, *child);
    }
  };
  for (const auto& scene : Get<Scenes>().All()) collect(collect, scene->Top());
  return nodes;
}

}  // namespace

Scene::Scene(std::string name)
    : _name(std::move(name)), _services(&World::Current().Services()), _top(Lifecycle::MakeSceneTop(*this)) {}

Container& Container::Current() { return Get<Scenes>().Active().Services(); }

Scenes::Scenes() : _scenes{std::make_shared<Scene>("Kept"), std::make_shared<Scene>("")}, _active(_scenes[1].get()) {}

Scene& Scenes::Open(std::string name, const Template& content, LoadMode mode) {
  // Copied before anything is unloaded, so a copy that throws leaves the loaded scenes as they
  // were.
  const std::shared_ptr<Node> tree = TreeBuilder::Copy(content.Root());
  if (mode == LoadMode::Single) UnloadAll();

  const auto scene = _scenes.emplace_back(std::make_shared<Scene>(std::move(name)));
  // Even an additive scene becomes active when only the kept one was, as after `UnloadAll`.
  if (mode == LoadMode::Single || _active == &Kept()) _active = scene.get();
  // A root that has components of its own is a node of the scene, not just the list of them.
  if (tree->Components().empty()) {
    // Walks a copy of the list, since `Unlink` takes nodes out of the original.
    for (const auto& node : std::vector(tree->ChildList())) Lifecycle::Link(Lifecycle::Unlink(*node), scene->Top());
  } else {
    Lifecycle::Link(tree, scene->Top());
  }
  Lifecycle::RefreshChildren(scene->Top());
  loaded.Emit(scene->Name());
  return *scene;
}

bool Scenes::Unload(std::string_view name) {
  // Starts past the kept scene, so asking for "Kept" cannot close it, though `Named` does find it.
  const auto found = std::ranges::find(_scenes.begin() + 1, _scenes.end(), name, &Scene::Name);
  if (found == _scenes.end()) return false;
  Close(*found);
  return true;
}

void Scenes::UnloadAll() {
  while (_scenes.size() > 1) Close(_scenes.back());
}

Scene* Scenes::Named(std::string_view name) const {
  const auto found = std::ranges::find(_scenes, name, &Scene::Name);
  return found == _scenes.end() ? nullptr : found->get();
}

// Takes the pointer by value: callers pass an element of `_scenes`, and the erase below would
// change a reference to it.
void Scenes::Close(std::shared_ptr<Scene> scene) {
  Get<Lifecycle>().DestroyChildrenNow(scene->Top());
  scene->Services().Dispose();
  std::erase(_scenes, scene);
  // The latest remaining scene takes over: with Kept, A and an active B, closing B activates A.
  if (_active == scene.get()) _active = _scenes.back().get();
  Get<Lifecycle>().Bury(scene);
  ++_closings;
  if (!scene->Name().empty()) unloaded.Emit(scene->Name());
}

Ref<Node> FindNode(std::string_view path) {
  const size_t slash = path.find('/');
  for (Node* node : ActiveNodes()) {
    if (node->Name() != path.substr(0, slash)) continue;
    const Ref<Node> found = slash == std::string_view::npos ? node : node->Find(path.substr(slash + 1));
    // `Find` ignores activity, so its result is checked here; on a miss the next active node with
    // the first name is tried, at whatever depth it lies.
    if (found && found->IsActive()) return found;
  }
  return {};
}

std::vector<Ref<Node>> FindAllTagged(std::string_view tag) {
  std::vector<Ref<Node>> found;
  for (Node* node : ActiveNodes()) {
    if (node->Tag() == tag) found.emplace_back(node);
  }
  return found;
}

Ref<Node> FindTagged(std::string_view tag) {
  const auto all = FindAllTagged(tag);
  return all.empty() ? Ref<Node>() : all.front();
}

}  // namespace engine
