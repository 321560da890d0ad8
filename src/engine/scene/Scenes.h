#pragma once

#include <cstdint>

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace engine {

/// A loaded scene.
class Scene {
 public:
  explicit Scene(std::string name);

  const std::string& Name() const { return _name; }
  /// The unseen node whose children are the scene's top nodes.
  Node& Top() const { return *_top; }
  /// Services that live as long as the scene, over those of the project.
  Container& Services() { return _services; }

 private:
  std::string _name;
  Container _services;
  std::shared_ptr<Node> _top;
};

enum class LoadMode { Single, Additive };

/// The loaded scenes of the run: `Get<Scenes>()`. Fetching a scene by name is the asset library's business.
class Scenes {
 public:
  Scenes();

  /// Builds a scene from `content` and activates its nodes. `Single` first destroys the other scenes, at once, and
  /// makes the new one the active scene.
  Scene& Open(std::string name, const Template& content, LoadMode mode = LoadMode::Single);
  /// Destroys the oldest scene of that name, at once. False when there is none.
  bool Unload(std::string_view name);
  void UnloadAll();

  /// Where nodes without a parent go.
  Scene& Active() const { return *_active; }
  void SetActive(Scene& scene) { _active = &scene; }
  Scene* Named(std::string_view name) const;
  /// The scene that is never unloaded.
  Scene& Kept() const { return *_scenes.front(); }
  /// `Kept` first, then in the order of loading.
  const std::vector<std::shared_ptr<Scene>>& All() const { return _scenes; }
  /// How many scenes have closed so far.
  std::uint64_t Closings() const { return _closings; }

  Signal<const std::string&> loaded;
  Signal<const std::string&> unloaded;

 private:
  void Close(std::shared_ptr<Scene> scene);

  std::vector<std::shared_ptr<Scene>> _scenes;
  Scene* _active;
  std::uint64_t _closings = 0;
};

/// The first active node of that name, or at "Name/Child", in any loaded scene.
Ref<Node> FindNode(std::string_view path);
/// The active nodes with that tag.
std::vector<Ref<Node>> FindAllTagged(std::string_view tag);
Ref<Node> FindTagged(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::Active) {
  std::vector<Ref<T>> found;
  for (const auto& scene : Get<Scenes>().All()) {
    for (Ref<T>& component : scene->Top().GetAllInTree<T>(search)) found.push_back(std::move(component));
  }
  return found;
}

template <class T>
Ref<T> FindComponent(Search search = Search::Active) {
  const auto all = FindComponents<T>(search);
  return all.empty() ? Ref<T>() : all.front();
}

}  // namespace engine
