/*
 * Publishes small bundles on a loopback server and takes the asset library through loading,
 * sharing, releasing, caching, clearing, updating and failing. The usual path is to publish a
 * catalogue and load it, ask for a key, run the world until the handle is done, and then look at
 * the result, the error or the cache folder. Faults set on the server, and files changed on disk,
 * bring about the slow, damaged or missing downloads. The cache lasts from one load to the next
 * within a test, so the order of loads, releases and clears matters.
 */
#include "engine/scene/Lifecycle.h"
#include "tests/engine/assets/HostedContentTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Its field is an asset: `page: page` in a document is resolved to the text published at that
// address.
class Note : public Component {
 public:
  static void Describe(Schema<Note>& schema) { schema.Field("page", &Note::page); }
  std::shared_ptr<TextAsset> page;
};
REGISTER_COMPONENT(Note);

class AssetLibraryTest : public HostedContentTest {
 protected:
  // The book needs the page, so loading it takes two bundles. Both share the key `all`, and the
  // book can be reached by `pfBook` as well as by its address.
  void PublishBook() {
    PublishAndLoad({{"page", "Once upon a time", {"all"}},
                    {"book", "{name: Book, Note: {page: page}}", {"all", "pfBook"}, {"page"}},
                    {"room", "{type: Scene, children: [{name: Desk}]}"}});
  }
  // The bundle must have been stored already: a missing folder makes the iterator throw, and an
  // empty one has no first entry to read.
  std::filesystem::path CachedFile(const std::string& bundle) {
    return std::filesystem::directory_iterator(path / "data/bundles" / bundle)->path();
  }
};

TEST_F(AssetLibraryTest, LoadsWhatAnAssetRefersToAndSharesItWhileItIsHeld) {
  PublishBook();
  const auto book = Library().Load<Template>("pfBook");
  const auto page = Library().Load<TextAsset>("page");
  EXPECT_FALSE(book.IsDone());
  // The download runs on its own thread, so it may have begun by now, but it is not handed over before a frame.
  const float early = book.Progress();
  EXPECT_GE(early, 0);
  EXPECT_LE(early, 1);

  const Ref<Node> copy = Instantiate(Finished(book).Result());
  EXPECT_EQ(book.Progress(), 1);
  EXPECT_EQ(copy->As<Note>()->page, Finished(page).Result());
  // The page is wanted twice, by the book and by its own load, yet is fetched once: one request
  // for it and one for the book.
  EXPECT_EQ(server.RequestCount(".bundle"), 2);
  EXPECT_EQ(Finished(Library().LoadAll<TextAsset>("all")).Result(), std::vector{page.Result()});

  // A weak pointer does not hold the template, so it can tell that the release freed it. The
  // placed copy holds its page by itself and keeps the text.
  const std::weak_ptr original = book.Result();
  book.Release();
  page.Release();
  EXPECT_TRUE(original.expired());
  EXPECT_EQ(copy->As<Note>()->page->text, "Once upon a time");
}

TEST_F(AssetLibraryTest, EveryCallbackFiresOnceWithItsResultWhateverIsReleased) {
  PublishBook();
  std::vector<std::string> calls;
  const auto note = [&](std::string who) {
    return [&calls, who](const AssetHandle<TextAsset>& handle) {
      calls.push_back(handle.Result() ? who : who + " got nothing");
      // This comes on top of the test's own release: the first handle is released three times,
      // once by the test and once in each of its two callbacks.
      handle.Release();
    };
  };
  const auto released = Library().Load<TextAsset>("page");
  released.OnDone(note("first"));
  released.OnDone(note("second"));
  released.Release();
  const auto finished = Finished(Library().Load<TextAsset>("page"));
  // The load is already over here, and a callback added now must fire all the same.
  finished.OnDone(note("late"));
  const Ref<Node> owner = Place("name: Owner");
  const auto again = Library().Load<TextAsset>("page");
  // This callback is tied to the owner. It must not fire once the owner is gone, so `orphan` is
  // missing from the calls below.
  again.OnDone(owner, note("orphan"));
  EXPECT_FALSE(again.IsDone());
  Destroy(owner);
  // Ends the frame for the lifecycle alone. A step of the whole world could finish the load while
  // the owner is still there.
  Get<Lifecycle>().FinishFrame();
  // Releasing a handle that never had a load must do nothing.
  AssetHandle<TextAsset>().Release();

  world.RunFor(1s);
  EXPECT_THAT(calls, ElementsAre("first", "second", "late"));
  EXPECT_FALSE(finished.IsValid());
}

