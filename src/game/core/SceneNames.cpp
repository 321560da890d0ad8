#include "game/core/SceneNames.h"

#include "engine/scene/Scenes.h"

namespace game::scenes {

bool IsActive(std::string_view name) { return engine::Get<engine::Scenes>().Active().Name() == name; }

}  // namespace game::scenes
