#include "../../engine/WorldTest.h"
#include "engine/assets/AssetLibrary.h"
#include "game/home/CoverCache.h"
#include "game/home/NameSpaceMain.h"

namespace game {
namespace {

class CoverCacheTest : public engine::WorldTest {
 protected:
  CoverCacheTest() {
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
  PutAwayCoversBut(3);
  Settle();
  EXPECT_THAT(CachedNames(), testing::ElementsAre("", "", "", "stories/3/book_1"));

  BringBackCovers();
  Settle();
  EXPECT_THAT(CachedNames(), testing::ElementsAre("", "stories/1/book_1", "stories/2/book_1", "stories/3/book_1"));
}

}  // namespace
}  // namespace game
