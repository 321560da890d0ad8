#pragma once

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/progress/ProgressService.h"
#include "game/progress/SaveLoadService.h"
#include "localserver/Server.h"

namespace game {

/// The progress services of a registered player, talking to a real local server.
class ProgressFixture : public testing::Test {
 protected:
  using Fault = localserver::Fault;

  ProgressFixture();
  ~ProgressFixture() override;

  /// Ends the game without a last save, and starts it again. Progress is not loaded yet.
  void Relaunch();
  template <class T>
  T Await(engine::Task<T> task) {
    return world->Await(task);
  }

  ProgressService& Service() { return world->Services().Resolve<ProgressService>(); }
  SaveLoadService& Saver() { return world->Services().Resolve<SaveLoadService>(); }

  /// The first value that the query gives, or "none".
  std::string Stored(const std::string& query);
  /// The names of the scripts asked since the last call.
  std::vector<std::string> TakeRequests();

  std::filesystem::path folder;
  std::optional<localserver::Server> server;
  /// The warnings and errors logged so far.
  std::string complaints;
  engine::LogListener listener;
  std::optional<engine::World> world;
};

}  // namespace game
