#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace game {

class InstantiateCover;
class ProgressService;

/// Runs the cover-flow screen: places its menu bar, and leaves it.
class NewGameControl : public engine::Component {
 public:
  static void Describe(engine::Schema<NewGameControl>& schema);

  /// For the story page it first fetches the current slot of the story in front.
  engine::Task<> OpenScene(std::string nameScene);

  /// Set once a story's slot has been asked for: the page must not open on another, whose slot is not fetched.
  std::optional<int> openingStory;
  engine::Ref<InstantiateCover> instantiateCover;

 protected:
  void OnStart() override;

 private:
  engine::Inject<ProgressService> _progressService;
};

}  // namespace game
