#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "ink/Story.h"

namespace game {

/// A compiled story that only declares variables, each as 0, and knots that count their visits.
inline std::shared_ptr<ink::Story> StubStory(const std::vector<std::string_view>& variables,
                                             const std::vector<std::string_view>& knots = {}) {
  std::string json = R"({"inkVersion": 21, "listDefs": {}, "root": ["done", {)";
  for (const std::string_view knot : knots)
    json += fmt::format(R"("{}": ["^Line", "\n", "done", {{"#f": 1}}], )", knot);
  json += R"("global decl": ["ev", )";
  for (const std::string_view name : variables) json += fmt::format(R"(0, {{"VAR=": "{}"}}, )", name);
  return std::make_shared<ink::Story>(json + R"("/ev", "end", null]}]})");
}

}  // namespace game