// The four ways to fail are a key that no catalogue has, an asset of another type, a need that was
// not published, and two assets that need each other. Each gives a failed handle with an error and
// a null result, and none throws.
TEST_F(AssetLibraryTest, BadKeysGiveFailedHandles) {
  PublishAndLoad({{"page", "text"},
                  {"widow", "name: Widow", {}, {"gone"}},
                  {"hen", "name: Hen", {}, {"egg"}},
                  {"egg", "name: Egg", {}, {"hen"}}});
  const std::pair<const char*, const char*> cases[] = {
      {"nothing", "no loaded catalogue"}, {"page", "is no Template"}, {"widow", "gone"}, {"hen", "itself"}};
  for (const auto& [key, error] : cases) {
    const auto handle = Finished(Library().Load<Template>(key));
    EXPECT_EQ(handle.Status(), LoadStatus::Failed);
    EXPECT_THAT(handle.Error(), HasSubstr(error));
    EXPECT_EQ(handle.Result(), nullptr);
  }
}

TEST_F(AssetLibraryTest, NothingDamagedStaysCached) {
  PublishBook();
  const std::string whole = *ReadFile(bundleFiles["page"]);
  // The new word is as long as the old one, so this copy has the right size and only its contents
  // give it away. The other copy is cut to half.
  const std::string altered = ReplaceAll(whole, "Once", "Oops");
  for (const std::string& damaged : {whole.substr(0, whole.size() / 2), altered}) {
    WriteFileAtomically(bundleFiles["page"], damaged);
    EXPECT_THAT(Finished(Library().Load<Template>("book")).Error(), HasSubstr("damaged"));
    // The whole size is still to be fetched, so nothing of the damaged file counts as cached.
    EXPECT_EQ(Library().RemainingDownloadSize("page"), std::ssize(whole));
    EXPECT_TRUE(std::filesystem::is_empty(path / "data/bundles/.downloads"));
  }

  WriteFileAtomically(bundleFiles["page"], whole);
  EXPECT_TRUE(Finished(Library().Download("page")).Succeeded());
  // Now the host has the whole file and the stored copy is the damaged one. The load must notice
  // this and fetch the page again instead of giving out the altered text.
  WriteFileAtomically(CachedFile("page"), altered);
  EXPECT_EQ(Finished(Library().Load<TextAsset>("page")).Result()->text, "Once upon a time");
}

TEST_F(AssetLibraryTest, CachedBundlesNeedNoHostUntilTheyAreCleared) {
  PublishBook();
  EXPECT_TRUE(Finished(Library().Download("all")).Succeeded());
  server.Stop();
  EXPECT_EQ(Library().RemainingDownloadSize("all"), 0);

  const auto underWay = Library().Load<Template>("book");
  // The host has stopped, so the load under way can succeed only with what was cached before this
  // clear.
  Library().ClearCache();
  EXPECT_TRUE(Finished(underWay).Succeeded());
  // The size for the book includes the page that it needs, so it is larger than the page's alone.
  EXPECT_GT(Library().RemainingDownloadSize("book"), Library().RemainingDownloadSize("page"));

  // With the last handle released, the cache empty and the host stopped, there is nowhere left to
  // load from.
  underWay.Release();
  EXPECT_FALSE(Finished(Library().Load<Template>("book")).Succeeded());
}

