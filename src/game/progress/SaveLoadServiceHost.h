#pragma once

#include "engine/scene/Component.h"

namespace game {

class SaveLoadService;

/// Lives for the whole run, and saves when the game goes to the background or quits.
class SaveLoadServiceHost : public engine::Component {
 protected:
  void OnPause(bool paused) override;
  void OnQuit() override;

 private:
  engine::Inject<SaveLoadService> _saveLoadService;
};

}  // namespace game
