#include "game/core/LastMethod.h"

#include "engine/async/Wait.h"
#include "engine/base/System.h"

namespace game {

namespace {
constexpr auto kWaitingTime = 0.4s;
}

void LastMethod::Run() const {
  if (const auto action = lastmethods) action();
}

engine::Routine LastMethod::whait(engine::Ref<engine::Component> /*owner*/) {
  co_await engine::Wait(kWaitingTime);
  const LastMethod& last = engine::Get<LastMethod>();
  if (last.goAnim) last.goAnim->SetActive(false);
  last.Run();
}

}  // namespace game
