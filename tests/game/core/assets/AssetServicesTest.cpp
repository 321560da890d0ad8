/*
 * Runs the asset provider, the retrying loaders and the resource loader against content that the
 * tests publish to a local HTTP server. Loads advance as the test drives the world through Await,
 * Step or RunFor, so a handle read without them shows what is known at once. The base fixture
 * collects engine warnings, and tests take them by prefix to count failed tries.
 * ResourceLoaderTest adds the service bindings that point the content and config addresses at that
 * same server.
 */
#include "game/core/Settings.h"
#include "game/core/assets/AssetProvider.h"
#include "game/core/assets/ContentPaths.h"
#include "game/core/assets/Loader.h"
#include "game/core/assets/ResourceLoader.h"
#include "game/server/GameApiClient.h"
#include "tests/engine/assets/HostedContentTest.h"

namespace game {
namespace {

using engine::Template;
using engine::TextAsset;
using testing::ElementsAre;
using testing::StartsWith;

class AssetServicesTest : public engine::HostedContentTest {
 protected:
  // Drops the warnings with other beginnings before handing over the rest, and leaves the list
  // empty. A test that checks two kinds of warning must therefore log the second kind after the
  // first call, or it is lost.
  std::vector<std::string> TakeWarnings(std::string_view start) {
    std::erase_if(_warnings, [&](const std::string& warning) { return !warning.starts_with(start); });
    return std::exchange(_warnings, {});
  }

 private:
  std::vector<std::string> _warnings;
  // Declared after _warnings so that it stops listening before the vector it writes to is
  // destroyed.
  engine::LogListener _listener{[this](engine::LogLevel level, const std::string& message) {
    if (level == engine::LogLevel::Warning) _warnings.push_back(message);
  }};
};

TEST_F(AssetServicesTest, TheProviderAnswersAtOnceUntilAKeyIsCleanedUp) {
  PublishAndLoad({{"page", "text"}});
  AssetProvider provider;
  // Held weakly, so the provider's own reference is what keeps the asset alive and the expiry
  // below proves that it let go.
  const std::weak_ptr page = world.Await(provider.Load<TextAsset>("page"));

  // Asking for a cached key as another type gives null at once and leaves the entry intact, as the
  // next line shows.
  EXPECT_EQ(provider.Load<Template>("page").Value(), nullptr);
  EXPECT_EQ(provider.Load<TextAsset>("page").Value(), page.lock());
  provider.CleanupAll();
  world.Step();
  EXPECT_TRUE(page.expired());

  const auto underWay = provider.Load<TextAsset>("page");
  EXPECT_FALSE(underWay.IsDone());
  EXPECT_LT(provider.GetLoadingProgress("page"), 1);
  // Cleaning up a key in mid-load takes it out of the overall progress, which is 1 with nothing
  // left to track, but the handle already given out still completes.
  provider.Cleanup("page");
  EXPECT_EQ(provider.GetOverallLoadingProgress(), 1);
  EXPECT_NE(world.Await(underWay), nullptr);
  EXPECT_NE(world.Await(provider.Load<TextAsset>("page")), nullptr);
}

TEST_F(AssetServicesTest, TheProviderForgetsAFailedAddressButRemembersAFailedReference) {
  AssetProvider provider;
  EXPECT_EQ(world.Await(provider.Load<TextAsset>("byAddress")), nullptr);
  EXPECT_EQ(world.Await(provider.Load<TextAsset>(AssetReference{"byReference"})), nullptr);

  PublishAndLoad({{"byAddress", "text"}, {"byReference", "text"}});
  EXPECT_NE(world.Await(provider.Load<TextAsset>("byAddress")), nullptr);
  // The null from the first try is still the answer although the content now exists. It takes a
  // Cleanup of the key to make the provider look again.
  EXPECT_EQ(provider.Load<TextAsset>(AssetReference{"byReference"}).Value(), nullptr);
  provider.Cleanup("byReference");
  EXPECT_NE(world.Await(provider.Load<TextAsset>(AssetReference{"byReference"})), nullptr);
}

TEST_F(AssetServicesTest, TheProviderCopiesOnlyUnderAParentThatStillLives) {
  PublishAndLoad({{"card", "name: Card"}});
  AssetProvider provider;
  const auto doomed = Place("name: Doomed");
  const auto orphan = provider.Instantiate("card", doomed);
  // The parent dies before the world has run, so the copy has nowhere to go and the wait ends in
  // Cancelled. A missing key is a different failure, a runtime_error.
  engine::Destroy(doomed);
  EXPECT_THROW(world.Await(orphan), engine::Cancelled);
  EXPECT_THROW(world.Await(provider.Instantiate("missing")), std::runtime_error);

  world.Await(provider.Instantiate("card", Place("name: Shelf")));
  EXPECT_TRUE(engine::FindNode("Shelf(Clone)/Card(Clone)"));
}

TEST_F(AssetServicesTest, TheLoaderWaitsOutTheNetworkAndFailures) {
  PublishAndLoad({{"page", "text"}});
  engine::Get<engine::HttpClient>().SetNetworkReachable(false);
  server.Stop();
  int calls = 0;
  // Maps progress 0 to 1 onto 20 to 40 percent, hence the 40 expected once the load has finished.
  Loader<TextAsset> loader([](float fraction) { return 20 + fraction * 20; });
  // Counts callbacks that bring an asset; one with a null result would add nothing.
  loader.Load(Place("name: Owner"), "page", [&](const auto& handle) { calls += handle.Result() != nullptr; });

  world.RunFor(3s);
  // IsDone already holds while the server is down, so it does not tell that the asset has arrived.
  EXPECT_TRUE(loader.IsDone());
  EXPECT_EQ(TakeWarnings("Нет интернет-соединения").size(), 2u);

  engine::Get<engine::HttpClient>().SetNetworkReachable(true);
  world.RunFor(2s);
  EXPECT_THAT(TakeWarnings("Loading"), ElementsAre(StartsWith("Loading attempt 3 failed: ")));

  server.Start();
  world.RunFor(10s);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(loader.GetCustomPercent(), 40);
}

TEST_F(AssetServicesTest, OnlyTheAwaitableLoadOutlivesItsOwner) {
  std::vector<std::string> finished;
  const auto owner = Place("name: Owner");
  // Both loaders are temporaries that are gone by the end of their statements, so the awaitable
  // load has to outlive its loader as well as the owner.
  Loader<TextAsset>().LoadAll(owner, "all", [&](const auto&) { finished.push_back("routine"); });
  Loader<TextAsset>().LoadAllAwaitable("all",
                                       [&](const auto& handle) { finished.push_back(handle.Result()[1]->text); });
  engine::Destroy(owner);

  PublishAndLoad({{"a", "first", {"all"}}, {"b", "second", {"all"}}});
  world.RunFor(5s);
  EXPECT_THAT(finished, ElementsAre("second"));
}

class ResourceLoaderTest : public AssetServicesTest {
 protected:
  ResourceLoaderTest() {
    const std::string root = fmt::format("http://127.0.0.1:{}", server.Port());
    world.Services().BindInstance(std::make_shared<Settings>(Settings{.contentUrl = root, .configUrl = root}));
    GameApiInstaller::InstallBindings(world.Services());
  }

