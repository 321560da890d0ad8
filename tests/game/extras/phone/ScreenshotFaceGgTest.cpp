#include "game/extras/phone/ScreenshotFaceGg.h"

#include <cerrno>
#include <cstring>
#include <random>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "tests/engine/FilledDisk.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/WorldTest.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ScreenshotFaceGgTest : public engine::WorldTest {
 protected:
  ScreenshotFaceGgTest() { engine::Get<engine::AppInfo>().dataFolder = folder.path; }

  /// A face as the screen gives it, RGB; its pixels do not repeat, so that its file is large.
  static engine::Bitmap Face(int side) {
    engine::Bitmap face({side, side}, engine::Bitmap::kRgb);
    std::mt19937 random(side);
    for (uint8_t& byte : face.bytes) byte = static_cast<uint8_t>(random());
    return face;
  }

  engine::TempFolder folder;
};

/// The disk fills as the player confirms a new look: the face kept before stays, in the file and on the phone.
TEST_F(ScreenshotFaceGgTest, AFaceThatCannotBeWrittenLeavesTheOneKeptBefore) {
  const auto face = Place("ScreenshotFaceGg: {}")->Get<ScreenshotFaceGg>();
  const std::filesystem::path file = folder.path / "ScreenshotGG_19.png";
  face->SaveToGallery(Face(40));
  ASSERT_TRUE(face->SpriteFaceGG);
  const std::shared_ptr<engine::Sprite> kept = face->SpriteFaceGG;
  const std::string keptFile = engine::ReadFile(file).value();

  {
    const engine::FilledDisk disk(4096);
    face->SaveToGallery(Face(200));
  }
  EXPECT_EQ(face->SpriteFaceGG, kept);
  EXPECT_TRUE(engine::ReadFile(file) == keptFile) << "the kept face was replaced";
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("The hero's new face cannot be kept"), HasSubstr(file.string()),
                                              HasSubstr(std::strerror(EFBIG)))));

  // The phone reads the file again when it opens.
  face->LoadIfSaved();
  ASSERT_TRUE(face->SpriteFaceGG);
  EXPECT_EQ(face->SpriteFaceGG->Size(), engine::Vec2(40, 40));

  face->SaveToGallery(Face(200));
  EXPECT_EQ(face->SpriteFaceGG->Size(), engine::Vec2(200, 200));
}

}  // namespace
}  // namespace game
