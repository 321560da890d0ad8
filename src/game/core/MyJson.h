#pragma once

#include "engine/scene/Component.h"

namespace game {

/// An anchor that lives across scenes, on a node tagged "MyJsonFileNew".
class MyJson : public engine::Component {
 public:
  static void Describe(engine::Schema<MyJson>& schema);

  /// Keeps the template "NewSaveLoadJson" in memory, since every menu scene writes to it.
  std::shared_ptr<engine::Template> loaderTemplate;

 protected:
  void OnStart() override;

 private:
  engine::Ref<engine::Node> _myJsonObject;
};

}  // namespace game
