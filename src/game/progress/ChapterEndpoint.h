#pragma once

#include "engine/async/Task.h"

namespace game {

class IGameApiClient;

/// Reports finished chapters for the server's statistics.
class ChapterEndpoint {
 public:
  explicit ChapterEndpoint(IGameApiClient& apiClient) : _apiClient(apiClient) {}

  engine::Task<> SendEndChapterStatistic(int story, int book, int chapter);

 private:
  IGameApiClient& _apiClient;
};

}  // namespace game
