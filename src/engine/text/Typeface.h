/*
 * Lists the typefaces and their names, in the same order.
 */
#pragma once

#include <array>

namespace engine {

enum class Typeface { Sans, Serif };
constexpr auto EnumNames(Typeface) { return std::array{"sans", "serif"}; }

}  // namespace engine
