/*
 * Turns floats and lists into the forms that a `Value` stores, and turns stored values back into
 * text or compares them. A float is widened once, on construction, so printing and comparing deal
 * with doubles alone. Lists sit behind shared pointers, so equality has to look at their contents
 * separately.
 */
#include "ink/Value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "ink/List.h"

namespace ink {
namespace {

// Floats outside this range print with an exponent.
constexpr double kSmallestPlainFloat = 1e-6;
constexpr double kLargestPlainFloat = 1e21;

std::string FloatText(double number) {
  // Catches negative zero too, which would otherwise print with its sign.
  if (number == 0) return "0";
  const bool plain = std::abs(number) >= kSmallestPlainFloat && std::abs(number) < kLargestPlainFloat;
  char digits[64];
  const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
  std::string text(digits, std::to_chars(digits, std::end(digits), number, format).ptr);
  // `to_chars` pads the exponent to two digits: "1e-07" becomes "1e-7".
  if (const size_t padded = text.find("e-0"); padded != std::string::npos) text.erase(padded + 2, 1);
  return text;
}

// Goes through the shortest decimal text, since a plain cast of 0.1f gives about
// 0.100000001490116.
double WidenAsDecimal(float number) {
  const std::string text = fmt::to_string(number);
  double wide = number;
  std::from_chars(text.data(), text.data() + text.size(), wide);
  return wide;
}

}  // namespace

Value::Value(float number) : _data(WidenAsDecimal(number)) {}

Value::Value(List list) : _data(std::make_shared<const List>(std::move(list))) {}

std::string Value::ToText() const {
  if (const auto* text = If<std::string>()) return *text;
  if (const auto* number = If<Int>()) return std::to_string(*number);
  if (const auto* number = If<double>()) return FloatText(*number);
  if (const auto* truth = If<bool>()) return *truth ? "true" : "false";
  if (const auto* list = IfList()) return list->ToText();
  if (const auto* target = If<DivertTarget>()) return fmt::format("DivertTargetValue({})", target->path);
  return {};
}

bool Value::operator==(const Value& other) const {
  // For lists this compares pointers, so equal lists held apart need the next line.
  if (_data == other._data) return true;
  return IfList() != nullptr && other.IfList() != nullptr && *IfList() == *other.IfList();
}

}  // namespace ink