TEST_F(AssetLibraryTest, ADownloadUnderWayOutlastsAClearOrItsFileTakenAway) {
  PublishBook();
  Get<HttpClient>().countStalled = [this] { return server.StalledRequests(); };
  const std::int64_t size = Library().RemainingDownloadSize("page");
  const std::pair<const char*, std::function<void()>> clears[] = {
      {"the whole cache cleared", [] { Library().ClearCache(); }},
      // A file that the download makes meanwhile can stop a removal, which is then done again, as by hand.
      {"the cache folder removed by hand",
       [this] {
         std::error_code racing;
         for (int attempt = 0; attempt < 10; ++attempt) {
           std::filesystem::remove_all(path / "data/bundles", racing);
           if (!racing) break;
         }
       }},
  };
  // Four runs in all: both ways of clearing, each before the download has begun and at its halfway
  // point.
  for (const bool isHalfway : {false, true}) {
    for (const auto& [clear, run] : clears) {
      SCOPED_TRACE(fmt::format("{}, {}", clear, isHalfway ? "half of the bundle on its way" : "before it began"));
      // Stores the book and its page, then drops the page alone. The page must therefore be
      // downloaded again, while the book stays behind as something for the clear to take.
      EXPECT_TRUE(Finished(Library().Download("book")).Succeeded());
      Library().ClearCache("page");
      server.InjectFault({.kind = localserver::Fault::Kind::kHoldBack, .path = ".bundle"});
      const auto page = Library().Load<TextAsset>("page");
      if (isHalfway) {
        // Whole division rounds the half down: of 101 bytes, 50 count as half, and the wait ends
        // when at most 51 remain.
        EXPECT_TRUE(world.RunUntil([&] { return Library().RemainingDownloadSize("page") <= size - size / 2; }));
      }
      run();
      // Lets the held-back download go on, now that the clear has run under it.
      server.ClearFaults();

      ASSERT_TRUE(Finished(page).Succeeded()) << page.Error();
      EXPECT_EQ(page.Result()->text, "Once upon a time");
      EXPECT_EQ(Library().RemainingDownloadSize("page"), 0);
      // Shows that the clear did its work, and did not merely spare everything.
      EXPECT_FALSE(std::filesystem::exists(path / "data/bundles/book"));
      EXPECT_FALSE(world.IsQuitRequested());
      page.Release();
      // Empties the cache for the next run, which has to start from a download again.
      Library().ClearCache();
    }
  }
}

/// A run killed in the middle of a download, or between its end and its storing, leaves its file behind, which only a
/// clear takes away; it never touches a download under way, whenever it comes.
TEST_F(AssetLibraryTest, AClearTakesWhatDownloadsLeftBehindAndSparesThoseUnderWay) {
  PublishBook();
  const std::filesystem::path downloads = path / "data/bundles/.downloads";
  // The first stands for a download that was cut off, with `.part` at its end, and the second for
  // one that was complete but not yet stored.
  const std::filesystem::path left[] = {downloads / (HashOf("an older page") + ".part"), downloads / HashOf("a cover")};
  for (const auto& file : left) WriteFileAtomically(file, "half a bundle", FileUse::Cache);
  Get<HttpClient>().countStalled = [this] { return server.StalledRequests(); };
  const std::int64_t size = Library().RemainingDownloadSize("page");

  server.InjectFault({.kind = localserver::Fault::Kind::kHoldBack, .path = ".bundle"});
  const auto page = Library().Load<TextAsset>("page");
  ASSERT_TRUE(world.RunUntil([&] { return Library().RemainingDownloadSize("page") <= size - size / 2; }));
  Library().ClearCache();
  // A second clear in a row must spare the running download as the first did.
  Library().ClearCache();
  for (const auto& file : left) EXPECT_FALSE(std::filesystem::exists(file)) << file;
  // The file under way is named after the hash of the page's bundle, which tells it from the two
  // leftovers.
  EXPECT_TRUE(std::filesystem::exists(downloads / (HashOf(*ReadFile(bundleFiles["page"])) + ".part")));
  server.ClearFaults();
  ASSERT_TRUE(Finished(page).Succeeded()) << page.Error();
  EXPECT_EQ(page.Result()->text, "Once upon a time");
  EXPECT_EQ(Library().RemainingDownloadSize("page"), 0);
  page.Release();

  // A clear at every frame of two downloads, their last writes and their storing among them, and one just before.
  Library().ClearCache();
  const auto book = Library().Load<Template>("book");
  EXPECT_TRUE(world.RunUntil([&] {
    Library().ClearCache();
    return book.IsDone();
  }));
  ASSERT_TRUE(book.Succeeded()) << book.Error();
  EXPECT_EQ(Instantiate(book.Result())->As<Note>()->page->text, "Once upon a time");
  book.Release();
  // `is_empty` throws for a missing folder, so the folder itself must be there after the clears,
  // with nothing in it.
  EXPECT_TRUE(std::filesystem::is_empty(downloads));
  EXPECT_FALSE(world.IsQuitRequested());

  // One that starts right after a clear.
  Library().ClearCache();
  EXPECT_TRUE(Finished(Library().Download("book")).Succeeded());
  EXPECT_EQ(Library().RemainingDownloadSize("book"), 0);
  EXPECT_TRUE(std::filesystem::is_empty(downloads));
}

