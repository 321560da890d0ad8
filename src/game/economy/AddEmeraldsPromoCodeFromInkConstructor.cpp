#include "game/economy/AddEmeraldsPromoCodeFromInkConstructor.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/Device.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/ReplyText.h"
#include "game/fortune/FortuneWheelEndpoint.h"
#include "game/server/ApiException.h"
#include "game/story/controller/MyInk.h"

namespace game {

using Self = AddEmeraldsPromoCodeFromInkConstructor;

namespace {

constexpr std::string_view kNoGrant = "0-0-0";

bool IsRefusal(const std::string& reply) {
  return reply.empty() || reply.starts_with("false") || reply == FortuneWheelEndpoint::kPromoNotValidYet;
}

}  // namespace

void Self::Run() {
  if (_check.IsRunning()) return;
  const InkFields grant = Vars().Fields(InkVar::kEmeraldGrant, "-");
  if (grant.Int(0) != 0) _check = CheckPromoCode(grant.Text(2), grant.Int(1));
}

engine::Routine Self::CheckPromoCode(std::string code, int bril) {
  std::string reply;
  try {
    const FortuneWheelEndpoint& server = engine::Inject<IGameApiClient>()->FortuneWheel();
    reply = CleanReply(co_await server.CheckPromo(_myInk.IdForserver, code, DeviceId()));
  } catch (const ApiException&) {
    co_return;
  }

  if (reply == FortuneWheelEndpoint::kPromoAlreadyUsed) {
    engine::LogInfo("Промокод был активирован");
    co_return Conclude(Outcome::AlreadyUsed);
  }
  if (IsRefusal(reply)) co_return engine::LogInfo("Неверный Промокод");

  engine::LogInfo("Промокод успешно активирован");
  Conclude(Outcome::Credited);
  _myInk.briliant += bril;
  engine::Prefs().SetInt(pref::kEmeralds, _myInk.briliant);
  engine::Prefs().Save();
  _myInk.PeredatZnacheniyaBriliantovAndKluchey();
}

void Self::Conclude(Outcome outcome) const {
  Vars().Set(InkVar::kEmeraldGrantResult, static_cast<int>(outcome));
  Vars().Set(InkVar::kEmeraldGrant, kNoGrant);
}

}  // namespace game
