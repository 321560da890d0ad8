#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderMaterial.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/render/Stage.h"

namespace engine {
namespace {

/// Gives each vertex its place on the screen as its second UV set, as a capture of the whole screen needs.
class ScreenPlace : public MeshModifier {
 public:
  static void Describe(Schema<ScreenPlace>& /*schema*/) {}
  void ModifyVertices(std::span<Vertex> vertices) const override {
    for (Vertex& vertex : vertices) vertex.uv2 = vertex.position / ScreenSize();
  }
};
REGISTER_COMPONENT(ScreenPlace);

class RendererTest : public testing::Test {
 protected:
  RendererTest() { renderer.Attach(window); }

  std::string ColorAt(int x, int y) {
    const Bitmap pixel = renderer.Capture(Rect{{x, y}, {x + 1, y + 1}});
    return fmt::format("{:02x}{:02x}{:02x}", pixel.bytes[0], pixel.bytes[1], pixel.bytes[2]);
  }

  /// A white picture read from a file, which may rest, in the stage's assets as `name`.
  std::shared_ptr<Sprite> WhitePictureThatMayRest(const std::string& name) {
    if (whitePng.empty()) {
      const TempFolder folder;
      Bitmap white({300, 300});
      std::ranges::fill(white.bytes, 255);
      white.SavePng(folder.path / "white.png");
      whitePng = *ReadFile(folder.path / "white.png");
    }
    auto picture = std::make_shared<Sprite>(std::string_view(whitePng), 1);
    Texture::LetRest(picture, [bytes = whitePng] { return bytes; });
    stage.assets[name] = picture;
    return picture;
  }

  void Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      stage.world.Step();
      renderer.Draw();
    }
  }

  Window window{{.screenSize = {100, 200}, .offscreen = true, .size = {100, 200}}};
  Stage stage;
  Renderer& renderer = Get<Renderer>();
  std::string whitePng;
};

TEST_F(RendererTest, DrawsAFrameOnlyWhenItDiffers) {
  stage.Open("- {name: Panel, Canvas: {}, Image: {color: [2, 0, 0, 1]}, Text: {text: Да, verticalAlign: top}}");
  EXPECT_TRUE(renderer.Draw());
  stage.world.Step();
  EXPECT_FALSE(renderer.Draw());
  EXPECT_EQ(ColorAt(5, 5), "ff0000");

  FindNode("Panel")->Get<Image>()->color.b = 1;
  EXPECT_EQ(ColorAt(5, 5), "ff00ff");
  EXPECT_TRUE(renderer.Draw());
}

/// A frame that would be drawn as the last one was is not written at all, so each change must tell: here each is made
/// straight to a field, with no step of the world before the next draw.
TEST_F(RendererTest, AStillFrameShowsEachChangeOnTheNextDraw) {
  stage.Open(R"(
- name: Panel
  Canvas: {}
  GraphicGroup: {}
  children:
    - {name: Box, rect: {left: 0, top: 0, width: 50, height: 50}, Image: {color: [1, 0, 0, 1]}}
    - {name: Label, rect: {left: 0, bottom: 0, width: 100, height: 100}, Text: {text: Ab, fontSize: 40}}
)");
  Image& box = *FindNode("Box")->Get<Image>();
  Text& label = *FindNode("Label")->Get<Text>();
  struct Strings : IStringSource {
    std::string TextForKey(const std::string& key) override { return key + suffix; }
    std::string suffix = "e";
  } strings;
  Get<LabelStrings>().SetSource(&strings);
  const std::pair<std::string, std::function<void()>> changes[] = {
      {"an image's colour", [&] { box.color.g = 1; }},
      {"an image's fill", [&] { box.fillAmount = 0.5f; }},
      {"an image's tint", [&] { box.tint = {1, 0.5f, 1, 1}; }},
      {"an image's corners", [&] { box.radius = 20; }},
      {"a text's colour", [&] { label.color = {0, 1, 0, 1}; }},
      {"a text's words", [&] { label.SetText("Cd"); }},
      {"a text's key", [&] { label.SetKey("Ef"); }},
      {"a text's language", [&] { strings.suffix = "g", Get<LabelStrings>().Refresh(); }},
      {"a text's outline", [&] { label.outlineColor = {1, 1, 1, 1}, label.outlineWidth = 3; }},
      {"a text's shown characters", [&] { label.visibleCharacters = 1; }},
      {"a place", [&] { box.GetNode().SetOffset(box.GetNode().Offset() + Vec2(10, 0)); }},
      {"an image's size", [&] { box.GetNode().SetSize({30, 50}); }},
      {"a text's width", [&] { label.GetNode().SetSize({40, 100}); }},
      {"a group's alpha", [&] { FindNode("Panel")->Get<GraphicGroup>()->alpha = 0.5f; }},
      {"a node switched off", [&] { box.GetNode().SetActive(false); }},
  };
  EXPECT_TRUE(renderer.Draw());
  for (const auto& [what, change] : changes) {
    EXPECT_FALSE(renderer.Draw()) << "before " << what;
    const Bitmap before = renderer.Capture();
    change();
    EXPECT_TRUE(renderer.Draw()) << what;
    EXPECT_NE(renderer.Capture().bytes, before.bytes) << what;
  }
  // Words set again as they were leave the frame still.
  label.SetKey("Ef");
  EXPECT_FALSE(renderer.Draw());
  Get<LabelStrings>().SetSource(nullptr);
}

