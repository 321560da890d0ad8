#pragma once

#include <map>

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Document.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine {

/// A world with a screen of 100 x 200 pixels, whose scene is written in the test.
class Stage : private AssetSource {
 public:
  Stage() { Get<Screen>().size = {100, 200}; }

  /// `nodes` is the YAML list of the scene's top nodes.
  void Open(const std::string& nodes) {
    const Data document = Data::FromYaml("type: Scene\nchildren:\n" + nodes, "stage");
    const auto content = std::dynamic_pointer_cast<Template>(BuildAsset(document, *this));
    Get<Scenes>().Open("Stage", *content);
    world.Step();
  }

  World world;
  std::map<std::string, std::shared_ptr<Asset>> assets;

 private:
  std::shared_ptr<Asset> Require(const std::string& address, std::string_view) override { return assets.at(address); }
};

}  // namespace engine
