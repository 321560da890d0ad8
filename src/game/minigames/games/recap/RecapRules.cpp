#include "game/minigames/games/recap/RecapRules.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/extras/PanelInk.h"

namespace game {
namespace {

constexpr std::string_view kNode = "Node_";
constexpr std::string_view kChoiceNode = "Choice_";
constexpr std::string_view kBreak = "<br><br>";

std::string VisitedTexts(const DataForGlossary& node, int number, int language, const VisitCounter& visits,
                         std::string_view separator) {
  std::string text;
  for (int choice = 0; choice < static_cast<int>(node.Texts.size()); ++choice) {
    const std::string path = RecapPath(number, choice + 1);
    const int count = visits(path);
    engine::Log(engine::LogLevel::Debug, fmt::format("Recap: {} visited {} times", path, count));
    if (count != 0) text += node.Description(choice, language) + std::string(separator);
  }
  return text;
}

}  // namespace

std::string RecapPath(int node, int choice) { return fmt::format("{}{}{}{}", kNode, node, kChoiceNode, choice); }

std::string RecapAll(const std::vector<DataForGlossary>& data, int language, const VisitCounter& visits) {
  std::string text;
  for (int node = 1; node < static_cast<int>(data.size()); ++node) {
    text += VisitedTexts(data[node], node, language, visits, kBreak);
  }
  return text;
}

std::string RecapListed(const std::vector<DataForGlossary>& data, int language, std::string_view listed,
                        const VisitCounter& visits) {
  std::string text;
  for (const std::string& piece : engine::Split(listed, "=")) {
    const std::optional<int> node = ParseNumber(SplitFirst(piece, "_").second);
    // The script is expected to name only nodes that the recap has; one that it lacks is skipped, and said so. Node 0
    // is one of them here, though the walk over all of them starts at 1.
    if (!node || *node < 0 || *node >= static_cast<int>(data.size())) {
      engine::LogError(R"(The recap has no node "{}")", piece);
      continue;
    }
    text += VisitedTexts(data[*node], *node, language, visits, "");
  }
  return text;
}

}  // namespace game
