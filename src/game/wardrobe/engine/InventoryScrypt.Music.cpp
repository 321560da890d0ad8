#include "game/wardrobe/engine/InventoryScrypt.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {

// Volume a frame. What comes in rises twice as fast as what goes falls.
constexpr float kFadeOutStep = 0.015f;
constexpr float kFadeInStep = 2 * kFadeOutStep;
constexpr float kSilent = 0.01f;
constexpr float kAlmostFull = 0.95f;
constexpr auto kHandBackDelay = 2s;

using Sources = std::vector<engine::Ref<engine::AudioSource>>;

void SetVolume(const Sources& sources, float volume) {
  for (const auto& source : sources) source->SetVolume(volume);
}

/// Moves all sources by one step, and yields the volume of the first, which leads.
float StepVolume(const Sources& sources, float step) {
  for (const auto& source : sources) source->SetVolume(source->Volume() + step);
  return sources.front()->Volume();
}

}  // namespace

void InventoryScrypt::StartWardrobeMusic() {
  audioSourceGarderob->SetClip(Story().Level().audioClip.at(0));
  audioSourceGarderob->SetLoop(true);
  audioSourceGarderob->SetVolume(0);
  if (Story().musicVklVikl != 0) return;
  audioSourceGarderob->Play();
  engine::Restart(HandMusicOver(true));
}

engine::Routine InventoryScrypt::zapuskMusicingame() {
  co_await engine::Wait(kHandBackDelay);
  if (Story().musicVklVikl == 0) engine::Restart(HandMusicOver(false));
}

engine::Routine InventoryScrypt::HandMusicOver(bool toWardrobe) {
  const Sources story{Story().ZBukivoiObjekt, Story().goForMelody};
  const Sources wardrobe{audioSourceGarderob};
  const Sources& leaving = toWardrobe ? story : wardrobe;
  const Sources& coming = toWardrobe ? wardrobe : story;

  do {
    co_await engine::NextFrame();
  } while (StepVolume(leaving, -kFadeOutStep) >= kSilent);
  SetVolume(leaving, 0);

  if (toWardrobe) {
    for (const auto& source : story) source->Pause();
  } else {
    audioSourceGarderob->Stop();
    for (const auto& source : story) source->Resume();
  }

  do {
    co_await engine::NextFrame();
  } while (StepVolume(coming, kFadeInStep) <= kAlmostFull);
  SetVolume(coming, 1);
}

}  // namespace game
