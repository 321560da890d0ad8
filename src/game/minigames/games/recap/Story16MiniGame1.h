#pragma once

#include <string>
#include <vector>

#include "game/extras/GlossaryData.h"
#include "game/minigames/MiniGame.h"

namespace engine {
class Text;
}

namespace game {

class IL10nService;

/// Story 16's diary: no game of skill, but a page that recalls the choices the reader has made, from the visits of
/// the knots they passed through. Closing it gives the story back, with a "GameResult" of 0.
class Story16MiniGame1 : public MiniGame {
 public:
  static constexpr const char* GET_ALL_NOTE = "All";
  static constexpr engine::Seconds WAIT_TO_CLOSE_GAME{1};

  static void Describe(engine::Schema<Story16MiniGame1>& schema);

  void Exit();

 protected:
  void OnStart() override;

 private:
  engine::Inject<IL10nService> _l10nService;
  engine::Ref<engine::Node> ParentThisMiniGame;
  std::string _variableFromInk;
  engine::Ref<engine::Text> _text;
  std::vector<DataForGlossary> _data;
};

}  // namespace game
