/*
 * Checks that an `AudioSource` tracks playing time in the same way with and without a sound
 * device. Each test body runs twice, and `SetUp` opens the mixer's device only when the parameter
 * is true, then gives the source a generated clip one second long. The tests then alternate
 * `Play`, `Pause` and runs of the world's clock, and look at `IsPlaying`.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/AssetKind.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "tests/engine/WorldTest.h"

namespace engine {
namespace {

using namespace std::string_literals;

std::shared_ptr<AudioClip> DecodeOneSecond() {
  // A mono WAV of 8-bit samples at 8000 a second (`\x40\x1f`), so 8000 data bytes last one second.
  // The `s` suffix keeps the zero bytes, at which a plain C string would end.
  const std::string oneSecondWav =
      "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\x40\x1f\0\0"s +
      std::string(8000, '\x80');
  const auto build = AssetKind::Named("sound").Decode({"beep", oneSecondWav, {{"seconds", "1"}}});
  return std::static_pointer_cast<AudioClip>(build({}));
}

/// The parameter tells whether a sound device is open.
class AudioSourceTest : public WorldTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (GetParam()) Get<AudioMixer>().OpenDevice();
    source->SetClip(DecodeOneSecond());
    ASSERT_EQ(source->Clip()->Samples() != nullptr, GetParam());
  }

  bool PlaysAfter(Seconds time) {
    world.RunFor(time);
    return source->IsPlaying();
  }

  Ref<Node> node = Place("AudioSource: {volume: 3}");
  Ref<AudioSource> source = node->As<AudioSource>();
};

TEST_P(AudioSourceTest, PlaysForTheClipsLengthNotCountingPauses) {
  EXPECT_EQ(source->Volume(), 1);
  source->Play();
  // Only unpaused time counts: 0.6 + 0.3 = 0.9 s is still within the clip, and 0.2 s more passes
  // its end.
  EXPECT_TRUE(PlaysAfter(0.6s));
  source->Pause();
  EXPECT_FALSE(PlaysAfter(5s));
  source->Play();
  EXPECT_TRUE(PlaysAfter(0.3s));
  EXPECT_FALSE(PlaysAfter(0.2s));
}

TEST_P(AudioSourceTest, ALoopLastsWhileItsNodeIsOn) {
  source->SetLoop(true);
  source->Play();
  EXPECT_TRUE(PlaysAfter(5s));
  node->SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  node->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, AudioSourceTest, testing::Bool());

class PromisedDeviceTest : public WorldTest {};

// The desktop opens the device only after the first frame: a sound that is needed sooner must not wait for that.
TEST_F(PromisedDeviceTest, OpensForTheFirstSoundThatNeedsIt) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Get<AudioMixer>().PromiseDevice();
  EXPECT_NE(DecodeOneSecond()->Samples(), nullptr);
}

}  // namespace
}  // namespace engine
