#pragma once

#include <string>

#include "engine/assets/LoadHandle.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// A story's stats as the menus show them.
namespace game {

class ProgressService;

/// The address of the template with a story's stat plates.
inline std::string StatPlatesAddress(int story) { return "pfStatHist" + std::to_string(story); }

/// Holds the place where stat plates go.
class OpenHistoryStats : public engine::Component {
 public:
  static void Describe(engine::Schema<OpenHistoryStats>& schema);

  /// Only empties the place, whatever the name.
  void LoadHistoryStats(const std::string& name) const;
  /// Places a copy of what a finished load brought.
  void loadStats_C(const engine::AssetHandle<engine::Template>& load) const;

 private:
  engine::Ref<engine::Node> parentHistoryStats;
};

/// Shows one stat as the story's active slot holds it. "PlaOkno" is the plate.
class LoadStatOnMainMenuPlaOkno : public engine::Component {
 public:
  static void Describe(engine::Schema<LoadStatOnMainMenuPlaOkno>& schema);

 private:
  void OnEnable() override;

  engine::Inject<ProgressService> _progressService;
  int numStory = 0;
  std::string Sohranennoenazvanie;          ///< The name under which the slot stores the stat.
  engine::Ref<engine::Text> textKolvoStat;  ///< The label of its value.
};

}  // namespace game
