/*
 * Turns each jigsaw operation into one request to a PHP script and returns the client's task for
 * the parsed reply. Every method starts from Script, which sets the path and the player, then adds
 * its own parameters and builds the request. The class keeps nothing between calls but the
 * reference to the client.
 */
#include "game/jigsaw/api/JigsawsEndpoint.h"

#include "game/server/IGameApiClient.h"

namespace game {
namespace {

// `name` is the bare script name: "getJigsaws" becomes "0211Php/jigsaw/getJigsaws.php".
ApiRequest::Builder Script(const char* name, int playerId) {
  return ApiRequest::Create(std::string("0211Php/jigsaw/") + name + ".php").AddParam("playerId", playerId);
}

}  // namespace

JigsawsEndpoint::Reply<JigsawResponse> JigsawsEndpoint::GetJigsaws(int playerId) {
  return _apiClient.RestRequest<JigsawResponse>(Script("getJigsaws", playerId).Build());
}

// The puzzle comes first and the player second here, the reverse of the other methods.
JigsawsEndpoint::Reply<JigsawProgress> JigsawsEndpoint::GetJigsawProgress(std::string jigsawId, int playerId) {
  return _apiClient.RestRequest<JigsawProgress>(
      Script("getJigsawProgress", playerId).AddParam("jigsawId", jigsawId).Build());
}

JigsawsEndpoint::Reply<BuyJigsawResponse> JigsawsEndpoint::BuyJigsaw(int playerId, std::string emei,
                                                                     std::string jigsawId) {
  // The device id travels as "OurId" here and in ShowAd, but as "emei" in the two status calls;
  // the names belong to the scripts and cannot be swapped.
  return _apiClient.RestRequest<BuyJigsawResponse>(
      Script("buyJigsaw", playerId).AddParam("OurId", emei).AddParam("jigsawId", jigsawId).Build());
}

JigsawsEndpoint::Reply<AdJigsawResponse> JigsawsEndpoint::ShowAd(int playerId, std::string emei, std::string jigsawId) {
  // Without IgnoreAuth(false) this request would go out like the others, with no token.
  return _apiClient.RestRequest<AdJigsawResponse>(Script("showJigsawAd", playerId)
                                                      .AddParam("OurId", emei)
                                                      .AddParam("jigsawId", jigsawId)
                                                      .IgnoreAuth(false)
                                                      .Build());
}

JigsawsEndpoint::Reply<SaveProgressResponse> JigsawsEndpoint::SetAvailableJigsaw(int playerId, std::string emei,
                                                                                 std::string jigsawId) {
  // A reply that lacks its Status reads as SUCCESS here and in SetCompleteJigsaw, while one to
  // BuyJigsaw or ShowAd reads as FAILED, by the defaults of the records.
  return _apiClient.RestRequest<SaveProgressResponse>(
      Script("setAvailableJigsaw", playerId).AddParam("emei", emei).AddParam("jigsawId", jigsawId).Build());
}

JigsawsEndpoint::Reply<SaveProgressResponse> JigsawsEndpoint::SetCompleteJigsaw(int playerId, std::string emei,
                                                                                std::string jigsawId) {
  return _apiClient.RestRequest<SaveProgressResponse>(
      Script("setCompleteJigsaw", playerId).AddParam("emei", emei).AddParam("jigsawId", jigsawId).Build());
}

}  // namespace game