/// A full disk is the player's to mend, and the game plays on; a folder that cannot be written ends it.
TEST_F(AssetLibraryTest, ADownloadThatCannotBeStoredSaysWhy) {
  PublishBook();
  const std::filesystem::path part =
      path / "data/bundles/.downloads" / (HashOf(*ReadFile(bundleFiles["page"])) + ".part");
  std::filesystem::create_directories(part.parent_path());
  // Every write to `/dev/full` fails for want of space. The link lies where the page's download
  // will write, so the library meets a full disk. The folder has to be made first, or the link has
  // no place.
  std::filesystem::create_symlink("/dev/full", part);
  int toldOutOfRoom = 0;
  Library().WhenDownloadFails([&](const DownloadFailure& failure) {
    EXPECT_EQ(failure.kind, DownloadFailure::kNoRoom);
    ++toldOutOfRoom;
  });
  EXPECT_THAT(Finished(Library().Load<TextAsset>("page")).Error(), HasSubstr("this device's disk is full"));
  EXPECT_TRUE(Library().LastDownloadLackedRoom());
  EXPECT_EQ(toldOutOfRoom, 1);
  EXPECT_FALSE(world.IsQuitRequested());
  // The test does not take the link away, so this success shows that the failed download did not
  // leave it in the path of the next one.
  EXPECT_TRUE(Finished(Library().Load<TextAsset>("page")).Succeeded());
  EXPECT_FALSE(Library().LastDownloadLackedRoom());

  const std::filesystem::path blocked = part.parent_path() / (HashOf(*ReadFile(bundleFiles["book"])) + ".part");
  // A folder that has the name of the download's file cannot be opened for writing, which is a
  // fault other than lack of room.
  std::filesystem::create_directories(blocked);
  EXPECT_FALSE(Finished(Library().Load<Template>("book")).Succeeded());
  EXPECT_FALSE(Library().LastDownloadLackedRoom());
  // Takes the logged error as well as checking it; left in the list, it would fail the test at its
  // end.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot write to the data folder")));
  EXPECT_TRUE(world.IsQuitRequested());
  // Still 1: the listener was not told of the blocked folder as a lack of room.
  EXPECT_EQ(toldOutOfRoom, 1);
}

// Each failed download says why it failed, so that the window of its load tells its own fault.
TEST_F(AssetLibraryTest, AFailedDownloadSaysWhatItMet) {
  PublishBook();
  struct Case {
    const char* name;
    localserver::Fault fault;
    DownloadFailure told;
  };
  using Kind = localserver::Fault::Kind;
  // Pairs a fault of the server with the failure that the library must report for it. The two
  // refusals differ only in their status, which has to be passed on.
  const Case cases[] = {
      {"damaged", {.kind = Kind::kGarbage, .path = ".bundle"}, {.kind = DownloadFailure::kDamaged}},
      {"refused", {.kind = Kind::kError, .path = ".bundle", .status = 429}, {DownloadFailure::kRefused, 429}},
      {"missing", {.kind = Kind::kError, .path = ".bundle", .status = 404}, {DownloadFailure::kRefused, 404}},
      {"unanswered", {.kind = Kind::kRefuse, .path = ".bundle"}, {.kind = DownloadFailure::kNoAnswer}},
  };
  for (const auto& [name, fault, told] : cases) {
    SCOPED_TRACE(name);
    std::vector<DownloadFailure> failures;
    // The list lives for one turn of the loop and the listener refers to it, so each turn sets its
    // own listener before a download can fail.
    Library().WhenDownloadFails([&](const DownloadFailure& failure) { failures.push_back(failure); });
    server.InjectFault(fault);
    EXPECT_FALSE(Finished(Library().Load<TextAsset>("page")).Succeeded());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures.front().kind, told.kind);
    EXPECT_EQ(failures.front().status, told.status);
    server.ClearFaults();
    failures.clear();
    EXPECT_TRUE(Finished(Library().Load<TextAsset>("page")).Succeeded());
    EXPECT_TRUE(failures.empty());
    // The load just before stored the page; without this, the next case would find it in the cache
    // and never meet its fault.
    Library().ClearCache();
  }
  // A catalogue too: one that arrives as a web page is damaged, not unanswered.
  for (const auto& [name, fault, told] : cases) {
    SCOPED_TRACE(std::string("catalogue ") + name);
    std::vector<DownloadFailure> failures;
    Library().WhenDownloadFails([&](const DownloadFailure& failure) { failures.push_back(failure); });
    // The case is constant, so the fault is copied and pointed at the catalogue instead of the
    // bundles.
    localserver::Fault onCatalogue = fault;
    onCatalogue.path = "main.json";
    server.InjectFault(onCatalogue);
    EXPECT_FALSE(Finished(Library().LoadCatalogue(server.BaseUrl() + "main.json")).Succeeded());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures.front().kind, told.kind);
    server.ClearFaults();
  }
  // Drops the errors logged on the way, which would otherwise fail the test when it ends.
  TakeErrors();
}