/// The renderer keeps what draws, and where, from one frame to the next while the trees keep their shape and nothing
/// moves. Here each change is one that leaves the shape as it was, made straight to a field, and each frame must show
/// what a renderer that never drew before would.
TEST_F(RendererTest, AKeptListOfWhatDrawsFollowsOrdersLayersFadesMasksTurnsAndCameras) {
  stage.Open(R"(
- {name: Eye, Camera: {orthographicSize: 100, cullingMask: [Default]}}
- {name: Second, Camera: {orthographicSize: 100, depth: -1, background: "#00f"}}
- {name: Back, Canvas: {mode: camera, camera: Eye}, Image: {color: "#f00"}}
- name: Front
  Canvas: {mode: camera, camera: Eye, sortingOrder: 1}
  GraphicGroup: {}
  children:
    - name: Frame
      rect: {left: 0, bottom: 0, width: 50, height: 50}
      Clipper: {}
      children:
        - {name: Patch, rect: {left: 0, right: 0, top: 0, bottom: 0}, Image: {color: "#0f0"}}
    - name: Inner
      rect: {left: 0, right: 0, top: 0, bottom: 0}
      Canvas: {sortingOrder: -5}
      children:
        - {name: Dot, rect: {left: 60, bottom: 0, width: 20, height: 20}, Image: {color: "#ff0"}}
- name: Sparks
  children:
    - {name: Near, position: [0, 0, 1], Mesh: {size: [30, 30], color: "#fff"}}
- {name: Far, position: [0, 0, 2], Mesh: {size: [30, 30], color: "#888"}}
- name: Card
  position: [0, 60, 0]
  DrawGroup: {}
  PictureMask: {size: [20, 20]}
  children:
    - {name: Cover, Mesh: {size: [40, 40], color: "#0ff", sortingOrder: 5, masking: inside}}
)");
  Node& front = *FindNode("Front");
  Node& frame = *FindNode("Frame");
  const std::pair<std::string, std::function<void()>> changes[] = {
      {"a scale that brings what lies below nearer", [] { FindNode("Sparks")->SetScale({1, 1, 3}); }},
      {"a turn of what holds a graphic", [&] { frame.SetRotation({0, 0, 20}); }},
      {"a scale of what holds a graphic", [&] { frame.SetScale({0.5f, 1, 1}); }},
      {"a clipper's corners", [&] { frame.Get<Clipper>()->radius = 10; }},
      {"a group's alpha", [&] { front.Get<GraphicGroup>()->alpha = 0.5f; }},
      {"a canvas inside another that sorts by itself",
       [] { FindNode("Inner")->Get<Canvas>()->overrideSorting = true; }},
      {"a mask's reach", [] { FindNode("Card")->Get<PictureMask>()->frontOrder = 1; }},
      {"a camera's view", [] { FindNode("Eye")->Get<Camera>()->orthographicSize = 80; }},
      {"a layer", [&] { front.SetLayer(Layer("Far")); }},
      {"a canvas's order", [] { FindNode("Back")->Get<Canvas>()->sortingOrder = 2; }},
      {"a drawable's order", [] { FindNode("Far")->Get<Mesh>()->sortingOrder = 3; }},
      {"a camera's depth", [] { FindNode("Second")->Get<Camera>()->depth = 1; }},
  };
  renderer.Draw();
  for (const auto& [what, change] : changes) {
    const Bitmap before = renderer.Capture();
    change();
    renderer.Draw();
    const Bitmap shown = renderer.Capture();
    EXPECT_NE(shown.bytes, before.bytes) << what;
    Renderer fresh;
    fresh.Attach(window);
    EXPECT_EQ(shown.bytes, fresh.Capture().bytes) << what;
  }
}

TEST_F(RendererTest, AStillFrameShowsThatADrawableHasGone) {
  stage.Open(R"(
- {name: Eye, Camera: {orthographicSize: 100}}
- {name: Spark, Mesh: {size: [20, 20], color: "#0f0"}}
- {name: Backdrop, Canvas: {mode: camera, camera: Eye}, Image: {color: "#f00"}}
)");
  EXPECT_TRUE(renderer.Draw());
  EXPECT_EQ(ColorAt(50, 100), "00ff00");
  FindNode("Spark")->SetActive(false);
  EXPECT_TRUE(renderer.Draw());
  EXPECT_EQ(ColorAt(50, 100), "ff0000");
  EXPECT_FALSE(renderer.Draw());
}

