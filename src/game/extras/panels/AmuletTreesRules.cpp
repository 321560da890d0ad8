#include "game/extras/panels/AmuletTreesRules.h"

#include "engine/base/Log.h"
#include "game/extras/PanelInk.h"

namespace game {
namespace {
constexpr std::string_view kShown = "1";
}

std::vector<bool> AmuletEntriesShown(const PanelInk& ink, std::string_view prefix, int count) {
  std::vector<bool> shown;
  for (int entry = 0; entry < count; ++entry) {
    const std::string name = Numbered(prefix, entry);
    if (!ink.Exists(name)) {
      engine::LogError(R"(Amulet trees: the story declares no "{}"; the entry stays hidden)", name);
      shown.push_back(false);
      continue;
    }
    shown.push_back(ink.Text(name) == kShown);
  }
  return shown;
}

std::string AmuletDescription(const PanelInk& ink, std::string_view prefix, int entry) {
  const std::string name = Numbered(prefix, entry);
  if (ink.Exists(name)) return ink.Text(name);
  engine::LogError(R"(Amulet trees: the story declares no "{}" to describe the entry)", name);
  return {};
}

}  // namespace game
