#pragma once

#include <string_view>

namespace engine {

/// The name of a class without its namespaces. The class may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;  // "... [T = game::Name]"
  name.remove_suffix(1);
  return name.substr(name.find_last_of(": ", name.rfind('<')) + 1);
}

/// Stands for a type at run time: one object per type, compared by address.
struct TypeTag {
  std::string_view name;
};

template <class T>
inline constexpr TypeTag kTypeTag{TypeName<T>()};

}  // namespace engine
