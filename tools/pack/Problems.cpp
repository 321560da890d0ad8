#include "Problems.h"

#include <fmt/format.h>

namespace pack {

void Problems::Add(std::string_view file, int line, std::string_view message) {
  AddLocated(fmt::format("{}:{}: {}", file, line, message));
}

void Problems::AddLocated(std::string message) {
  const std::scoped_lock lock(_mutex);
  _lines.insert(std::move(message));
}

}  // namespace pack
