/*
 * Evaluates the operators of a compiled story on dynamically typed values. Both forms of `Apply`
 * look at the operand types and hand over to a helper for numbers, texts or lists. A helper
 * returns nothing when the operator does not fit, and `Apply` turns that into an error naming the
 * operator and the types; bad arithmetic, such as a division by zero, throws from within the
 * helpers. The list definitions are passed along for the operators that look beyond the items a
 * list holds.
 */
#include "ink/Operators.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "ink/Error.h"
#include "ink/Json.h"

namespace ink {
namespace {

using enum Operator;
using Result = std::optional<Value>;  ///< Nothing: the operator does not fit these types.

/// In the order of `Operator`.
constexpr auto kSpellings = std::to_array<std::string_view>(
    {"+",     "-",        "*",        "/",        "%",          "POW",        "MIN",        "MAX",
     "==",    "!=",       "<",        ">",        "<=",         ">=",         "&&",         "||",
     "?",     "!?",       "L^",       "_",        "!",          "FLOOR",      "CEILING",    "INT",
     "FLOAT", "LIST_MIN", "LIST_MAX", "LIST_ALL", "LIST_COUNT", "LIST_VALUE", "LIST_INVERT"});
// The table is indexed by the enum's value and searched to get that value back. This check finds a
// missing spelling but no swapped ones, and it needs `kListInvert` to stay the last enumerator.
static_assert(kSpellings.size() == static_cast<size_t>(kListInvert) + 1);

// A loop that adds a text to itself doubles it each time: from one byte, 20 rounds reach this
// limit and the next one throws.
constexpr size_t kMaxTextBytes = 1 << 20;

std::string_view Spelling(Operator op) { return kSpellings.at(static_cast<size_t>(op)); }

std::string_view TypeName(const Value& value) {
  if (value.Is<std::string>()) return "a text";
  if (value.IfList() != nullptr) return "a list";
  if (value.Is<DivertTarget>()) return "a divert target";
  if (value.Is<VariableReference>()) return "a reference";
  if (value.Is<Void>()) return "nothing (is a '~ return' missing?)";
  // Whatever matched nothing above is called a number, so a new kind of value needs a line of its
  // own before this.
  return "a number";
}

std::optional<double> AsNumber(const Value& value) {
  if (const auto* number = value.If<Value::Int>()) return static_cast<double>(*number);
  if (const auto* number = value.If<double>()) return *number;
  // Truth values calculate as 1 and 0, so true + true is 2.
  if (const auto* truth = value.If<bool>()) return *truth ? 1 : 0;
  return std::nullopt;
}

/// A whole result is an integer even when it came from floats, as in the toolchain's own player.
Value NumberValue(double number) {
  // This has to come before the cast below: NaN would pass the size test, and casting it to an
  // integer is undefined.
  if (!std::isfinite(number)) throw Error("the result is not a finite number");
  // Larger numbers stay floats, which also keeps the cast in range. Below the limit 6.0 becomes
  // the integer 6, while 2.5 stays a float.
  if (std::abs(number) > kLargestInt) return number;
  const auto whole = static_cast<Value::Int>(number);
  return static_cast<double>(whole) == number ? Value(whole) : Value(number);
}

// Guards both `/` and `fmod`, so the story gets this message instead of the one about a result
// that is not finite.
double Divisor(double number) {
  if (number == 0) throw Error("division by zero");
  return number;
}

Result ApplyToNumber(Operator op, double number, bool isFloat) {
  // Negating and rounding keep a float a float: the floor of 2.5 is 2.0, not the integer 2.
  const auto sameType = [&](double result) { return isFloat ? Value(result) : NumberValue(result); };
  switch (op) {
    case kNegate:
      return sameType(-number);
    case kFloor:
      return sameType(std::floor(number));
    case kCeiling:
      return sameType(std::ceil(number));
    case kInt:
      // Rounds down and not towards zero, so -2.5 becomes -3, and as an integer, unlike `kFloor`.
      return NumberValue(std::floor(number));
    case kFloat:
      return number;
    case kNot:
      return number == 0;
    default:
      return std::nullopt;
  }
}

Result ApplyToList(Operator op, const List& list, const ListDefinitions& lists) {
  switch (op) {
    case kNot:
      return list.Empty() ? 1 : 0;
    case kListMin:
      return list.Empty() ? List() : List(*list.Min());
    case kListMax:
      return list.Empty() ? List() : List(*list.Max());
    case kListAll:
      return list.All(lists);
    case kListCount:
      return list.Items().size();
    case kListValue:
      return list.Empty() ? 0 : list.Max()->value;
    case kListInvert: {
      // A list that holds all items of its origins leaves an empty rest that still remembers them;
      // the plain `List()` drops that memory.
      List rest = list.All(lists).Without(list);
      return rest.Empty() ? List() : std::move(rest);
    }
    default:
      return std::nullopt;
  }
}

Result ApplyToNumbers(Operator op, double left, double right, bool anyFloat) {
  switch (op) {
    case kAdd:
      return NumberValue(left + right);
    case kSubtract:
      return NumberValue(left - right);
    case kMultiply:
      return NumberValue(left * right);
    case kDivide:
      // Without a float operand the quotient is rounded down: 7 / 2 is 3 and -7 / 2 is -4, while
      // 7.0 / 2 is 3.5.
      return NumberValue(anyFloat ? left / Divisor(right) : std::floor(left / Divisor(right)));
    case kModulo:
      // The result takes the sign of the left operand: -7 % 3 is -1.
      return NumberValue(std::fmod(left, Divisor(right)));
    case kPower:
      return NumberValue(std::pow(left, right));
    case kMin:
      return NumberValue(std::min(left, right));
    case kMax:
      return NumberValue(std::max(left, right));
    case kEqual:
      return left == right;
    case kNotEqual:
      return left != right;
    case kLess:
      return left < right;
    case kGreater:
      return left > right;
    case kLessOrEqual:
      return left <= right;
    case kGreaterOrEqual:
      return left >= right;
    case kAnd:
      return left != 0 && right != 0;
    case kOr:
      return left != 0 || right != 0;
    default:
      return std::nullopt;
  }
}

Result ApplyToTexts(Operator op, const std::string& left, const std::string& right) {
  switch (op) {
    case kAdd:
      // Checked before joining, so the oversized text is never allocated.
      if (left.size() + right.size() > kMaxTextBytes) throw Error("a text grows without end");
      return left + right;
    case kEqual:
      return left == right;
    case kNotEqual:
      return left != right;
    case kHas:
      return left.find(right) != std::string::npos;
    case kHasNot:
      return left.find(right) == std::string::npos;
    default:
      return std::nullopt;
  }
}

/// An empty list is above nothing, and any other is above an empty one.
bool IsAbove(const List& upper, const List& lower, bool orLevel) {
  // The tests for empty lists come first because `Min` and `Max` return null for them. Two empty
  // lists are therefore equal, yet neither `>=` nor `<=` holds between them.
  if (upper.Empty()) return false;
  if (lower.Empty()) return true;
  // The strict form wants each upper value above each lower one; the other compares the two lowest
  // and the two highest. Values {2, 4} are not `>` {1, 3}, since 2 is below 3, but they are `>=`,
  // since 2 >= 1 and 4 >= 3.
  if (!orLevel) return upper.Min()->value > lower.Max()->value;
  return upper.Min()->value >= lower.Min()->value && upper.Max()->value >= lower.Max()->value;
}

Result ApplyToLists(Operator op, const List& left, const List& right) {
  switch (op) {
    case kAdd:
      return left.Union(right);
    case kSubtract:
      return left.Without(right);
    case kIntersect:
      return left.Intersection(right);
    case kHas:
      return left.Contains(right);
    case kHasNot:
      return !left.Contains(right);
    case kEqual:
      return left.HasSameItems(right);
    case kNotEqual:
      return !left.HasSameItems(right);
    case kGreater:
      return IsAbove(left, right, false);
    case kGreaterOrEqual:
      return IsAbove(left, right, true);
    case kLess:
      // Less is greater with the operands swapped, which keeps the rules for empty lists in one
      // place.
      return IsAbove(right, left, false);
    case kLessOrEqual:
      return IsAbove(right, left, true);
    default:
      return std::nullopt;
  }
}

Result ApplyWithList(Operator op, const Value& left, const Value& right, const ListDefinitions& lists) {
  // Logic works on truth alone, so it is settled before the types are matched, and the list may be
  // on either side.
  if (op == kAnd) return IsTruthy(left) && IsTruthy(right);
  if (op == kOr) return IsTruthy(left) || IsTruthy(right);
  const List* list = left.IfList();
  if (list == nullptr) return std::nullopt;
  if (const List* other = right.IfList()) return ApplyToLists(op, *list, *other);
  // Only an integer moves a list along its origins; a float or a truth value does not fit, nor
  // does a number on the left of a list.
  const auto* distance = right.If<Value::Int>();
  if (distance == nullptr || (op != kAdd && op != kSubtract)) return std::nullopt;
  return list->Shifted(op == kAdd ? *distance : -*distance, lists);
}

// The order of the tests matters: two numbers would also pass the test for texts, and would then
// be joined instead of added. A number beside a text is handled as its text.
Result TryApply(Operator op, const Value& left, const Value& right, const ListDefinitions& lists) {
  const auto leftNumber = AsNumber(left);
  const auto rightNumber = AsNumber(right);
  if (leftNumber && rightNumber) {
    return ApplyToNumbers(op, *leftNumber, *rightNumber, left.Is<double>() || right.Is<double>());
  }
  if ((leftNumber || left.Is<std::string>()) && (rightNumber || right.Is<std::string>())) {
    return ApplyToTexts(op, left.ToText(), right.ToText());
  }
  if (left.IfList() != nullptr || right.IfList() != nullptr) return ApplyWithList(op, left, right, lists);
  if (left.Is<DivertTarget>() && right.Is<DivertTarget>() && (op == kEqual || op == kNotEqual)) {
    // For `kNotEqual` the right side is false, so two different targets give false == false, which
    // is true.
    return (left == right) == (op == kEqual);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Operator> FindOperator(std::string_view spelling) {
  const auto* found = std::ranges::find(kSpellings, spelling);
  if (found == kSpellings.end()) return std::nullopt;
  // The position in the table is the enum's value.
  return static_cast<Operator>(found - kSpellings.begin());
}

// A text is judged by its length, so "0" is true. Divert targets and references are neither true
// nor false and throw.
bool IsTruthy(const Value& value) {
  if (const auto number = AsNumber(value)) return *number != 0;
  if (const auto* text = value.If<std::string>()) return !text->empty();
  if (const auto* list = value.IfList()) return !list->Empty();
  if (value.Is<Void>()) return false;
  throw Error(fmt::format("cannot use {} as a condition", TypeName(value)));
}

Value Apply(Operator op, const Value& operand, const ListDefinitions& lists) {
  // Stays unset for an operand that is neither a number nor a list, such as a text, and so ends in
  // the error below.
  Result result;
  if (const auto number = AsNumber(operand)) result = ApplyToNumber(op, *number, operand.Is<double>());
  if (const List* list = operand.IfList()) result = ApplyToList(op, *list, lists);
  if (!result) throw Error(fmt::format("cannot apply '{}' to {}", Spelling(op), TypeName(operand)));
  return std::move(*result);
}

Value Apply(Operator op, const Value& left, const Value& right, const ListDefinitions& lists) {
  Result result = TryApply(op, left, right, lists);
  if (!result)
    throw Error(fmt::format("cannot apply '{}' to {} and {}", Spelling(op), TypeName(left), TypeName(right)));
  return std::move(*result);
}

}  // namespace ink
