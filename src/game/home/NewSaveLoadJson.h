#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class FirstSceneScript;
class InstantiateCover;
class MyJson;
class NewHomeSceneScript;

/// What is left of the old save-and-load script: the loading scene takes the cover list from it,
/// and the menu scenes register themselves on it. Reach it through `NameSpaceMain`.
class NewSaveLoadJson : public engine::Component {
 public:
  static void Describe(engine::Schema<NewSaveLoadJson>& schema);

  /// Refreshes the story list when the home scene is the current one.
  void LoadFromJsonOld() const;

  engine::Ref<InstantiateCover> instantiateCover;
  engine::Ref<NewHomeSceneScript> newHomeSceneScript;
  engine::Ref<FirstSceneScript> firstSceneScript;
  engine::Ref<MyJson> myJsonGo;
  std::string sceneName;

 protected:
  void OnCreate() override;
};

}  // namespace game
