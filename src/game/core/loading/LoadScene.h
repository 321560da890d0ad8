#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// The loader of older builds: it fetches one catalogue and opens the scene "Main" from it. The
/// present start-up does not use it.
class LoadScene : public engine::Component {
 public:
  static void Describe(engine::Schema<LoadScene>& schema);

  engine::Routine Load();

 protected:
  void OnStart() override;

 private:
  engine::Ref<engine::Text> _text;
  std::string _updateVersion;
  int _bundleVersion = 0;
};

}  // namespace game
