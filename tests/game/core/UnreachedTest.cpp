// The components and services that no screen of the game reaches, each in a small scene of its own.

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAssets.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Files.h"
#include "engine/platform/IMobileBackend.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LastMethod.h"
#include "game/core/SceneLoader.h"
#include "game/core/SceneNames.h"
#include "game/core/Settings.h"
#include "game/core/boot/GameStates.h"
#include "game/core/boot/ProjectBootstrapInstaller.h"
#include "game/core/l10n/GetLocalizationKeys.h"
#include "game/core/l10n/L10nService.h"
#include "game/core/notifications/PushNotificationManager.h"
#include "game/core/utils/SceneProbes.h"
#include "game/core/utils/TextureDownloader.h"
#include "game/server/auth/AuthRepositories.h"
#include "game/ui/dialogs/WaitingDialog.h"
#include "tests/engine/FilledDisk.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/WorldTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Starts each test with a Belarusian device, for which the game chooses Russian, so only the
// Russian table is supplied. The log gathers what is written from the fixture's construction on.
class UnreachedTest : public engine::WorldTest {
 protected:
  UnreachedTest() {
    engine::Get<engine::AppInfo>().dataFolder = folder.path;
    engine::Get<engine::AppInfo>().systemLanguage = "be";
    const auto table = std::make_shared<engine::StringTable>();
    table->entries = {{"Good", "Хорошо"}};
    engine::Library().Supply(engine::StringTable::AddressOf(L10nService::kClientTable, "ru"), table);
    L10nInstaller::InstallBindings(world.Services());
    engine::Inject<IL10nService>()->Init(AppType::CLIENT);
  }

  engine::TempFolder folder;
  std::string log;
  // Declared after the log it writes to, so it is destroyed first and cannot append to a string
  // that is gone.
  engine::LogListener listener{[this](engine::LogLevel, const std::string& line) { log += line + '\n'; }};
};

TEST_F(UnreachedTest, PickersShowTheLanguageAndAPictureFadesWithItsModel) {
  const auto scene = Place(R"(
children:
  - {name: Plain, Text: {}, LanguageTextToText: {textObject: ., langeuageText: [one, один]}}
  - {name: Rich, Text: {}, LanguageTextToRichText: {textObject: ., langeuageText: [two, два]}}
  - {name: Model, SpriteRenderer: {}}
  - {name: Logo, Image: {}, LanguageSpriteAndAlpha: {image: ., GoAlpha: Model, isImage: true, isAlpha: true}})");
  const auto& nodes = scene->ChildList();
  // Russian has index 1, so the second entry of each list is shown.
  EXPECT_EQ(nodes[0]->Get<engine::Text>()->GetText(), "один");
  EXPECT_EQ(nodes[1]->Get<engine::Text>()->GetText(), "два");

  // The picture takes over the model's alpha when a frame runs, hence the step before the check.
  nodes[2]->Get<engine::SpriteRenderer>()->color.a = 0.25f;
  world.Step();
  EXPECT_EQ(nodes[3]->Get<engine::Image>()->color.a, 0.25f);
}

TEST_F(UnreachedTest, AStringTableIsWrittenOutForTheAuthors) {
  Place("GetLocalizationKeys: {locale: ru}")->Get<GetLocalizationKeys>()->GetLoc();
  // The table is written below the data folder, which the fixture has pointed at its temporary
  // one.
  EXPECT_EQ(engine::ReadFile(folder.path / "LocalizationData/MyLocalizationTable.json"), R"({"Good":"Хорошо"})");
}

TEST_F(UnreachedTest, TheOlderLoaderOpensItsSceneEvenWithoutTheCatalogue) {
  // The content address leads to a port of this machine where no server is expected, so the
  // catalogue cannot be fetched. The scene must open regardless, and comes from the library, where
  // the next line puts it.
  world.Services().BindInstance(std::make_shared<Settings>(Settings{.contentUrl = "http://127.0.0.1:1"}));
  engine::Library().Supply("Main", Build("type: Scene"));
  Place("{Text: {}, LoadScene: {text: ., versionGameBundle: 7}}");
  // Loading takes several frames, so the test waits for the scene itself and not for a fixed time.
  // The small coroutine turns the wait into a task that the world can run.
  world.Await([]() -> engine::Task<> { co_await engine::WaitUntil([] { return scenes::IsActive("Main"); }); }());
  EXPECT_EQ(engine::Prefs().GetInt("versionGameBundle"), 7);
}

TEST_F(UnreachedTest, TheEditorsSceneGetsNoGameServices) {
  // The open scene's name is what the installer goes by, so it has to be open before the bindings
  // are installed.
  engine::Get<engine::Scenes>().Open("MyVisualEditorTest", *Build("type: Scene"));
  engine::Node::Create("Project")->Add<ProjectBootstrapInstaller>()->InstallBindings(world.Services());
  EXPECT_TRUE(engine::Inject<IStepRoutineRunner>());
  // An unbound service converts to false, which allows its absence to be checked without an
  // exception.
  EXPECT_FALSE(engine::Inject<ISceneLoader>());
}

TEST_F(UnreachedTest, ComingHomeHidesTheWaitingOverlay) {
  const auto overlay = engine::Node::Create("Overlay");
  world.Services().BindInstance(std::make_shared<WaitingDialog>(overlay));
  // The state finds the dialog through the world's services, so the dialog is bound first.
  HomeScreenState().Enter();
  EXPECT_FALSE(overlay->IsActiveSelf());
}

