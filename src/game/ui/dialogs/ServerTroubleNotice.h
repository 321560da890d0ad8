#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class NewLoadIdEmail;

/// Makes a notice that the server could not be reached say, each time it opens, why: when the server answered and
/// refused, its title and text tell the refusal; otherwise they stay as authored, about the connection.
class ServerTroubleNotice : public engine::Component {
 public:
  static void Describe(engine::Schema<ServerTroubleNotice>& schema);

 protected:
  void OnEnable() override;

 private:
  engine::Ref<engine::Text> _title;
  engine::Ref<NewLoadIdEmail> _body;
  /// The emblem's two pictures: a lost connection, and a server that answered.
  engine::Ref<engine::Node> _connectionIcon;
  engine::Ref<engine::Node> _refusalIcon;
  std::string _authoredTitle;
  std::string _authoredBody;
};

}  // namespace game
