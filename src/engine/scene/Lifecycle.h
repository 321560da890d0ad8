#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Takes nodes and components through activation, their callbacks and destruction. Internal to the engine.
///
/// Callbacks may do anything to the tree, so walks go over copies, and memory is freed only between frames.
class Lifecycle {
 public:
  static std::shared_ptr<Node> MakeSceneTop(Scene& scene);
  static std::shared_ptr<Component> Attach(Node& node, const TypeInfo& type);
  /// Links `node` last under `parent`, without activating it.
  static void Link(const std::shared_ptr<Node>& node, Node& parent);
  static std::shared_ptr<Node> Unlink(Node& node);
  /// Cuts the ties of what a node owned, as its memory goes.
  static void Orphan(Node& node);

  /// Brings a tree in line with its switches and its parent, with the callbacks that follow from it.
  static void Refresh(Node& node);
  static void RefreshChildren(Node& parent);
  static void Refresh(Component& component);

  void DestroyLater(Node& node);
  void DestroyLater(Component& component);
  void DestroyChildrenNow(Node& parent);
  /// Keeps the memory of something destroyed until the frame is over.
  void Bury(std::shared_ptr<void> remains) { _remains.push_back(std::move(remains)); }
  void FinishFrame();

  void StartNewComponents();
  /// Calls every running component that has been started and whose class has the callback.
  void Call(FrameCallback callback);

 private:
  void List(Component& component);
  static void UpdateActive(Node& node, std::vector<std::shared_ptr<Component>>& affected);
  static void MarkDestroyed(Node& node);
  static void SayFarewell(Component& component);
  /// Disables all, then says farewell to all, so that callbacks still find their neighbours alive.
  void DestroyNow(const std::vector<std::shared_ptr<Node>>& nodes);
  void DestroyNow(Component& component);

  std::vector<std::shared_ptr<Component>> _running;
  /// For each per-frame callback, those of `_running` whose class has it, in the same order.
  std::array<std::vector<std::shared_ptr<Component>>, kFrameCallbacks> _called;
  /// Whether one of `_running` has stopped since the list was last swept.
  bool _someStopped = false;
  /// Those that began to run before they were started, so that a frame need not look at all of them.
  std::vector<std::shared_ptr<Component>> _starting;
  std::vector<Ref<Node>> _doomedNodes;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<std::shared_ptr<void>> _remains;
};

}  // namespace engine
