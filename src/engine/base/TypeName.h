#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The name of a class without its namespaces. The class may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;  // "... [T = game::Name]"
  name.remove_suffix(1);
  return name.substr(name.find_last_of(": ", name.rfind('<')) + 1);
}

/// The name by which content knows a class: its name with the namespaces that it lies in below the outermost one
/// (`engine`, `game`, ...), so that `game::VisualEditor::UIInitializer` is "VisualEditor::UIInitializer" and
/// `game::UIInitializer` is "UIInitializer". Anonymous namespaces do not count.
template <class T>
std::string_view ContentName() {
  static const std::string name = [full = std::string_view(__PRETTY_FUNCTION__)]() mutable {  // "... [T = game::Name]"
    full.remove_suffix(1);
    full.remove_prefix(full.find("T = ") + 4);
    if (full.find('<') != std::string_view::npos) return std::string(TypeName<T>());
    std::string qualified;
    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    for (std::size_t at = 0; at < full.size();) {
      if (full.substr(at).starts_with(kAnonymous)) {
        at += kAnonymous.size();
      } else {
        qualified += full[at++];
      }
    }
    const std::size_t outer = qualified.find("::");
    return outer == std::string::npos ? qualified : qualified.substr(outer + 2);
  }();
  return name;
}

/// Stands for a type at run time: one object per type, compared by address.
struct TypeTag {
  std::string_view name;
};

template <class T>
inline constexpr TypeTag kTypeTag{TypeName<T>()};

}  // namespace engine
