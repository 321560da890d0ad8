#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace game {

class FirstSceneScript;

/// Asks the app store for a newer version before the loading may start. An update can be put off
/// for three hours from when it was first offered; after that only the way to the store remains.
class AvailableNewVersion : public engine::Component {
 public:
  static void Describe(engine::Schema<AvailableNewVersion>& schema);

  void goToStore() const;
  engine::Routine GoToStartGame();
  /// Shows the panel that fits the deadline.
  void OpenCanvasForCheckVersion() const;

 protected:
  void OnStart() override { CheckForUpdate(); }

 private:
  engine::Routine CheckForUpdate();

  engine::Ref<FirstSceneScript> _firstSceneScript;
  engine::Ref<engine::Node> _optionalUpdatePanel;
  engine::Ref<engine::Node> _requiredUpdatePanel;
};

}  // namespace game
