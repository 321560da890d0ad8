#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

class Scene;

template <class T>
const TypeInfo& TypeOf();  // In Schema.h, which a caller of `Node::Add` includes.

/// The component as a `T`, or null. Which classes are a `T` is remembered, since a frame asks it of every component
/// many times over, and a failing `dynamic_cast` is slow.
template <class T>
T* ComponentAs(Component& component) {
  struct Slot {
    const TypeInfo* type = nullptr;
    bool isT = false;
  };
  constexpr int kSlotBits = 7;
  // Made on first use, and only by the threads that ask.
  static thread_local std::unique_ptr<std::array<Slot, size_t{1} << kSlotBits>> known;
  if (!known) known = std::make_unique<std::array<Slot, size_t{1} << kSlotBits>>();
  const TypeInfo* type = &component.Type();
  constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
  Slot& slot = (*known)[(reinterpret_cast<std::uintptr_t>(type) * kGoldenRatio) >> (64 - kSlotBits)];
  if (slot.type != type) slot = {type, dynamic_cast<T*>(&component) != nullptr};
  if (!slot.isT) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>) {
    return static_cast<T*>(&component);
  } else {
    return dynamic_cast<T*>(&component);
  }
}

/// Which values of a node stay as they are when it gets another parent.
enum class Keep { Local, World };
/// Whether a search looks at nodes that are switched off.
enum class Search { Active, All };

/// A named object in a scene's tree, with a transform, perhaps a rectangle, and components. Its parent owns it;
/// everyone else holds a `Ref<Node>`.
class Node final : public Object {
 public:
  ~Node() override;

  /// A new active node, last under `parent`, or at the top of the active scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  Layer GetLayer() const { return _layer; }
  void SetLayer(Layer layer) { _layer = layer; }
  void SetLayerOfTree(Layer layer);
  std::string Path() const override;

  // Life

  /// Its own switch.
  bool IsActiveSelf() const { return _activeSelf; }
  /// Switched on, with all its ancestors, in a loaded scene. Never true in a template.
  bool IsActive() const { return _active; }
  void SetActive(bool active);
  int Activation() const override { return _active ? _activations : kOff; }

  /// Destroys it with its descendants at the end of the frame; until then it stays in the tree.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const { return _doomed; }
  /// Moves it to the top of the scene that is never unloaded.
  void KeepAcrossScenes();
  /// Null in a template.
  Scene* GetScene() const;

  // Tree

  /// Empty at the top of a scene or template.
  Ref<Node> Parent() const;
  /// An empty parent means the top of its scene.
  void SetParent(Ref<Node> parent, Keep keep = Keep::Local);
  bool IsWithin(const Node& ancestor) const;

  int ChildCount() const { return static_cast<int>(_children.size()); }
  /// Throws when there is no such child.
  Ref<Node> Child(int index) const;
  /// A copy of the list, so the tree may change while you walk it.
  std::vector<Ref<Node>> Children() const;
  /// The list itself, for walks that change nothing.
  const std::vector<std::shared_ptr<Node>>& ChildList() const { return _children; }
  int SiblingIndex() const;
  /// Later siblings draw over earlier ones. The index is held within range.
  void SetSiblingIndex(int index);
  void MoveToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  /// The node at "Child/Grandchild", active or not.
  Ref<Node> Find(std::string_view path) const;
  /// The nearest descendant of that name, active or not.
  Ref<Node> FindDescendant(std::string_view name) const;

  // Components. `T` may be any base of a component; for an interface that is no `Component`, use `As`.

  const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