TEST_F(AssetLibraryTest, CataloguesAccumulateAndUpdate) {
  PublishBook();
  Publish("/more/more.json", {{"ending", "The end"}});
  Finished(Library().LoadCatalogue(server.BaseUrl() + "more/more.json"));
  const auto oldPage = Finished(Library().Load<TextAsset>("page"));
  EXPECT_THAT(world.Await(Library().ChangedCatalogues()), testing::IsEmpty());

  // Replaces the first catalogue by one with the page alone. After the update the book and the
  // room are gone from the keys, while `ending` stays, as it came from the other catalogue.
  Publish("/main.json", {{"page", "Long ago"}});
  const auto changed = world.Await(Library().ChangedCatalogues());
  EXPECT_THAT(changed, ElementsAre(server.BaseUrl() + "main.json"));
  EXPECT_TRUE(Finished(Library().UpdateCatalogues(changed)).Succeeded());

  EXPECT_THAT(Library().Keys(), ElementsAre("ending", "page"));
  EXPECT_EQ(Finished(Library().Load<TextAsset>("page")).Result()->text, "Long ago");
  // A handle taken before the update keeps the text it was loaded with.
  EXPECT_EQ(oldPage.Result()->text, "Once upon a time");
}

TEST_F(AssetLibraryTest, ACatalogueCannotReachOutsideTheCache) {
  PublishBook();
  // A bundle's name is a folder under `data/bundles`, where `..` would mean the data folder and an
  // empty name the folder of all bundles. With `../../b` as the hash, a path of name and hash
  // would climb from `data/bundles/a` to `data/b`.
  for (const BundleInfo& bundle : {BundleInfo{"..", "00"}, BundleInfo{"a", "../../b"}, BundleInfo{"", "00"}}) {
    WriteFileAtomically(host / "main.json", Catalogue{.bundles = {bundle}}.ToJson());
    EXPECT_FALSE(Finished(Library().LoadCatalogue(server.BaseUrl() + "main.json")).Succeeded());
  }
  // The refused catalogues leave the one loaded before them in use.
  EXPECT_TRUE(Library().Knows("book"));
}

TEST_F(AssetLibraryTest, OpensAScene) {
  PublishBook();
  const Ref<Node> former = Place("name: Former");
  EXPECT_FALSE(Finished(Library().LoadScene("nowhere")).Succeeded());
  const LoadHandle scene = Library().LoadScene("room");
  // Neither the failed load nor the one just started has closed the scene in use; it goes when the
  // new one opens.
  EXPECT_TRUE(former);

  EXPECT_TRUE(Finished(scene).Succeeded());
  EXPECT_EQ(Get<Scenes>().Active().Name(), "room");
  EXPECT_TRUE(FindNode("Desk"));
  EXPECT_FALSE(former);
}

}  // namespace
}  // namespace engine
