#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ink/List.h"
#include "ink/Value.h"

namespace ink {

enum class Operator : std::uint8_t {
  // Two operands.
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,
  kModulo,
  kPower,
  kMin,
  kMax,
  kEqual,
  kNotEqual,
  kLess,
  kGreater,
  kLessOrEqual,
  kGreaterOrEqual,
  kAnd,
  kOr,
  kHas,
  kHasNot,
  kIntersect,
  // One operand.
  kNegate,
  kNot,
  kFloor,
  kCeiling,
  kInt,
  kFloat,
  kListMin,
  kListMax,
  kListAll,
  kListCount,
  kListValue,
  kListInvert,
};

/// By its spelling in a compiled story.
std::optional<Operator> FindOperator(std::string_view spelling);

inline bool IsUnary(Operator op) { return op >= Operator::kNegate; }

/// Whether a condition with this value holds.
bool IsTruthy(const Value& value);

/// Both throw when the operator does not fit the operands' types.
Value Apply(Operator op, const Value& operand, const ListDefinitions& lists);
Value Apply(Operator op, const Value& left, const Value& right, const ListDefinitions& lists);

}  // namespace ink