  template <class T>
  T* As() const {
    for (const auto& component : _components) {
      if (T* found = ComponentAs<T>(*component)) return found;
    }
    return nullptr;
  }
  /// Empty when the node has no such component.
  template <class T>
  Ref<T> Get() const {
    return As<T>();
  }
  /// Looks at this node, then upward.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Node* node = this; node; node = node->_parent) {
      if (T* found = node->As<T>()) return found;
    }
    return {};
  }
  /// Looks at this node, then depth first. This node counts even when it is switched off.
  template <class T>
  std::vector<Ref<T>> GetAllInTree(Search search = Search::Active) const {
    std::vector<Ref<T>> found;
    for (Component* component : ComponentsInTree(search)) {
      if (T* match = ComponentAs<T>(*component)) found.emplace_back(match);
    }
    return found;
  }
  template <class T>
  Ref<T> GetInTree(Search search = Search::Active) const {
    const auto all = GetAllInTree<T>(search);
    return all.empty() ? Ref<T>() : all.front();
  }

  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(&Add(TypeOf<T>()));
  }
  Component& Add(const TypeInfo& type);

  // Transform. y is up; angles are degrees, anticlockwise.

  /// Where its pivot is, measured from the parent's pivot.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Vec3 Rotation() const { return _rotation; }
  void SetRotation(Vec3 degrees);
  Vec3 Scale() const { return _scale; }
  void SetScale(Vec3 scale);

  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 position);
  Vec3 WorldScale() const;
  const Affine& ToWorld() const;

  // Rectangle. Anchors are fractions of the parent's rectangle. Setting any of these gives the node a rectangle.

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  /// The point it turns and scales about, as a fraction of its own rectangle.
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);
  /// Where its pivot is, measured from its anchors.
  Vec2 Offset() const { return Vec2(_position); }
  void SetOffset(Vec2 offset);
  /// How much larger it is than the span between its anchors: its size, unless it stretches.
  Vec2 ExtraSize() const { return _extraSize; }
  void SetExtraSize(Vec2 size);
  Vec2 Size() const;
  void SetSize(Vec2 size);
  /// Its corners, measured from the matching corners of its anchors.
  Rect Edges() const;
  void SetEdges(Rect edges);
  /// Its rectangle about its own pivot, and the upright bounds of that in the world.
  Rect LocalRect() const;
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

 private:
  friend class Lifecycle;
  friend class TreeBuilder;

  /// What follows from the ancestors, worked out when asked for.
  struct Placement {
    Affine toWorld;
    Vec2 size{0};
    Vec3 scale{1};
    Vec3 rotation{0};
    float depth = 0;
  };

  std::vector<Component*> ComponentsInTree(Search search) const;
  Vec2 AnchorPoint() const;
  void Moved();
  Vec2 AnchorSpan() const;
  void PlaceAt(const Placement& placement);
  void UpdatePlacement() const;
  template <class Value>
  void Change(Value& member, const Value& value) {
    if (member == value) return;
    member = value;
    Moved();
  }

  std::string _name;
  std::string _tag;
  Layer _layer;
  Node* _parent = nullptr;
  /// Set only on the unseen node that holds a scene's top nodes.
  Scene* _sceneHeld = nullptr;
  std::vector<std::shared_ptr<Node>> _children;
  std::vector<std::shared_ptr<Component>> _components;

  bool _activeSelf = true;
  bool _active = false;
  bool _doomed = false;
  int _activations = 0;

  Vec3 _position{0};
  Vec3 _rotation{0};
  Vec3 _scale{1};
  bool _hasRect = false;
  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _extraSize{0};

  mutable Placement _placement;
  mutable bool _placementStale = true;
};

/// Does nothing for an empty or dead reference.
void Destroy(const Ref<Node>& node);

/// Copies a node with its descendants, last under `parent` or at the top of the active scene. References within the
/// tree go to the copies, others are kept; only described fields are copied. The copy's name ends in "(Clone)".
Ref<Node> Instantiate(const Node& original, Ref<Node> parent = {}, Keep keep = Keep::Local);
/// Throws when the template is null.
Ref<Node> Instantiate(const std::shared_ptr<Template>& original, Ref<Node> parent = {}, Keep keep = Keep::Local);

}  // namespace engine
