#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace game {

/// The built-in story scene of each of the first three stories, which the older intermediate scene opens.
std::optional<std::string> OlderStoryScene(int story);

/// The older intermediate scene ("promezhutochnaya scena") of the first three stories: it shows no progress and
/// fetches nothing, and after a fixed wait opens the story's built-in scene on top of itself.
class PromezhutochnayaScena : public engine::Component {
 public:
  static void Describe(engine::Schema<PromezhutochnayaScena>& schema);

  /// Opens the story's scene after a second ("zapusk sceni": start of the scene).
  void ZapuskSceni();
  /// Empties the whole download cache of bundles.
  void CleanCache();

  int LVL = 0;  ///< The story, from the preference "numLVL".

 protected:
  void OnCreate() override;

 private:
  engine::Routine zapusk();
  engine::Routine zap();
};

}  // namespace game
