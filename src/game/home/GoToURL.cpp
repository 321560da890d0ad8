/*
 * Opens a web page after the menus' leave delay; the coroutine keeps its own copy of the address
 * while it waits.
 */
#include "game/home/GoToURL.h"

#include "engine/Engine.h"
#include "game/core/utils/URLHelper.h"
#include "game/home/MenuScenes.h"

namespace game {

REGISTER_COMPONENT(GoToURL);

void GoToURL::Describe(engine::Schema<GoToURL>& schema) { schema.Handler("GoToUrlsite", &GoToURL::GoToUrlsite); }

engine::Routine GoToURL::GoToUrlsite(std::string url) {
  co_await engine::Wait(kLeaveDelay);
  URLHelper::OpenURL(url);
}

}  // namespace game
