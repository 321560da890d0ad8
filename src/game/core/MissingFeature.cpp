#include "game/core/MissingFeature.h"

#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/System.h"

namespace game {

namespace {
struct ReportedFeatures {
  std::set<std::string> names;
};
}  // namespace

void WarnMissingFeature(std::string_view feature) {
  if (engine::Get<ReportedFeatures>().names.emplace(feature).second) {
    engine::LogWarning("The game has no {}; going on without it", feature);
  }
}

}  // namespace game
