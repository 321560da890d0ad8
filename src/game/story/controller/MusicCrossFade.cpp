#include "game/story/controller/MusicCrossFade.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {

constexpr float kFadeOutStep = 0.015f;
constexpr float kFadeInStep = 2 * kFadeOutStep;
constexpr float kSilent = 0.01f;
constexpr float kAlmostFull = 0.95f;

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

// The owner's only use is to end the routine with it.
engine::Routine CrossFadeMusic(engine::Ref<engine::Component> /*owner*/, engine::Ref<MyInk> story,
                               engine::Ref<engine::AudioSource> overlay, bool toOverlay) {
  const Sources music{story->ZBukivoiObjekt, story->goForMelody};
  const Sources own{overlay};
  const Sources& leaving = toOverlay ? music : own;
  const Sources& coming = toOverlay ? own : music;

  do {
    co_await engine::NextFrame();
  } while (StepVolume(leaving, -kFadeOutStep) >= kSilent);
  SetVolume(leaving, 0);

  if (toOverlay) {
    for (const auto& source : music) source->Pause();
  } else {
    overlay->Stop();
    for (const auto& source : music) source->Resume();
  }

  do {
    co_await engine::NextFrame();
  } while (StepVolume(coming, kFadeInStep) <= kAlmostFull);
  SetVolume(coming, 1);
}

}  // namespace game
