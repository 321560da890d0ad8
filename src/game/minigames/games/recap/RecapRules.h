#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/extras/GlossaryData.h"

namespace game {

/// How often the story has passed through a knot.
using VisitCounter = std::function<int(const std::string& path)>;

/// The knot that choice `choice` (from 1) of node `node` (from 1) passes through: "Node_3Choice_2".
std::string RecapPath(int node, int choice);

/// The recap texts of every visited choice of every node, in the data's order, each followed by two line breaks.
/// `data[n]` holds node n's choices; entry 0 is never reached, as nodes count from 1.
std::string RecapAll(const std::vector<DataForGlossary>& data, int language, const VisitCounter& visits);

/// The same for the nodes that `listed` names ("Node_5=Node_2"), in its order and without separators.
std::string RecapListed(const std::vector<DataForGlossary>& data, int language, std::string_view listed,
                        const VisitCounter& visits);

}  // namespace game
