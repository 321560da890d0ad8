/*
 * Checks how the music changes hands between the story and a panel. The fixture places three
 * sources, starts them looping and gives two of them to an inactive MyInk, while the third,
 * already playing at volume 0, is the panel's. HandOver starts the fade in either direction, and
 * the tests then run the world's clock and read volumes and play states.
 */
#include "game/story/controller/MusicCrossFade.h"

#include "engine/assets/AssetKind.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/story/controller/MyInk.h"
#include "tests/engine/WorldTest.h"

namespace game {
namespace {

using engine::AudioSource;
using engine::Node;
using engine::Ref;
using namespace std::string_literals;

std::shared_ptr<engine::AudioClip> OneSecond() {
  // The s suffix makes a std::string of the whole literal, so the zero bytes in the header do not
  // cut it short.
  const std::string wav =
      "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\x40\x1f\0\0"s +
      std::string(8000, '\x80');
  const auto build = engine::AssetKind::Named("sound").Decode({"tune", wav, {{"seconds", "1"}}});
  return std::static_pointer_cast<engine::AudioClip>(build({}));
}

/// The story's music and melody, and a panel's own music, all looping.
class MusicCrossFadeTest : public engine::WorldTest {
 protected:
  MusicCrossFadeTest() {
    const Ref<Node> holder = Node::Create("Controller");
    holder->SetActive(false);
    myInk = holder->Add<MyInk>();
    myInk->ZBukivoiObjekt = music;
    myInk->goForMelody = melody;
    for (const Ref<AudioSource>& source : {music, melody, own}) {
      source->SetClip(OneSecond());
      source->SetLoop(true);
    }
    music->Play();
    melody->Play();
    own->SetVolume(0);
    own->Play();
  }

  void HandOver(bool toPanel) { engine::Restart(CrossFadeMusic(own, myInk, own, toPanel)); }

  // These initializers run in order of declaration, before the constructor body, so the nodes must
  // be placed above the references that look them up.
  Ref<Node> sources = Place(
      "children: [{name: Music, AudioSource: {}}, {name: Melody, AudioSource: {}}, {name: Own, AudioSource: {}}]");
  Ref<AudioSource> music = sources->FindDescendant("Music")->As<AudioSource>();
  Ref<AudioSource> melody = sources->FindDescendant("Melody")->As<AudioSource>();
  Ref<AudioSource> own = sources->FindDescendant("Own")->As<AudioSource>();
  Ref<MyInk> myInk;
};

TEST_F(MusicCrossFadeTest, ThePanelsMusicTakesOverAndGivesTheStoryBack) {
  HandOver(true);
  // The fades run one after the other: half a second in, the story's two sources still sound at
  // one common level and the panel's has not begun to rise.
  world.RunFor(0.5s);
  EXPECT_GT(music->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(music->Volume(), melody->Volume());
  EXPECT_EQ(own->Volume(), 0);
  world.RunFor(1.5s);
  EXPECT_EQ(music->Volume(), 0);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(own->Volume(), 1);

  HandOver(false);
  world.RunFor(2.5s);
  EXPECT_FALSE(own->IsPlaying());
  EXPECT_EQ(music->Volume(), 1);
  EXPECT_EQ(melody->Volume(), 1);
  EXPECT_TRUE(music->IsPlaying());
}

// A panel left while its music is still coming in: the story's music comes back, and nothing is left fading it out.
TEST_F(MusicCrossFadeTest, ANewHandOverStopsTheOneUnderWay) {
  HandOver(true);
  world.RunFor(0.2s);
  HandOver(false);
  world.RunFor(3s);
  EXPECT_FALSE(own->IsPlaying());
  EXPECT_EQ(own->Volume(), 0);
  EXPECT_EQ(music->Volume(), 1);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(melody->IsPlaying());
}

}  // namespace
}  // namespace game