/// The first frame is drawn straight into the window rather than into the kept frame and copied: it must land where
/// the copy would, between the bars, and clip as it would. A screen that clears to a colour of its own goes through
/// the kept frame, since the bars stay black. Captures and an uncovered window show the kept frame.
TEST(FirstFrameTest, GoesStraightIntoTheWindowAndTheKeptFrameCatchesUp) {
  const auto windowColorAt = [](int x, int y) {
    std::array<uint8_t, 4> pixel{};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return fmt::format("{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2]);
  };
  // The screen is 100 x 200, so the window shows it from x = 50 to 150, with bars on either side. A red box fills
  // the lower half of the screen, clipped to its left half; elsewhere lies the background.
  const std::string box = R"(
- name: Panel
  Canvas: {}
  children:
    - name: LeftHalf
      rect: {left: 0, bottom: 0, width: 50, height: 100}
      Clipper: {}
      children:
        - {name: Box, rect: {left: 0, bottom: 0, width: 100, height: 100}, Image: {color: [1, 0, 0, 1]}}
)";
  struct Case {
    std::string background;
    std::string scene;
    std::string elsewhere;
  };
  const Case cases[] = {{"black", box, "000000"},
                        {"a camera's green", box + "- {Camera: {clears: true, background: [0, 1, 0, 1]}}", "00ff00"}};
  for (const auto& [background, scene, elsewhere] : cases) {
    SCOPED_TRACE(background);
    Window window{{.screenSize = {100, 200}, .offscreen = true, .size = {200, 200}}};
    Stage stage;
    Renderer renderer;
    renderer.Attach(window);
    stage.Open(scene);
    const auto keptColorAt = [&](int x, int y) {
      const Bitmap pixel = renderer.Capture(Rect{{x, y}, {x + 1, y + 1}});
      return fmt::format("{:02x}{:02x}{:02x}", pixel.bytes[0], pixel.bytes[1], pixel.bytes[2]);
    };
    EXPECT_TRUE(renderer.Draw());
    EXPECT_EQ(windowColorAt(25, 50), "000000");
    EXPECT_EQ(windowColorAt(75, 50), "ff0000");
    EXPECT_EQ(windowColorAt(125, 50), elsewhere);
    EXPECT_EQ(windowColorAt(100, 150), elsewhere);
    EXPECT_EQ(windowColorAt(175, 150), "000000");

    stage.world.Step();
    EXPECT_FALSE(renderer.Draw());
    EXPECT_EQ(keptColorAt(25, 50), "ff0000");
    EXPECT_EQ(keptColorAt(75, 50), elsewhere);
    renderer.Invalidate();
    EXPECT_TRUE(renderer.Draw());
    EXPECT_EQ(windowColorAt(75, 50), "ff0000");
    EXPECT_EQ(windowColorAt(125, 50), elsewhere);
  }
}

/// Each run keeps the programs that it linked, and the next loads them rather than compiling: a program that it took
/// from its file is not written again. A file that is damaged, or whole but linked from other sources, is compiled and
/// written again, with one warning however many there are.
TEST(ProgramStoreTest, ARunLoadsWhatTheLastOneLinkedAndCompilesWhatIsDamagedOrNotItsOwn) {
  const TempFolder folder;
  Window window{{.screenSize = {100, 200}, .offscreen = true, .size = {100, 200}}};
  Stage stage;
  Get<AppInfo>().dataFolder = folder.path;
  // A plain blue panel, and a white square with round corners in its middle.
  stage.Open(R"(
- {name: Panel, Canvas: {}, Image: {color: [0, 0, 1, 1]}, children: [{rect: {width: 20, height: 20}, Image: {radius: 5}}]}
)");
  const auto run = [&] {
    Renderer renderer;
    renderer.Attach(window);
    std::string colors;
    for (const Vec2 point : {Vec2(10, 10), Vec2(40, 90), Vec2(50, 100)}) {
      const Bitmap pixel = renderer.Capture(Rect{point, point + 1.f});
      colors += fmt::format("{:02x}{:02x}{:02x} ", pixel.bytes[0], pixel.bytes[1], pixel.bytes[2]);
    }
    return colors;
  };
  const std::string drawn = "0000ff 0000ff ffffff ";
  const auto files = [&] {
    std::map<std::filesystem::path, std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path / "programs"))
      kept[entry.path()] = *ReadFile(entry.path());
    return kept;
  };
  const auto times = [&] {
    std::map<std::filesystem::path, std::filesystem::file_time_type> written;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path / "programs"))
      written[entry.path()] = entry.last_write_time();
    return written;
  };
  std::vector<std::string> warnings;
  const LogListener listener([&](LogLevel level, const std::string& message) {
    if (level == LogLevel::Warning) warnings.push_back(message);
  });

  EXPECT_EQ(run(), drawn);
  ASSERT_EQ(files().size(), 2u);  // One for each image: plain, and with round corners.
  const auto written = times();
  EXPECT_EQ(run(), drawn);
  EXPECT_EQ(times(), written);
  EXPECT_TRUE(warnings.empty());

  using Files = std::map<std::filesystem::path, std::string>;
  const std::pair<std::string, std::function<Files(Files)>> damages[] = {
      {"a byte changed",
       [](Files kept) {
         for (auto& [file, bytes] : kept) bytes.back() ^= 1;
         return kept;
       }},
      {"the files' contents swapped, as a tool that renames files may",
       [](Files kept) {
         std::swap(kept.begin()->second, kept.rbegin()->second);
         return kept;
       }},
      {"kept as before, with only the binary's format and hash",
       [](Files kept) {
         for (auto& [file, bytes] : kept) {
           const std::string formatAndBinary = bytes.substr(bytes.find('\0', 32) + 1);
           bytes = formatAndBinary.substr(0, 4) + HashOf(formatAndBinary.substr(4)) + formatAndBinary.substr(4);
         }
         return kept;
       }},
  };
  for (const auto& [damage, damaged] : damages) {
    SCOPED_TRACE(damage);
    const Files before = damaged(files());
    for (const auto& [file, bytes] : before) WriteFileAtomically(file, bytes);
    EXPECT_EQ(run(), drawn);
    EXPECT_EQ(warnings.size(), 1u);
    warnings.clear();
    const Files after = files();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [file, bytes] : after) EXPECT_NE(bytes, before.at(file)) << file;
    const auto replaced = times();
    EXPECT_EQ(run(), drawn);
    EXPECT_EQ(times(), replaced);
    EXPECT_TRUE(warnings.empty());
  }
}

