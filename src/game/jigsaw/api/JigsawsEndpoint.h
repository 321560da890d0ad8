#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "game/jigsaw/api/JigsawRecords.h"

namespace game {

class IGameApiClient;

/// The jigsaw scripts, one operation each. A reply that is not the expected JSON yields nothing; a failed send or an
/// error reply throws `ApiException`. `emei` is the device id, which the scripts call "OurId" or "emei".
class JigsawsEndpoint {
 public:
  template <class T>
  using Reply = engine::Task<std::optional<T>>;

  explicit JigsawsEndpoint(IGameApiClient& apiClient) : _apiClient(apiClient) {}

  Reply<JigsawResponse> GetJigsaws(int playerId);
  Reply<JigsawProgress> GetJigsawProgress(std::string jigsawId, int playerId);
  Reply<BuyJigsawResponse> BuyJigsaw(int playerId, std::string emei, std::string jigsawId);
  /// The only jigsaw request that carries the bearer token.
  Reply<AdJigsawResponse> ShowAd(int playerId, std::string emei, std::string jigsawId);
  Reply<SaveProgressResponse> SetAvailableJigsaw(int playerId, std::string emei, std::string jigsawId);
  Reply<SaveProgressResponse> SetCompleteJigsaw(int playerId, std::string emei, std::string jigsawId);

 private:
  IGameApiClient& _apiClient;
};

}  // namespace game
