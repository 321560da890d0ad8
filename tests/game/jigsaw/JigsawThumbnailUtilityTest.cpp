#include "game/jigsaw/list/JigsawThumbnailUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/render/Stage.h"

namespace game {
namespace {

/// The board draws the puzzle's whole picture, which the GPU then holds; the list draws only its thumbnail, which is
/// made from the picture decoded again once the board is left. The picture's copy on the GPU must not outlive the
/// board: it weighs as much as the whole list.
TEST(JigsawThumbnailUtilityTest, ABoardsPictureLeavesTheGpuOnceTheBoardIsLeftForTheList) {
  engine::Window window{{.screenSize = {100, 200}, .offscreen = true, .size = {100, 200}}};
  engine::Stage stage;
  engine::Renderer& renderer = engine::Get<engine::Renderer>();
  renderer.Attach(window);
  const auto play = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      stage.world.Step();
      renderer.Draw();
    }
  };

  std::string png;
  {
    const engine::TempFolder folder;
    engine::Bitmap white({600, 400});
    std::ranges::fill(white.bytes, 255);
    white.SavePng(folder.path / "puzzle.png");
    png = *engine::ReadFile(folder.path / "puzzle.png");
  }
  const auto puzzle = std::make_shared<engine::Sprite>(std::string_view(png), 1);
  engine::Texture::LetRest(puzzle, [png] { return png; });
  stage.assets["puzzle"] = puzzle;
  stage.Open(R"(
- {name: Board, Canvas: {}, Image: {sprite: puzzle}}
- {name: List, Canvas: {}, children: [{name: Cell, rect: {width: 60, height: 40}, Image: {}}]}
)");
  play(10);
  ASSERT_EQ(renderer.PictureBytesOnGpu(), puzzle->StoredBytes());

  engine::FindNode("Board")->SetActive(false);
  const auto made = JigsawThumbnailUtility::GetDisplayTexture(puzzle, "beacon", false);
  // The picture decodes, and its thumbnail is made, on other threads.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!made.IsDone() && std::chrono::steady_clock::now() < deadline) {
    play(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(made.IsDone());
  const std::shared_ptr<engine::Sprite> thumbnail = made.Value();
  ASSERT_TRUE(thumbnail);
  engine::FindNode("Cell")->Get<engine::Image>()->sprite = thumbnail;
  play(400);  // Longer than an unseen picture keeps its place.
  EXPECT_EQ(renderer.PictureBytesOnGpu(), thumbnail->StoredBytes());
}

}  // namespace
}  // namespace game
