#include "Problems.h"

#include <fmt/format.h>

#include "engine/base/Data.h"
#include "engine/base/Strings.h"

namespace pack {

void Problems::Add(std::string_view file, std::string_view message) { AddLine(fmt::format("{}:1: {}", file, message)); }

bool Problems::Try(std::string_view file, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const engine::ContentError& error) {
    for (std::string& line : engine::Split(error.what(), "\n")) AddLine(std::move(line));
  } catch (const std::exception& error) {
    Add(file, error.what());
  }
  return false;
}

void Problems::AddLine(std::string line) {
  if (line.empty() || engine::Contains(line, kFollowsFromAnotherFault)) return;
  const std::scoped_lock lock(_mutex);
  _lines.insert(std::move(line));
}

}  // namespace pack