TEST_F(UnreachedTest, TheSmallLeftoversLoadAndReport) {
  // Several of these components only have to load with their fields. The one given its own node as
  // an object switches that node off, which accounts for the OnDisable in the log.
  const auto node = Place(R"(
NewZatemnenieObject: {}
TestActivationLog: {}
TestScripForDisableObject: {objects: [.]}
IzmenenieMateriala: {ProzrachnostMateriala: 0.5}
AdvancedAnimatorViewModel: {waitAnimationNames: [Rest]})");
  auto& last = engine::Get<LastMethod>();
  last.goAnim = node;
  last.SetlastMethod([] { engine::Get<TestNameSpace>().SetTestVers(4); });
  // The waiting runs on a node of its own, because the first one has been switched off.
  LastMethod::whait(engine::Node::Create("Owner")->Add<NewZatemnenieObject>());
  world.RunFor(0.5s);
  // The lines must follow each other directly: the stored method runs only after the node has gone
  // on and off again.
  EXPECT_THAT(log, HasSubstr("OnEnable\nOnDisable\nIn Name spase Set: 4\n"));
}

TEST_F(UnreachedTest, AccountTypesAreListedOnceAndOnlyAfterTheListIsStarted) {
  AccountRepository accounts;
  // Adding needs a list that has been started, and before that it throws.
  EXPECT_THROW(accounts.AddAccount(AccountType::GOOGLE), std::runtime_error);
  accounts.Create(AccountType::DEVICE);
  // The list already exists, so this second start changes nothing: Apple is missing from the
  // result.
  accounts.Create(AccountType::APPLE);
  accounts.AddAccount(AccountType::GOOGLE);
  accounts.AddAccount(AccountType::GOOGLE);
  // Google was added twice but is kept once, so the saved array holds two numbers.
  EXPECT_EQ(engine::Prefs().GetString("accountTypes"), "[1,2]");
  accounts.RemoveAccount(AccountType::DEVICE);
  EXPECT_THAT(accounts.Require(), ElementsAre(AccountType::GOOGLE));
}

struct FakeGallery : engine::IGallery {
  engine::Task<bool> RequestPermission() override { co_return isAllowed; }
  // Notes the album and the name it was given, and hands the path back as if the picture had been
  // stored there.
  engine::Task<std::optional<std::filesystem::path>> AddPicture(std::filesystem::path file, std::string album,
                                                                std::string name) override {
    added.push_back(album + "/" + name);
    co_return file;
  }

  bool isAllowed = false;
  std::vector<std::string> added;
};

TEST_F(UnreachedTest, APictureReachesTheGalleryOnlyWithPermission) {
  auto& gallery = Install<engine::IGallery, FakeGallery>();
  // Permission is still refused here, and that has to stop the picture before a file of it remains
  // in the data folder.
  world.Await(TextureDownloader::SaveImage(engine::Bitmap({2, 2}), "refused"));
  gallery.isAllowed = true;
  world.Await(TextureDownloader::SaveImage(engine::Bitmap({2, 2}), "owl"));
  EXPECT_THAT(gallery.added, ElementsAre("MyApp Images/owl.png"));
  EXPECT_TRUE(std::filesystem::exists(folder.path / "owl.png"));
  EXPECT_FALSE(std::filesystem::exists(folder.path / "refused.png"));

  // A disk that fills as the picture is written leaves the one saved before, and hands the gallery nothing.
  const std::string saved = engine::ReadFile(folder.path / "owl.png").value();
  {
    // The disk is full only within this block, so the reading further down works normally. The
    // picture is larger than the first and would differ from it, so a replaced file could not go
    // unnoticed.
    const engine::FilledDisk disk(16);
    EXPECT_THROW(world.Await(TextureDownloader::SaveImage(engine::Bitmap({64, 64}), "owl")), std::system_error);
  }
  EXPECT_THAT(gallery.added, ElementsAre("MyApp Images/owl.png"));
  // Compared inside EXPECT_TRUE so that a failure prints the message and not the bytes of two
  // pictures.
  EXPECT_TRUE(engine::ReadFile(folder.path / "owl.png") == saved) << "the picture saved before was replaced";
}

struct FakeBackend : engine::IMobileBackend {
  engine::Task<std::string> CheckDependencies() override { co_return std::string(kAvailable); }
  void ReportUncaughtExceptionsAsFatal() override {}
  // An empty task, not a coroutine: the test signs nobody in.
  engine::Task<> SignInWithGoogle(std::string) override { return {}; }
  // A text found nowhere else in the test's log lines, so a search of the log shows whether the
  // token was written there.
  engine::Task<std::string> RequestPushToken() override { co_return "secret-token"; }
};

TEST_F(UnreachedTest, OnePushManagerPassesOnMessagesAndNeverLogsItsToken) {
  auto& backend = Install<engine::IMobileBackend, FakeBackend>();
  std::vector<std::string> heard;
  Place("PushNotificationManager: {}");
  // The second manager must give way to the first, which the count of components at the end
  // confirms.
  Place("PushNotificationManager: {}");
  const auto manager = PushNotificationManager::Instance();
  // The listeners are added before the world runs, because the token arrives during those frames
  // and is announced then.
  manager->OnTokenReceived.Add([&](const std::string& token) { heard.push_back(token); });
  manager->OnMessageReceived.Add([&](const engine::PushMessage& message) { heard.push_back(message.title); });
  world.RunFor(0.1s);
  backend.pushMessageReceived.Emit({.title = "News", .data = {{"screen", "wheel"}}});

  EXPECT_THAT(heard, ElementsAre("secret-token", "News"));
  EXPECT_EQ(engine::FindComponents<PushNotificationManager>().size(), 1u);
  // A message's data may be logged, the token may not, although the listener received it.
  EXPECT_THAT(log, AllOf(HasSubstr("[Push]   data[screen] = wheel"), Not(HasSubstr("secret-token"))));
}

}  // namespace
}  // namespace game
