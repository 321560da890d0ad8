#pragma once

#include <optional>

#include "ink/Value.h"

// Values are spelled the same way in a compiled story and in a save.
namespace ink {

class Json;
class JsonWriter;

/// Nothing when `json` spells something other than a value.
std::optional<Value> TryReadValue(const Json& json);

void WriteValue(JsonWriter& writer, const Value& value);

}  // namespace ink
