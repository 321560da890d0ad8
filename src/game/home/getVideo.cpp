#include "game/home/getVideo.h"

#include "engine/Engine.h"
#include "engine/render/Video.h"

namespace game {

namespace {
constexpr auto kTimeToStart = 0.2s;
constexpr float kHurriedSpeed = 3;
}  // namespace

REGISTER_COMPONENT(getVideo);

void getVideo::Describe(engine::Schema<getVideo>& schema) {
  schema.Field("Video", &getVideo::Video).Required();
  schema.Field("animator", &getVideo::animator).Required();
}

engine::Routine getVideo::Play() {
  // The player may be switched on in the same call as this, but after it.
  if (!Video->IsRunning()) co_await engine::EndOfFrame();
  Video->Play();
  co_await engine::Wait(kTimeToStart);
  if (!Video->IsPlaying()) animator->SetSpeed(kHurriedSpeed);
}

}  // namespace game
