#pragma once

#include <stdexcept>

#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "game/server/IGameApiClient.h"
#include "game/server/ServerTrouble.h"

namespace game {

/// Waits for a request that the player cannot go on without while its reply keeps arriving, however slow the link,
/// but no longer than until a send hears nothing for its time: a server that takes the request and never answers
/// would hold the player for all its tries. Then this throws, with no answer noted for the window that tells it and
/// offers to try again; the request itself runs on.
template <class T>
engine::Task<T> WithinOneRequest(engine::Task<T> request) {
  const engine::Inject<IGameApiClient> api;
  const int timedOutBefore = api->TimedOutSends();
  if (!request.IsDone()) {
    co_await engine::WaitUntil([&] { return request.IsDone() || api->TimedOutSends() != timedOutBefore; });
  }
  if (!request.IsDone()) {
    engine::Get<ServerTroubles>().Note(ServerTrouble::kNoAnswer);
    throw std::runtime_error("the server has not answered for as long as the game waits for a request");
  }
  co_return request.Value();
}

}  // namespace game
