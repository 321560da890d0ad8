#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

class SaveLoadService;

/// The last step of a chapter's ending: uploads what has been queued.
class SaveJsonToServerConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  engine::Task<> SendJsonToServer();

 private:
  engine::Inject<SaveLoadService> _saveLoadService;
};

}  // namespace game
