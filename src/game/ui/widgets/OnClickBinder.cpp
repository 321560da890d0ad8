/*
 * Finds the node a handler names, takes the button on it and adds the handler to its click event;
 * a step that fails logs an error and returns without binding.
 */
#include "game/ui/widgets/OnClickBinder.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace game {

engine::Ref<engine::Node> OnClickBinder::FindDeepChild(engine::Node& parent, std::string_view name) {
  if (parent.Name() == name) return parent;
  for (const auto& child : parent.ChildList()) {
    // The search goes depth first, so a match deep inside an earlier child wins over a later
    // direct child of the same name.
    if (engine::Ref<engine::Node> found = FindDeepChild(*child, name)) return found;
  }
  return {};
}

void OnClickBinder::HandleAttribute(engine::Component& target, const std::string& name, std::function<void()> handler) {
  engine::Node& own = target.GetNode();
  const engine::Ref<engine::Node> node = name.empty() ? engine::Ref<engine::Node>(own) : FindDeepChild(own, name);
  if (!node) return engine::LogError(R"([OnClick] Object "{}" not found in "{}")", name, own.Name());

  const engine::Ref<engine::Button> button = node->Get<engine::Button>();
  if (!button) return engine::LogError(R"([OnClick] Button component not found on object "{}")", node->Name());

  button->onClick.Add(target, std::move(handler));
}

}  // namespace game
