#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

/// Marks a method of `Script` as the handler of the button on a named node. Only a method without parameters that
/// returns nothing or a task compiles.
template <class Script>
struct OnClickAttribute {
  OnClickAttribute(std::string targetObjectName, void (Script::*handler)())
      : TargetObjectName(std::move(targetObjectName)), method(handler) {}
  OnClickAttribute(std::string targetObjectName, engine::Task<> (Script::*handler)())
      : TargetObjectName(std::move(targetObjectName)), method(handler) {}

  /// Empty for the script's own node.
  std::string TargetObjectName;
  std::function<void(Script&)> method;
};

/// Wires a script's handlers to the buttons below it, by the names of their nodes:
///
///     OnClickBinder::Bind(*this, {{"Close", &SlotPanel::Close}, {"Rename", &SlotPanel::Rename}});
class OnClickBinder {
 public:
  /// A node or button that is missing is logged, and the other handlers are still bound.
  template <class Script>
  static void Bind(Script& target, std::initializer_list<OnClickAttribute<std::type_identity_t<Script>>> markers) {
    for (const auto& marker : markers) {
      HandleAttribute(target, marker.TargetObjectName, [&target, method = marker.method] { method(target); });
    }
  }

  /// The first node of that name, looking at `parent` itself and then through each child's whole tree in turn.
  static engine::Ref<engine::Node> FindDeepChild(engine::Node& parent, std::string_view name);

 private:
  static void HandleAttribute(engine::Component& target, const std::string& name, std::function<void()> handler);
};

}  // namespace game
