/*
 * Checks which covers stay in the shared slots of NameSpaceMain while a story is open, and how the
 * others return. The fixture fills slots 1 to 3 through CacheCover and supplies the same covers to
 * the asset library under their addresses, where BringBackCovers can load them again. Loads take
 * world time, so a test that brings covers back lets the world run before it looks at the slots.
 */
#include "../../engine/WorldTest.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/home/CoverCache.h"
#include "game/home/NameSpaceMain.h"
#include "tests/engine/TempFolder.h"

namespace game {
namespace {

class CoverCacheTest : public engine::WorldTest {
 protected:
  CoverCacheTest() {
    // Stories count from 1, so the slot index is the story number and slot 0 stays empty
    // throughout.
    shared.AllCovers.assign(4, nullptr);
    for (int story = 1; story <= 3; ++story) {
      const std::string address = fmt::format("stories/{}/book_1", story);
      auto cover = Build(fmt::format("name: {}", address));
      engine::Library().Supply(address, cover);
      CacheCover(story, cover);
    }
  }

  std::vector<std::string> CachedNames() const {
    std::vector<std::string> names;
    for (const auto& cover : shared.AllCovers) names.push_back(cover ? cover->Root().Name() : "");
    return names;
  }

  // Long enough for the loads that BringBackCovers begins to end.
  void Settle() { world.RunFor(engine::Seconds(0.5)); }

  NameSpaceMain& shared = engine::Get<NameSpaceMain>();
};

TEST_F(CoverCacheTest, AStoryKeepsOnlyItsOwnCoverAndTheMenusGetTheOthersBack) {
  PutAwayCoversBut(2);
  EXPECT_THAT(CachedNames(), testing::ElementsAre("", "", "stories/2/book_1", ""));

  BringBackCovers();
  Settle();
  EXPECT_THAT(CachedNames(), testing::ElementsAre("", "stories/1/book_1", "stories/2/book_1", "stories/3/book_1"));
  EXPECT_EQ(shared.AllCovers[1]->Root().Scale().x, 0.5f);
}

TEST_F(CoverCacheTest, ALoadThatEndsInsideTheNextStoryBringsBackOnlyThatStorysCover) {
  PutAwayCoversBut(2);
  BringBackCovers();
  // The load begun just above is still under way. When it ends, it may fill slot 3, which the
  // first call emptied and the open story now needs, but not 1 or 2.
  PutAwayCoversBut(3);
  Settle();
  EXPECT_THAT(CachedNames(), testing::ElementsAre("", "", "", "stories/3/book_1"));

  BringBackCovers();
  Settle();
  EXPECT_THAT(CachedNames(), testing::ElementsAre("", "stories/1/book_1", "stories/2/book_1", "stories/3/book_1"));
}

TEST_F(CoverCacheTest, ACoverWaitsInTheCacheWithItsPicturesAtRestUnlessAScreenHasShownThem) {
  const engine::TempFolder folder;
  engine::Bitmap({40, 80}).SavePng(folder.path / "cover.png");
  const std::string png = *engine::ReadFile(folder.path / "cover.png");
  const auto coverShowing = [&](int story) {
    auto sprite = std::make_shared<engine::Sprite>(std::string_view(png), 1);
    // The closure holds its own copy of the PNG bytes, so the picture can be read again after the
    // local string is gone.
    engine::Texture::LetRest(sprite, [png] { return png; });
    auto cover = Build(fmt::format("name: stories/{}/book_2\nchildren: [{{SpriteRenderer: {{}}}}]", story));
    cover->Root().GetAllInTree<engine::SpriteRenderer>(engine::Search::All).at(0)->sprite = sprite;
    return std::pair(cover, sprite);
  };
  const auto [freshCover, fresh] = coverShowing(1);
  const auto [shownCover, shown] = coverShowing(2);
  // A sprite that has been drawn carries a non-zero lastDrawn, which keeps CacheCover from putting
  // it to rest.
  shown->lastDrawn = 10;

  CacheCover(1, freshCover);
  CacheCover(2, shownCover);
  EXPECT_TRUE(fresh->IsResting());
  EXPECT_FALSE(shown->IsResting());  // Its screen may still show it.
}

}  // namespace
}  // namespace game
