/*
 * Runs JigsawService against a local server and checks what it keeps of the replies: the order of
 * the list, prices, progress and the emerald total. Every test first awaits LoadJigsawsMeta, as
 * the later calls work on the metas and progress it stores. Puzzle infos come from another source,
 * a repository in the asset library, so a puzzle can be listed by the server and still have no
 * info to load. The last test puts a real grid on top of the service and checks its layout.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Document.h"
#include "engine/scene/Schema.h"
#include "game/core/assets/AssetProvider.h"
#include "game/jigsaw/entry/JigsawEntry.h"
#include "game/jigsaw/list/JigsawListPanel.h"
#include "game/jigsaw/service/JigsawFactory.h"
#include "game/jigsaw/service/JigsawService.h"
#include "tests/game/progress/ProgressFixture.h"

namespace game {
namespace {

using localserver::Fault;

// Turns YAML text into a template without any files: references to other documents resolve to
// nothing and no assets are at hand. The cast is unchecked, so the text must describe a node.
std::shared_ptr<engine::Template> Build(std::string_view yaml) {
  const engine::Data document =
      engine::ExpandDocument(engine::Data::FromYaml(yaml, "test.yaml"), [](const std::string&) { return nullptr; });
  return std::static_pointer_cast<engine::Template>(engine::BuildAsset(document, engine::NoAssets()));
}

/// The service against a real local server that holds the catalogue of content/_server/jigsaw.yaml.
class JigsawServiceTest : public ProgressFixture {
 protected:
  JigsawServiceTest() {
    world->Services().Bind<AssetProvider, IAssetProvider>();
    JigsawInstaller::InstallBindings(world->Services());
    auto repository = std::make_shared<JigsawRepository>();
    // Only these three ids get an info; the server lists many more.
    for (const char* id : {"beacon_light", "roofs_moon", "fair_lights"}) {
      repository->Puzzles.push_back({.BundleID = id, .Path = std::string("puzzles/") + id});
      auto info = std::make_shared<PuzzleInfoObject>();
      info->id = id;
      info->options.emplace_back();
      engine::Library().Supply(std::string("puzzles/") + id, info);
    }
    engine::Library().Supply(JigsawService::REPOSITORY_ADDRESS, repository);
  }

  JigsawService& Jigsaws() { return world->Services().Resolve<JigsawService>(); }
  // Keeps the order in which the service walks its metas, which is the order of the list.
  std::vector<std::string> Listed() {
    std::vector<std::string> ids;
    for (const auto& [id, meta] : Jigsaws().JigsawMetas()) ids.push_back(id);
    return ids;
  }
};

TEST_F(JigsawServiceTest, TheListShowsTheServersLastPuzzleFirstAndEachIdOnce) {
  Await(Jigsaws().LoadJigsawsMeta());
  EXPECT_EQ(Listed().size(), 32u);
  EXPECT_EQ(Listed().front(), "beacon_light");
  // One descriptor for each entry of the repository, not for each of the 32 listed puzzles.
  EXPECT_EQ(Jigsaws().Descriptors.size(), 3u);
  EXPECT_EQ(Jigsaws().GetOrCreateProgress("roofs_moon")->Status, JigsawStatus::NOT_AVAILABLE);

  // Replaces the server's reply, to bring in doubled ids that its own catalogue does not have.
  server->InjectFault({.kind = Fault::Kind::kGarbage,
                       .path = "getJigsaws",
                       .reply = R"({"JigsawsMeta": [{"BundleId": "a", "BrilliantCost": 1}, {"BundleId": "b"},
                                                    {"BundleId": "a", "BrilliantCost": 2}, {"BundleId": "c"}],
                                   "JigsawsProgress": [{"JigsawId": "b", "Status": 1}, {"JigsawId": "b", "Status": 2}]})"});
  Await(Jigsaws().LoadJigsawsMeta());
  // Read from the end the reply is c, a, b, a, and the second a is dropped. The place thus comes
  // from the later entry, but the price checked next comes from the earlier one. For doubled
  // progress the later entry counts.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(Jigsaws().GetJigsawResponse("a")->BrilliantCost, 1);
  EXPECT_EQ(Jigsaws().GetJigsawProgress("b")->Status, JigsawStatus::COMPLETE);
  // An unknown id gives zeros and does not throw, so a cell can ask before its data is there.
  EXPECT_EQ(Jigsaws().GetBrilliantPrice("unknown"), 0);
  EXPECT_EQ(Jigsaws().GetRemainingAds("unknown"), "0");
}

TEST_F(JigsawServiceTest, InfosLoadOnceAndAReleaseCancelsWhatIsUnderWay) {
  Await(Jigsaws().LoadJigsawsMeta());
  const auto first = Await(Jigsaws().LoadPuzzleInfoAsync("roofs_moon", Jigsaws().LoadingCancellationToken()));
  ASSERT_TRUE(first);
  // The same pointer comes back: the info is kept and not loaded twice.
  EXPECT_EQ(Await(Jigsaws().EnsurePuzzleInfoLoaded("roofs_moon")), first);
  EXPECT_EQ(Await(Jigsaws().LoadPuzzleInfoAsync("shore_sky", {})), nullptr);  // Listed, but not in the repository.
  EXPECT_EQ(Jigsaws().PuzzleInfos().size(), 1u);

  // Taken before the release, which cancels this token and puts a new one in its place. A load
  // with the old token throws; one with a token fetched afterwards works again.
  const engine::CancelToken old = Jigsaws().LoadingCancellationToken();
  Jigsaws().ReleaseRemoteAssets();
  EXPECT_TRUE(old.IsCancelled());
  EXPECT_TRUE(Jigsaws().PuzzleInfos().empty());
  EXPECT_THROW(Await(Jigsaws().LoadPuzzleInfoAsync("roofs_moon", old)), engine::Cancelled);
  EXPECT_TRUE(Await(Jigsaws().LoadPuzzleInfoAsync("roofs_moon", Jigsaws().LoadingCancellationToken())));
}

TEST_F(JigsawServiceTest, APurchaseTakesTheServersTotalAndIsNotSentWithoutTheEmeralds) {
  Await(Jigsaws().LoadJigsawsMeta());
  // The server's total differs from the local one on purpose, to tell which of the two a purchase
  // relies on.
  server->Sql("UPDATE players SET emeralds = 40");
  engine::Prefs().SetInt(JigsawService::BRILLIANT_SAVE_KEY, 29);
  // Empties the record of requests, so that the check after the purchase sees only its own.
  TakeRequests();
  // The price is 30. The locally saved 29 decides, although the server would have had enough.
  EXPECT_EQ(Await(Jigsaws().PayBrilliants("roofs_moon")), BuyJigsawStatus::NOT_ENOUGH_BRILLIANTS);
  EXPECT_TRUE(TakeRequests().empty());

  engine::Prefs().SetInt(JigsawService::BRILLIANT_SAVE_KEY, 30);
  EXPECT_EQ(Await(Jigsaws().PayBrilliants("roofs_moon")), BuyJigsawStatus::SUCCESS);
  EXPECT_EQ(engine::Prefs().GetInt(JigsawService::BRILLIANT_SAVE_KEY), 10);  // The server's total, not 30 less 30.
  EXPECT_EQ(Jigsaws().GetJigsawProgress("roofs_moon")->Status, JigsawStatus::AVAILABLE);
  // A puzzle missing from the list fails outright, whatever the total.
  EXPECT_EQ(Await(Jigsaws().PayBrilliants("not-listed")), BuyJigsawStatus::FAILED);

  // A locked puzzle cannot be finished, and the progress scripts never fail their caller: a lost reply reads as an
  // unexpected error too.
  EXPECT_EQ(Await(Jigsaws().SetCompleteJigsaw("fair_lights")).Status, SaveProgressStatus::UNEXPECTED_ERROR);
  server->InjectFault({.kind = Fault::Kind::kRefuse, .path = "setCompleteJigsaw"});
  const SaveProgressResponse refused = Await(Jigsaws().SetCompleteJigsaw("roofs_moon"));
  EXPECT_EQ(refused.Status, SaveProgressStatus::UNEXPECTED_ERROR);
  // The status changes only on an answer from the server, so the lost reply leaves the puzzle
  // ready for another try.
  EXPECT_EQ(Jigsaws().GetJigsawProgress("roofs_moon")->Status, JigsawStatus::AVAILABLE);
  server->ClearFaults();
  const SaveProgressResponse finished = Await(Jigsaws().SetCompleteJigsaw("roofs_moon"));
  // The reward of 10 goes on top of the 10 left after the purchase.
  EXPECT_EQ(finished.Reward, 10);
  EXPECT_EQ(finished.Brilliants, 20);
  EXPECT_EQ(Jigsaws().GetJigsawProgress("roofs_moon")->Status, JigsawStatus::COMPLETE);
  EXPECT_TRUE(Jigsaws().GetJigsawProgress("roofs_moon")->Completed);
}

/// The list's own layout, with and without header sections above its cells.
TEST_F(JigsawServiceTest, TheListStacksItsHeaderSectionsAboveItsCellsAndCountsThemInItsHeight) {
  Await(Jigsaws().LoadJigsawsMeta());
  engine::Library().Supply(JigsawFactory::kWidgetAddress, Build(R"(
    name: Cell
    JigsawWidget: {icon: Icon, lock: Lock}
    children: [{name: Icon, Image: {}}, {name: Lock}])"));
  const auto place = [&](std::string_view headers) {
    // The layout passes through fmt, so its braces are doubled. The headers are inserted as an
    // argument and keep single ones.
    const auto list = engine::Instantiate(Build(fmt::format(R"(
      rect: {{width: 800, height: 1000}}
      ScrollView: {{content: Content}}
      children:
        - name: Content
          rect: {{left: 0, right: 0, top: 0}}
          ColumnLayout: {{spacing: 30}}
          children: [{}])",
                                                            headers)));
    // The grid has to sit in the tree before InitializeAsync, which rearranges the children of
    // Content around the given Puzzles node.
    const auto grid = list->Add<JigsawVirtualizedGrid>();
    Await(grid->InitializeAsync(std::make_shared<JigsawWidgetPool>(), list->Find("Content/Puzzles"), 16));
    return std::pair(list, grid);
  };
  // Three puzzles fill one row of cells 300 x 316 high. The column's spacing stands between the headers and the grid.
  const auto [list, grid] = place(R"({name: Banner, rect: {height: 120}}, {name: Hidden, active: false,
      rect: {height: 500}}, {name: Puzzles, rect: {height: 10}}, {name: Tabs, rect: {height: 80}})");
  const auto content = list->Find("Content");
  EXPECT_EQ(content->Children().front()->Name(), JigsawVirtualizedGrid::SpacerName);
  // Banner and Tabs count, the hidden section does not, and the column's spacing of 30 is added
  // once.
  EXPECT_EQ(grid->HeaderHeight(), 120 + 80 + 30);
  // Tabs follows Puzzles in the document but is laid out above it, directly under the banner.
  EXPECT_EQ(list->Find("Content/Tabs")->Offset(), engine::Vec2(0, -120));
  EXPECT_EQ(list->Find("Content/Puzzles")->Offset(), engine::Vec2(0, -230));
  EXPECT_EQ(content->ExtraSize().y, 316 + 230);
  // The spacer asks for the same height as the content: one row of cells and the headers, 546 in
  // all.
  EXPECT_EQ(content->Find(JigsawVirtualizedGrid::SpacerName)->ExtraSize().y, 316 + 230);
  // The catalogue lists 32 puzzles, but only the three in the repository get a cell.
  EXPECT_EQ(grid->BoundCount(), 3);

  const auto [bare, bareGrid] = place("{name: Puzzles, rect: {height: 10}}");
  EXPECT_EQ(bareGrid->HeaderHeight(), 0);
  EXPECT_EQ(bare->Find("Content/Puzzles")->Offset(), engine::Vec2(0, 0));
  EXPECT_EQ(bare->Find("Content")->ExtraSize().y, 316);
  EXPECT_EQ(bareGrid->BoundCount(), 3);
}

}  // namespace
}  // namespace game
