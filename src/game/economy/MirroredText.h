#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// Has the label on its node say what another label says.
class MirroredText : public engine::Component {
 public:
  static void Describe(engine::Schema<MirroredText>& schema);

 protected:
  void OnLateFrame() override;

 private:
  engine::Ref<engine::Text> _source;
  std::string _keyWhenEmpty;
};

}  // namespace game