TEST_F(RendererTest, ATrimmedPictureKeepsItsPlace) {
  Bitmap pixels({100, 200});
  for (int y = 20; y < 30; ++y) std::fill(pixels.At(70, y), pixels.At(80, y), 255);
  const auto sprite = std::make_shared<Sprite>(pixels);
  EXPECT_LT(sprite->Pixels().bytes.size(), pixels.bytes.size() / 20);

  stage.assets["dot"] = sprite;
  stage.Open(R"(
- {name: Eye, Camera: {orthographicSize: 1}}
- {name: Plain, SpriteRenderer: {sprite: dot}}
- {name: Mirrored, rotation: [0, 180, 0], scale: [1, 1, 0], SpriteRenderer: {sprite: dot, color: "#0f0"}}
- {name: Scrolled, SpriteRenderer: {sprite: dot, color: "#00f", material: {offset: [0, 3.5]}}}
)");
  EXPECT_EQ(ColorAt(75, 175), "ffffff");
  EXPECT_EQ(ColorAt(25, 175), "00ff00");
  EXPECT_EQ(ColorAt(75, 75), "0000ff");
  EXPECT_EQ(ColorAt(75, 25), "000000");
}

TEST_F(RendererTest, GroupsSortAsOneAndKeepTheirMasksToThemselves) {
  stage.Open(R"(
- {name: Eye, Camera: {orthographicSize: 100}}
- {name: Over, position: [0, 20, 0], Mesh: {size: [100, 10], color: "#00f", sortingOrder: 2, masking: outside}}
- name: Card
  DrawGroup: {sortingOrder: 1}
  PictureMask: {size: [60, 60]}
  children:
    - {name: Cover, Mesh: {size: [100, 200], color: "#0f0", sortingOrder: 50, masking: inside}}
- {name: Backdrop, Canvas: {mode: camera, camera: Eye}, Image: {color: "#f00"}}
)");
  EXPECT_EQ(ColorAt(50, 100), "00ff00");
  EXPECT_EQ(ColorAt(50, 120), "0000ff");
  EXPECT_EQ(ColorAt(10, 100), "ff0000");
}

TEST_F(RendererTest, ALineRunsThroughItsWorldPointsWhereverItsNodeIs) {
  stage.Open(R"(
- {name: Eye, Camera: {orthographicSize: 100}}
- name: Line
  position: [30, 30]
  scale: 2
  LineRenderer: {points: [[-40, 0], [0, 0], [0, 80]], startWidth: 10, endWidth: 10, color: "#0f0"}
)");
  EXPECT_EQ(ColorAt(20, 100), "00ff00");
  EXPECT_EQ(ColorAt(50, 140), "00ff00");
  EXPECT_EQ(ColorAt(20, 80), "000000");
  EXPECT_EQ(ColorAt(70, 100), "000000");
}

TEST_F(RendererTest, ShowsACamerasTargetUprightAndBlursOnRequest) {
  stage.Open(R"(
- {name: Eye, Camera: {orthographicSize: 100, target: {size: [100, 200]}}}
- {name: UpperHalf, position: [0, 50, 0], Mesh: {size: [100, 100]}}
- {name: View, Canvas: {}, RawImage: {camera: Eye}}
)");
  EXPECT_EQ(ColorAt(50, 100), "ffffff");
  EXPECT_EQ(ColorAt(50, 99), "000000");

  FindNode("Eye")->Get<Camera>()->rendererIndex = Camera::kBlurring;
  EXPECT_NE(ColorAt(50, 99), "000000");
  ScreenBlurPass::First().BlurAmount = 0;
  ScreenBlurPass::First().Create();
  EXPECT_EQ(ColorAt(50, 99), "000000");
}

TEST_F(RendererTest, ADisabledCameraDrawsWhenToldAndOnlyWhenItsViewChanged) {
  stage.Open(R"(
- {name: Eye, Camera: {enabled: false, orthographicSize: 100, target: {size: [100, 200]}}}
- {name: UpperHalf, position: [0, 50, 0], Mesh: {size: [100, 100], color: "#f00"}}
- {name: View, Canvas: {}, RawImage: {camera: Eye}}
)");
  EXPECT_EQ(ColorAt(50, 150), "000000");
  const auto eye = FindNode("Eye")->Get<Camera>();
  EXPECT_TRUE(eye->Render());
  EXPECT_EQ(ColorAt(50, 150), "ff0000");
  EXPECT_FALSE(eye->Render());

  FindNode("UpperHalf")->Get<Mesh>()->color = {0, 0, 1, 1};
  EXPECT_EQ(ColorAt(50, 150), "ff0000");  // Only when told.
  EXPECT_TRUE(eye->Render());
  EXPECT_EQ(ColorAt(50, 150), "0000ff");
}

TEST_F(RendererTest, APictureThatNoFrameDrawsRestsAndComesBackWhenItShows) {
  const auto picture = WhitePictureThatMayRest("white");
  stage.Open("- {name: Picture, Canvas: {}, Image: {sprite: white}}");
  const auto node = FindNode("Picture");

  Play(400);
  EXPECT_FALSE(picture->IsResting());
  node->SetActive(false);
  Play(400);
  EXPECT_TRUE(picture->IsResting());

  node->SetActive(true);
  stage.world.Step();
  EXPECT_EQ(ColorAt(50, 100), "ffffff");
  EXPECT_FALSE(picture->IsResting());
}

