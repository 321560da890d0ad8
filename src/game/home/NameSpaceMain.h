#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/core/JsonAction.h"

namespace engine {
class Template;
}

namespace game {

class NewAllObjectInMainMenu;
class NewSaveLoadJson;
class PhpOnStart;

/// What the scenes pass to each other: `engine::Get<NameSpaceMain>()`.
struct NameSpaceMain {
  std::vector<int> historyAvailable;
  std::vector<std::shared_ptr<engine::Template>> AllCovers;

  engine::Ref<NewSaveLoadJson> newSaveLoadJson;
  engine::Ref<NewAllObjectInMainMenu> newAllObjectInMainMenu;
  engine::Ref<PhpOnStart> phpOnStart;
  std::shared_ptr<engine::Template> goForShopBarFortuneWell;

  game::JsonAction JsonAction = game::JsonAction::NotUpdate;
  std::string nameNow;
  std::string emailNow;
  std::string pathToPhpScripts;
};

}  // namespace game
