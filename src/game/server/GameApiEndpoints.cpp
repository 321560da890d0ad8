// The one place that knows every endpoint class. A feature adds an include and a line.

#include "game/economy/CurrencyEndpoint.h"
#include "game/economy/DailyRewardEndpoint.h"
#include "game/economy/PromoEndpoint.h"
#include "game/fortune/FortuneWheelEndpoint.h"
#include "game/home/profile/ProfileEndpoints.h"
#include "game/jigsaw/api/JigsawsEndpoint.h"
#include "game/progress/ChapterEndpoint.h"
#include "game/progress/ProgressEndpoint.h"
#include "game/server/IGameApiClient.h"
#include "game/server/auth/AuthEndpoint.h"
#include "game/server/endpoints/AccountEndpoint.h"
#include "game/server/endpoints/EmailEndpoint.h"
#include "game/server/endpoints/LoadingScreenEndpoint.h"
#include "game/server/endpoints/LogInfoEndpoint.h"
#include "game/server/endpoints/NetworkEndpoint.h"
#include "game/server/endpoints/PlayerEndpoint.h"
#include "game/server/endpoints/WallpaperEndpoint.h"

namespace game {

// Defined here and not in the header because `std::make_shared<T>` needs the whole endpoint class,
// which the header only declares by name. The map has no lock, so first calls must not overlap on
// several threads.
template <class T>
T& IGameApiClient::Endpoint() {
  // A reference to the map's own slot: `operator[]` adds an empty pointer for a type not asked for
  // before, and the assignment below fills that same slot.
  std::shared_ptr<void>& endpoint = _endpoints[typeid(T)];
  // `make_shared<T>` records how to destroy a `T`, so the endpoint ends properly although the map
  // holds it as `void`. If its constructor throws, the slot stays empty and the next call tries
  // again.
  if (!endpoint) endpoint = std::make_shared<T>(*this);
  // The cast holds because the key is `typeid(T)`: a slot is filled only with an object of its own
  // type.
  return *static_cast<T*>(endpoint.get());
}

AccountEndpoint& IGameApiClient::Account() { return Endpoint<AccountEndpoint>(); }
AuthEndpoint& IGameApiClient::Auth() { return Endpoint<AuthEndpoint>(); }
AvatarProfileEndpoint& IGameApiClient::AvatarProfile() { return Endpoint<AvatarProfileEndpoint>(); }
ChapterEndpoint& IGameApiClient::Chapter() { return Endpoint<ChapterEndpoint>(); }
CoversEndpoint& IGameApiClient::Covers() { return Endpoint<CoversEndpoint>(); }
CurrencyEndpoint& IGameApiClient::Currency() { return Endpoint<CurrencyEndpoint>(); }
DailyRewardEndpoint& IGameApiClient::DailyReward() { return Endpoint<DailyRewardEndpoint>(); }
FortuneWheelEndpoint& IGameApiClient::FortuneWheel() { return Endpoint<FortuneWheelEndpoint>(); }
JigsawsEndpoint& IGameApiClient::Jigsaws() { return Endpoint<JigsawsEndpoint>(); }
EmailEndpoint& IGameApiClient::Email() { return Endpoint<EmailEndpoint>(); }
LoadingScreenEndpoint& IGameApiClient::LoadingScreen() { return Endpoint<LoadingScreenEndpoint>(); }
LogInfoEndpoint& IGameApiClient::LogInfo() { return Endpoint<LogInfoEndpoint>(); }
NetworkEndpoint& IGameApiClient::Network() { return Endpoint<NetworkEndpoint>(); }
PlayerEndpoint& IGameApiClient::Player() { return Endpoint<PlayerEndpoint>(); }
ProgressEndpoint& IGameApiClient::Progress() { return Endpoint<ProgressEndpoint>(); }
PromoEndpoint& IGameApiClient::Promo() { return Endpoint<PromoEndpoint>(); }
WallpaperEndpoint& IGameApiClient::Wallpaper() { return Endpoint<WallpaperEndpoint>(); }

}  // namespace game
