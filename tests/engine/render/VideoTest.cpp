/*
 * Decodes a small clip generated by the ffmpeg program, checking frame order, timing and looping,
 * and plays a component against an address that cannot deliver, counting its failure events.
 */
#include "engine/render/Video.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/render/VideoDecoder.h"
#include "tests/engine/render/Stage.h"

namespace engine {
namespace {

/// Three red frames of a tenth of a second each.
std::string MakeVideo() {
  // Ten frames a second for 0.3 seconds make the three frames.
  FILE* output = popen("ffmpeg -v error -f lavfi -i color=red:s=34x18:r=10:d=0.3 -f webm -", "r");
  std::string bytes;
  for (int byte = std::fgetc(output); byte != EOF; byte = std::fgetc(output)) bytes += static_cast<char>(byte);
  pclose(output);
  return bytes;
}

TEST(VideoDecoder, GivesEveryFrameAndStartsOver) {
  VideoDecoder decoder(MakeVideo());
  for (int i = 0; i < 7; ++i) {
    const VideoDecoder::Frame frame = decoder.NextFrame();
    // With three frames, indices 3 and 6 are the first frames of the second and third rounds.
    EXPECT_EQ(frame.startsOver, i == 3 || i == 6) << i;
    EXPECT_FLOAT_EQ(frame.duration, 0.1f);
    // This is the last pixel of 34 x 18; the margin on red allows for lossy compression.
    EXPECT_GT(frame.pixels.At(33, 17)[0], 240);
  }
}

TEST(VideoDecoder, RefusesWhatIsNoVideo) {
  for (const char* bytes : {"", "<html>404</html>", "ffconcat version 1.0\nfile other.mp4\n"}) {
    EXPECT_THROW(VideoDecoder{bytes}, std::runtime_error) << bytes;
  }
}

TEST(Video, ReportsAFailedFetchUnlessItWasStoppedMeanwhile) {
  Stage stage;
  stage.Open("- {name: Film, Video: {url: /missing.mp4}}");
  Get<VideoHost>().url = "http://127.0.0.1:1";
  const Ref<Video> video = FindNode("Film")->Get<Video>();
  int failures = 0;
  video->failed.Add([&](const std::string&) { ++failures; });

  // Two fetches begin, but the first is stopped, so one failure is reported, not two.
  video->Play();
  video->Stop();
  video->Play();
  stage.world.RunFor(0.1s);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(video->IsPlaying());
}

}  // namespace
}  // namespace engine