TEST_F(RendererTest, PixelsDecodedForAFrameThatMovedOnAreNotKept) {
  WhitePictureThatMayRest("white");
  int reads = 0;
  const auto picture = std::make_shared<Sprite>(std::string_view(whitePng), 1);
  Texture::LetRest(picture, [&reads, png = whitePng] {
    ++reads;
    return png;
  });
  stage.assets["counted"] = picture;
  stage.Open("- {name: Picture, Canvas: {}, Image: {sprite: counted}}");
  const auto node = FindNode("Picture");
  Play(10);
  node->SetActive(false);
  Play(400);
  ASSERT_TRUE(picture->IsResting());

  // A frame asks for it back, and then shows something else before the decode is done.
  node->SetActive(true);
  Play(1);
  node->SetActive(false);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  Play(400);
  EXPECT_EQ(reads, 1);

  node->SetActive(true);
  stage.world.Step();
  EXPECT_EQ(ColorAt(50, 100), "ffffff");
  EXPECT_EQ(reads, 2);  // Its first decode went rather than wait unseen.
}

TEST_F(RendererTest, APictureLoadedButNeverDrawnRestsSoonerThanOneThatWasShown) {
  const auto shown = WhitePictureThatMayRest("shown");
  const auto hidden = WhitePictureThatMayRest("hidden");
  stage.Open(R"(
- {name: Shown, Canvas: {}, Image: {sprite: shown}}
- {name: Hidden, Canvas: {}, Image: {sprite: hidden}}
)");
  const auto shownNode = FindNode("Shown");
  const auto hiddenNode = FindNode("Hidden");
  hiddenNode->SetActive(false);
  Play(150);
  EXPECT_TRUE(hidden->IsResting());
  EXPECT_FALSE(shown->IsResting());

  shownNode->SetActive(false);
  Play(150);
  EXPECT_FALSE(shown->IsResting());  // Once drawn, it may well be shown again soon.

  hiddenNode->SetActive(true);
  stage.world.Step();
  EXPECT_EQ(ColorAt(50, 100), "ffffff");
  EXPECT_FALSE(hidden->IsResting());
}

TEST_F(RendererTest, PicturesOfAClosedSceneRestOnceTheNextIsShownAndComeBackWhenShownAgain) {
  const auto left = WhitePictureThatMayRest("left");
  const auto shared = WhitePictureThatMayRest("shared");
  const auto arrived = WhitePictureThatMayRest("arrived");
  stage.Open(R"(
- {name: Left, Canvas: {}, Image: {sprite: left}}
- {name: Shared, Canvas: {}, Image: {sprite: shared}}
)");
  Play(10);
  stage.Open(R"(
- {name: Shared, Canvas: {}, Image: {sprite: shared}}
- {name: Arrived, Canvas: {}, Image: {sprite: arrived}}
)");
  Play(2);
  EXPECT_TRUE(left->IsResting());
  EXPECT_FALSE(shared->IsResting());
  EXPECT_FALSE(arrived->IsResting());

  // Hidden within a scene that stays, a picture keeps its pixels for the usual while.
  FindNode("Arrived")->SetActive(false);
  Play(10);
  EXPECT_FALSE(arrived->IsResting());

  stage.Open("- {name: Left, Canvas: {}, Image: {sprite: left}}");
  EXPECT_EQ(ColorAt(50, 100), "ffffff");
  EXPECT_FALSE(left->IsResting());
}

