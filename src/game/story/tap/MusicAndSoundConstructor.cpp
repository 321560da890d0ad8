/*
 * Changes the music and the melody over it when the script's numbers change. CreateMusic starts a
 * routine that fades the old track out, loads the new clip, lets CreateSound bring the melody up
 * to date and then fades the music in. Both halves write the volume of the same music source: the
 * fades step it frame by frame, while SwitchMelody sets it outright. The routine is kept in a
 * member so that a newer change, or Silence, can stop it in mid-fade.
 */
#include "game/story/tap/MusicAndSoundConstructor.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
// Levels are thousandths of full volume, so that a fade takes the same number of frames every time.
constexpr int kFullLevel = 1000;
constexpr int kFaintestLevel = 10;
// From full level 66 steps lead to 1000 - 990 = 10, which still passes the loop's test, and the
// 67th is clamped to 0.
constexpr int kFadeOutStep = 15;
// From 0 to 1000 this takes 250 frames, if nothing else sets the volume meanwhile.
constexpr int kFadeInStep = 4;
}  // namespace

void MusicAndSoundConstructor::CreateMusic() {
  _myInk.numMusic = Vars().Int(InkVar::kMusic);
  // With the sound off the change is not remembered, so it happens once the sound is back.
  if (_myInk.numMusic == _myInk.previousnumMusic || _myInk.musicVklVikl != 0) return;
  _myInk.previousnumMusic = _myInk.numMusic;
  // Two switches running at once would step the same volume against each other.
  _musicSwitch.Stop();
  _musicSwitch = SwitchMusic();
}

engine::Routine MusicAndSoundConstructor::SwitchMusic() {
  const auto source = _myInk.ZBukivoiObjekt;
  while (MusicLevel() >= kFaintestLevel) {
    co_await engine::NextFrame();
    SetMusicLevel(MusicLevel() - kFadeOutStep);
  }
  // Music that was already fainter than the threshold never enters the loop, so zero is set here
  // for every case.
  SetMusicLevel(0);
  source->Stop();

  const auto clip = co_await LoadInto<engine::AudioClip>(_myInk.remoteAssetHolder->audioClipAddressOne,
                                                         _myInk.ChapterEntry().txtmusicClip.at(_myInk.numMusic));
  // Without a clip the source stays stopped at zero, and the melody is not touched either.
  if (!clip) co_return;
  source->SetClip(clip);
  source->SetLoop(true);
  CreateSound();
  // The sound may have been turned off during the load; the new clip is then left ready at full
  // level but not started.
  if (_myInk.musicVklVikl != 0) co_return SetMusicLevel(kFullLevel);

  source->Play();
  while (MusicLevel() < kFullLevel) {
    co_await engine::NextFrame();
    SetMusicLevel(MusicLevel() + kFadeInStep);
  }
}

void MusicAndSoundConstructor::Silence() {
  _musicSwitch.Stop();
  SetMusicLevel(0);
}

int MusicAndSoundConstructor::MusicLevel() const {
  return engine::RoundToInt(_myInk.ZBukivoiObjekt->Volume() * kFullLevel);
}

void MusicAndSoundConstructor::SetMusicLevel(int level) {
  _myInk.ZBukivoiObjekt->SetVolume(static_cast<float>(std::clamp(level, 0, kFullLevel)) / kFullLevel);
}

void MusicAndSoundConstructor::CreateSound() {
  if (Vars().IsZero(InkVar::kMelodyWithTyping)) SwitchMelody();
}

engine::Routine MusicAndSoundConstructor::SwitchMelody() {
  const int melody = _myInk.numMelody = Vars().Int(InkVar::kMelody);
  if (melody == _myInk.previousMelody) co_return;
  // Remembered before the load, so that a second call for the same melody returns at once instead
  // of loading it again.
  _myInk.previousMelody = melody;
  const auto source = _myInk.goForMelody;
  source->Stop();

  const auto clip = co_await LoadInto<engine::AudioClip>(_myInk.remoteAssetHolder->melodyClipAddressOne,
                                                         _myInk.ChapterEntry().textMelody.at(melody));
  if (!clip) co_return;
  _myInk.perviZapuskZvuka = true;
  source->SetClip(clip);
  // Any other value keeps the source's present looping.
  if (Vars().Is(InkVar::kMelodyLoops, 1)) source->SetLoop(true);
  if (Vars().Is(InkVar::kMelodyLoops, 0)) source->SetLoop(false);
  if (_myInk.musicVklVikl == 0) {
    source->SetVolume(1);
    source->Play();
  }
  const bool isSilence = melody == 0 && engine::Contains(clip->Name(), "Silent");
  _myInk.ZBukivoiObjekt->SetVolume(isSilence ? MUSIC_FULL : MUSIC_QUITER);
}

}  // namespace game