  // Constructed before the fixture's constructor body binds Settings, so it must not need the
  // services until its first call.
  ResourceLoader loader;
};

TEST_F(ResourceLoaderTest, ACatalogueGetsThreeTriesThatEmptyTheCache) {
  Publish(MenuCataloguePath(), {{"cover", "text"}});
  // The failed hash request does not keep LoadResources from succeeding.
  server.InjectFault({.path = ".hash"});
  EXPECT_TRUE(world.Await(loader.LoadResources()));
  EXPECT_FALSE(world.Await(loader.UpdateCatalogsIfNeeded()));
  EXPECT_TRUE(world.Await(loader.Redownload("cover")));
  EXPECT_TRUE(world.Await(loader.Redownload("cover")));
  // One bundle request for each Redownload: the second call fetches again instead of using the
  // cached copy.
  EXPECT_EQ(server.RequestCount(".bundle"), 2);
  EXPECT_FALSE(loader.Redownload("").Value());

  // Story 7 was not published, so its catalogue is asked for three times with a warning for each.
  // The failed tries also empty the cache, which is why "cover", downloaded above, has bytes left
  // to fetch.
  EXPECT_FALSE(world.Await(loader.LoadStoryResources(7)));
  EXPECT_EQ(server.RequestCount("/34_0_0/Android/Story7/Story7.json"), 3);
  EXPECT_EQ(TakeWarnings("LoadStoryResources Error").size(), 3u);
  EXPECT_GT(engine::Library().RemainingDownloadSize("cover"), 0);
}

TEST_F(ResourceLoaderTest, LoadingAStoryUpdatesTheMenuToo) {
  Publish(MenuCataloguePath(), {{"old", "text"}});
  world.Await(loader.LoadResources());
  // Replaces the menu catalogue after it was loaded. Only an update during the story load can make
  // "old" give way to "new".
  Publish(MenuCataloguePath(), {{"new", "text"}});
  Publish(StoryCataloguePath(1), {{"place", "text"}});

  EXPECT_TRUE(world.Await(loader.LoadStoryResources(1)));
  EXPECT_THAT(engine::Library().Keys(), ElementsAre("new", "place"));
}

TEST_F(ResourceLoaderTest, TheConfigGetsThreeTries) {
  EXPECT_EQ(world.Await(loader.LoadGlobalConfig()), std::nullopt);
  EXPECT_EQ(TakeWarnings("Min App Version Load Failed: HTTP status 404, Try: ").size(), 3u);
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed to load Min App Version config after several retries."));

  // Written into the folder that the server serves. The earlier failure is not remembered, so the
  // next call finds the file.
  engine::WriteFileAtomically(host / "Loc/Configs/IOS/config.xml", "<config/>");
  EXPECT_EQ(world.Await(loader.LoadGlobalConfig()), "<config/>");
}

}  // namespace
}  // namespace game