TEST_F(RendererTest, ADecodeUnderWayWhenItsSceneClosesIsDroppedOnceItFinishes) {
  WhitePictureThatMayRest("white");
  std::atomic<int> reads = 0;
  const auto picture = std::make_shared<Sprite>(std::string_view(whitePng), 1);
  Texture::LetRest(picture, [&reads, png = whitePng] {
    ++reads;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return png;
  });
  picture->Rest();
  stage.assets["slow"] = picture;
  stage.Open("- {name: Slow, Canvas: {}, Image: {sprite: slow}}");
  Play(1);  // The frame waits for the picture, which is being decoded.
  stage.Open("- {name: Other, Canvas: {}, Image: {sprite: white}}");
  Play(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  Play(2);
  EXPECT_EQ(reads, 1);

  stage.Open("- {name: Slow, Canvas: {}, Image: {sprite: slow}}");
  EXPECT_EQ(ColorAt(50, 100), "ffffff");
  EXPECT_EQ(reads, 2);  // The first decode went as soon as it was done, rather than wait unseen.
}

/// A frame waits half a second at most for a picture that comes back from rest, and then shows without it. Once the
/// decode is done, the picture shows, also on a screen where nothing else changes.
TEST_F(RendererTest, APictureWhoseDecodeOutlastsTheWaitShowsOnceDecodedOnAStillScreen) {
  WhitePictureThatMayRest("white");
  const std::pair<std::string, std::string> screens[] = {
      {"only graphics", ""},
      {"a drawable too, which is written each frame",
       "- {name: Eye, Camera: {orthographicSize: 100}}\n"
       "- {name: Spark, position: [0, -50, 0], Mesh: {size: [10, 10], color: \"#f00\"}}\n"}};
  std::atomic<bool> mayFinish = false;
  for (const auto& [what, others] : screens) {
    SCOPED_TRACE(what);
    mayFinish = false;
    const auto picture = std::make_shared<Sprite>(std::string_view(whitePng), 1);
    Texture::LetRest(picture, [&mayFinish, png = whitePng] {
      while (!mayFinish) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return png;
    });
    picture->Rest();
    stage.assets["slow"] = picture;
    stage.Open(others + "- {name: Slow, Canvas: {}, Image: {sprite: slow}}");
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(700)) {
      Play(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    ASSERT_TRUE(picture->IsResting());
    Play(10);
    EXPECT_FALSE(renderer.Draw());  // The frame was drawn without it, and is still.

    mayFinish = true;
    while (picture->IsWaking()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Play(2);
    EXPECT_FALSE(picture->IsResting());
    EXPECT_EQ(ColorAt(50, 100), "ffffff");
  }
}

TEST_F(RendererTest, DrawsTrianglesIntoASingleChannelTargetAtOnceAndSoftensThem) {
  // A triangle over the left half of a 64 x 32 mask, drawn once and kept.
  const auto mask = std::make_shared<TargetTexture>(Vec2(64, 32), 1);
  DrawList list;
  list.BeginPass({.target = mask, .size = {64, 32}, .clear = Color{0, 0, 0, 0}, .soften = {1.f / 64, 1.f / 32}});
  const std::array<Painter::Corner, 4> corners = {
      Painter::Corner{{0, 0}, {0, 0}}, {{32, 0}, {0, 0}}, {{32, 32}, {0, 0}}, {{0, 32}, {0, 0}}};
  const std::array kTriangles = {0, 1, 2, 0, 2, 3};
  Painter(list, {}).FillTriangles(Brush{}, corners, kTriangles);
  list.Finish();
  ASSERT_TRUE(renderer.DrawNow(list));

  const Bitmap pixels = renderer.ReadBack(mask);
  ASSERT_EQ(pixels.size, glm::ivec2(64, 32));
  const auto at = [&](int x, int y) { return pixels.At(x, y)[0]; };
  EXPECT_EQ(at(8, 16), 255);
  EXPECT_EQ(at(56, 16), 0);
  EXPECT_GT(at(32, 16), 60);  // The edge is soft.
  EXPECT_LT(at(32, 16), 200);
  EXPECT_EQ(pixels.At(8, 16)[3], 255);  // One channel reads back in all.

  // Drawn, it is grey with that alpha.
  stage.assets["mask"] = mask;
  stage.Open("- {name: Cut, Canvas: {}, RawImage: {texture: mask}}");
  EXPECT_EQ(ColorAt(10, 100), "ffffff");
  EXPECT_EQ(ColorAt(90, 100), "000000");
}

TEST_F(RendererTest, DrawingIntoATargetThatTheScreenDoesNotShowLeavesAStillFrameStill) {
  stage.Open("- {name: Panel, Canvas: {}, Image: {color: [0, 0, 1, 1]}}");
  EXPECT_TRUE(renderer.Draw());
  EXPECT_FALSE(renderer.Draw());
  const auto mask = std::make_shared<TargetTexture>(Vec2(8, 8), 1);
  DrawList list;
  list.BeginPass({.target = mask, .size = {8, 8}, .clear = Color{1, 1, 1, 1}});
  list.Finish();
  ASSERT_TRUE(renderer.DrawNow(list));
  EXPECT_FALSE(renderer.Draw());
  EXPECT_EQ(ColorAt(50, 100), "0000ff");
}

TEST_F(RendererTest, ATargetMadeAfterAnotherWentShowsNothingOfItAndKeepsItsOwnChannels) {
  const std::array<Painter::Corner, 4> corners = {
      Painter::Corner{{0, 0}, {0, 0}}, {{32, 0}, {0, 0}}, {{32, 32}, {0, 0}}, {{0, 32}, {0, 0}}};
  const std::array kTriangles = {0, 1, 2, 0, 2, 3};
  const auto drawInto = [&](const std::shared_ptr<TargetTexture>& target, std::optional<Color> clear, Color color) {
    DrawList list;
    list.BeginPass({.target = target, .size = target->Size(), .clear = clear});
    Painter(list, {}).FillTriangles(Brush{.color = color}, corners, kTriangles);
    list.Finish();
    EXPECT_TRUE(renderer.DrawNow(list));
  };
  const Color red{1, 0, 0, 1};
  const Color blue{0, 0, 1, 1};
  // The left half of each is drawn, over a lilac ground for those that clear.
  for (const int channels : {1, 4, 1}) {
    auto last = std::make_shared<TargetTexture>(Vec2(64, 32), channels);
    drawInto(last, Color{0.5f, 0.4f, 1, 1}, red);
    last.reset();

    for (const auto& [width, target] : {std::pair{64, 4}, {64, 1}, {48, 4}}) {
      const auto next = std::make_shared<TargetTexture>(Vec2(width, 32), target);
      drawInto(next, std::nullopt, blue);
      const Bitmap pixels = renderer.ReadBack(next);
      ASSERT_EQ(pixels.size, glm::ivec2(width, 32));
      const auto at = [&](int x) {
        const uint8_t* pixel = pixels.At(x, 16);
        return fmt::format("{} {} {} {}", pixel[0], pixel[1], pixel[2], pixel[3]);
      };
      EXPECT_EQ(at(40), "0 0 0 0") << channels << " then " << width << " x " << target;
      EXPECT_EQ(at(8), target == 1 ? "0 0 0 0" : "0 0 255 255") << channels << " then " << width << " x " << target;
    }
  }
}

TEST_F(RendererTest, TwoPicturesLightTheSecondsEdgeFromWithinWhenAskedTo) {
  // A grey picture cut by a mask whose middle square, 16 to 48 on both axes, is on.
  const auto picture = std::make_shared<TargetTexture>(Vec2(64, 64));
  const auto mask = std::make_shared<TargetTexture>(Vec2(64, 64), 1);
  DrawList list;
  list.BeginPass({.target = picture, .size = {64, 64}, .clear = Color{0.4f, 0.4f, 0.4f, 1}});
  list.BeginPass({.target = mask, .size = {64, 64}, .clear = Color{0, 0, 0, 0}});
  const auto square = [](Vec2 min, Vec2 max) {
    return std::array<Painter::Corner, 4>{Painter::Corner{min, {0, 0}, {0, 0}},
                                          {{min.x, max.y}, {0, 1}, {0, 1}},
                                          {max, {1, 1}, {1, 1}},
                                          {{max.x, min.y}, {1, 0}, {1, 0}}};
  };
  const std::array kTriangles = {0, 1, 2, 0, 2, 3};
  Painter(list, {}).FillTriangles(Brush{}, square({16, 16}, {48, 48}), kTriangles);
  std::array<std::shared_ptr<TargetTexture>, 2> cuts;
  for (int index = 0; index < 2; ++index) {
    cuts[index] = std::make_shared<TargetTexture>(Vec2(64, 64));
    list.BeginPass({.target = cuts[index], .size = {64, 64}, .clear = Color{0, 0, 0, 0}});
    const Brush brush{.shading = Shading::TwoPictures,
                      .texture = picture,
                      .secondTexture = mask,
                      .rimStrength = Vec4(0.5f),
                      .rimReach = index == 0 ? 6.f / 64 : 0.f};
    Painter(list, {}).FillTriangles(brush, square({0, 0}, {64, 64}), kTriangles);
  }
  list.Finish();
  ASSERT_TRUE(renderer.DrawNow(list));

  const Bitmap lit = renderer.ReadBack(cuts[0]);
  const Bitmap plain = renderer.ReadBack(cuts[1]);
  const auto red = [](const Bitmap& pixels, int x, int y) { return static_cast<int>(pixels.At(x, y)[0]); };
  EXPECT_EQ(red(lit, 8, 32), 0);  // Outside the mask nothing shows.
  EXPECT_NEAR(red(lit, 32, 32), 102, 2);
  EXPECT_NEAR(red(plain, 32, 32), 102, 2);
  for (const glm::ivec2 nearAnEdge : {glm::ivec2(17, 32), glm::ivec2(46, 32), glm::ivec2(32, 17), glm::ivec2(32, 46)}) {
    EXPECT_GT(red(lit, nearAnEdge.x, nearAnEdge.y), 150) << nearAnEdge.x << ", " << nearAnEdge.y;
    EXPECT_NEAR(red(plain, nearAnEdge.x, nearAnEdge.y), 102, 2);
  }
  EXPECT_GT(red(lit, 17, 32), red(lit, 20, 32));  // The light fades inwards.
}

TEST_F(RendererTest, AGlassPaneShowsTheCaptureBehindItFlippedBackBlurredAndTinted) {
  // The left half is red and the top right blue; a disabled camera captures them, upside down, and the pane over the
  // whole screen reads the capture where each of its points lies.
  stage.Open(R"(
- {name: Eye, Camera: {enabled: false, flipsVertically: true, target: {size: [100, 200]}}}
- name: Back
  Canvas: {mode: camera, camera: Eye}
  children:
    - {name: Left, rect: {left: 0, width: 50, top: 0, bottom: 0}, Image: {color: "#f00"}}
    - {name: TopRight, rect: {right: 0, width: 50, top: 0, height: 100}, Image: {color: "#00f"}}
- name: Front
  Canvas: {sortingOrder: 1}
  Image: {material: {shader: UI/LiquidGlassSprite, values: {_BlurEnabled: 0}}}
  ScreenPlace: {}
)");
  const auto eye = FindNode("Eye")->Get<Camera>();
  const auto material = FindNode("Front")->Get<Image>()->material;
  ASSERT_TRUE(material && material->HasProperty("_SceneTex") && !material->HasProperty("_Missing"));
  material->SetTexture("_SceneTex", eye->target);
  ASSERT_TRUE(eye->Render());
  const auto isMostly = [&](int x, int y, int channel) {
    const Bitmap pixel = renderer.Capture(Rect{{x, y}, {x + 1, y + 1}});
    return pixel.bytes[channel] > 200 && pixel.bytes[(channel + 1) % 3] < 60 && pixel.bytes[(channel + 2) % 3] < 60;
  };
  EXPECT_TRUE(isMostly(20, 150, 0));  // Upright again: red on the left, blue at the top right.
  EXPECT_TRUE(isMostly(80, 150, 2));
  EXPECT_EQ(ColorAt(80, 50), "0f0f0f");  // The light frost over black.

  material->SetFloat("_CaptureFlipY", 0);
  EXPECT_TRUE(isMostly(80, 50, 2));  // Read as it lies, the capture shows upside down.

  material->SetFloat("_CaptureFlipY", 1);
  material->SetFloat("_BlurEnabled", 1);
  material->SetFloat("_BlurStrength", 20);
  const Bitmap edge = renderer.Capture(Rect{{50, 150}, {51, 151}});
  EXPECT_GT(edge.bytes[0], 60);  // Across the seam red and blue mix.
  EXPECT_GT(edge.bytes[2], 60);

  material->SetColor("_Tint", {1, 1, 1, 1});
  EXPECT_EQ(ColorAt(20, 150), "ffffff");
}

TEST_F(RendererTest, EachGlassShaderShowsWhatItIsGivenToRead) {
  stage.Open(R"(
- {name: Eye, Camera: {enabled: false, background: "#f00", target: {size: [100, 200]}}}
- {name: Front, Canvas: {}, RawImage: {camera: Eye}, ScreenPlace: {}}
)");
  const auto eye = FindNode("Eye")->Get<Camera>();
  ASSERT_TRUE(eye->Render());
  const auto glass = FindNode("Front")->Get<RawImage>();
  for (const char* name : {"UI/LiquidGlassSprite", "UI/LiquidLens", "UI/IOSGlassButton"}) {
    glass->material = std::make_shared<ShaderMaterial>(Shader::Find(name));
    ASSERT_TRUE(glass->material->shader) << name;
    if (glass->material->HasProperty("_SceneTex")) glass->material->SetTexture("_SceneTex", eye->target);
    const Bitmap pixel = renderer.Capture(Rect{{50, 100}, {51, 101}});
    EXPECT_GT(pixel.bytes[0], 200) << name;  // The lens reads the raw image's own texture.
    EXPECT_LT(pixel.bytes[1], 60) << name;
  }
  EXPECT_FALSE(Shader::Find("UI/Nothing"));
}

TEST_F(RendererTest, APicturesEdgeGoesOnPastItSofterAndDimmerAndAPatternGoesOnAsItRepeats) {
  // A backdrop, a screen wide and a quarter of it high: blue, a red rail near its bottom, and a green bottom edge with
  // a white post in its middle. The room below it, where a view of another shape sees, shows none of the rail.
  Bitmap backdrop({100, 50});
  const auto paint = [&](int top, int bottom, int left, int right, std::array<uint8_t, 3> rgb) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) std::copy(rgb.begin(), rgb.end(), backdrop.At(x, y));
    }
  };
  for (uint8_t& byte : backdrop.bytes) byte = 255;
  paint(0, 40, 0, 100, {0, 0, 255});
  paint(40, 45, 0, 100, {255, 0, 0});
  paint(45, 50, 0, 100, {0, 255, 0});
  paint(45, 50, 45, 55, {255, 255, 255});
  stage.assets["backdrop"] = std::make_shared<Sprite>(backdrop);
  Bitmap stripes({10, 10});
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) *std::copy_n(y < 5 ? "\xff\0\0" : "\0\0\xff", 3, stripes.At(x, y)) = 255;
  }
  stage.assets["stripes"] = std::make_shared<Sprite>(stripes);
  const auto pixel = [&](int x, int y) {
    const Bitmap one = renderer.Capture(Rect{{x, y}, {x + 1, y + 1}});
    return glm::ivec3(one.bytes[0], one.bytes[1], one.bytes[2]);
  };

  const struct {
    const char* scene;
    glm::ivec3 edge;  // The colour that goes on past the bottom.
  } cases[] = {
      {"- {name: Back, SpriteRenderer: {sprite: backdrop, beyond: [0, 0.5, 0, 0]}}", {0, 255, 0}},
      {"- {name: Back, SpriteRenderer: {sprite: backdrop, flipY: true, beyond: [0, 0.5, 0, 0]}}", {0, 0, 255}},
      {"- {name: Back, Canvas: {}, children: [{rect: {width: 100, height: 50}, Image: {sprite: backdrop, beyond: [0, "
       "50, 0, 0]}}]}",
       {0, 255, 0}},
  };
  for (const auto& [scene, edge] : cases) {
    SCOPED_TRACE(scene);
    stage.Open(std::string("- {name: Eye, Camera: {orthographicSize: 1}}\n") + scene);
    renderer.Draw();
    const glm::ivec3 near = pixel(20, 73);
    const glm::ivec3 far = pixel(20, 30);
    EXPECT_LT(glm::length(glm::vec3(near - edge)), 30);  // Seamless at the edge, and no rail beyond it.
    EXPECT_LT(far.r, 20);
    EXPECT_LT(glm::length(glm::vec3(far)), glm::length(glm::vec3(near)) * 0.75f);  // Dimmer further out.
    EXPECT_GT(glm::length(glm::vec3(far)), 40);
    EXPECT_EQ(pixel(20, 20), glm::ivec3(0));  // As far as it was asked, and not past the other ends.
    EXPECT_EQ(pixel(20, 130), glm::ivec3(0));
    if (edge.g == 0) continue;
    EXPECT_GT(pixel(50, 73).r, 200);  // The post goes on sharp at the edge, and spreads out further off.
    EXPECT_LT(std::abs(pixel(50, 30).r - far.r), 30);
  }

  stage.Open(R"(
- {name: Eye, Camera: {orthographicSize: 1}}
- {name: Sea, Mesh: {size: [1, 0.5], beyond: [0, 0.25, 0, 0], material: {texture: stripes}}}
)");
  renderer.Draw();
  EXPECT_EQ(ColorAt(50, 110), "ff0000");
  EXPECT_EQ(ColorAt(50, 80), "0000ff");
  EXPECT_EQ(ColorAt(50, 60), "ff0000");  // Below its rectangle the stripes go on.
  EXPECT_EQ(ColorAt(50, 45), "000000");
}

TEST_F(RendererTest, AnOutlineDrawsItsGraphicBehindItselfMovedEachWayAndFadesWithIt) {
  stage.Open(R"(
- name: Screen
  Canvas: {}
  children:
    - {name: Box, rect: {width: 20, height: 20}, Image: {color: "#fff"}, Outline: {effectColor: "#f00", effectDistance: [4, -4]}}
)");
  EXPECT_EQ(ColorAt(50, 100), "ffffff");
  EXPECT_EQ(ColorAt(62, 100), "ff0000");  // Right of the box, within the copy moved right.
  EXPECT_EQ(ColorAt(50, 88), "ff0000");   // Above it.
  EXPECT_EQ(ColorAt(66, 100), "000000");

  FindNode("Screen/Box")->Get<Image>()->color = {1, 1, 1, 0};
  EXPECT_EQ(ColorAt(62, 100), "000000");
}

}  // namespace
}  // namespace engine
