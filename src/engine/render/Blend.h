#pragma once

#include <array>

namespace engine {

/// How a colour joins what is behind it.
enum class Blend { Normal, Add, Multiply };
constexpr auto EnumNames(Blend) { return std::array{"normal", "add", "multiply"}; }

}  // namespace engine
