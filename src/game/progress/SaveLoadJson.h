#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/Component.h"

namespace game {

/// The save record of the oldest versions, kept in a scene as JSON beside the file that it came from. Only the
/// level-table import tool still copies one into another.
class SaveLoadJson : public engine::Component {
 public:
  static void Describe(engine::Schema<SaveLoadJson>& schema);

  std::string save;  ///< The record, as JSON.
  std::string path;  ///< Set before the first frame: the data folder's "Scene/Save.json".

 protected:
  void OnCreate() override;
};

}  // namespace game
