/*
 * Tests the language service, notification manager, Google account adapter and game state machine
 * against fakes that record the calls they get. The fixture supplies two small string tables and
 * starts the language service before each test body runs. The tests then drive one service through
 * its interface and compare what the fake, the saved preferences or a shared diary holds at the
 * end, so the order of calls counts as much as their results.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAssets.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/IGoogleSignIn.h"
#include "engine/platform/Phone.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/GameStateMachine.h"
#include "game/core/boot/SceneInitializationInstaller.h"
#include "game/core/l10n/L10nService.h"
#include "game/core/notifications/NotificationManager.h"
#include "game/server/auth/GoogleAccountAdapter.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/WorldTest.h"

namespace game {
namespace {

using engine::SignInResult;

class CoreServicesTest : public engine::WorldTest {
 protected:
  // The tables and the system language have to be in place before Init, which picks the language:
  // "uk" leads to Russian. The member l10n is built before this body binds its service, so it has
  // to find the service when it is used.
  CoreServicesTest() {
    engine::Get<engine::AppInfo>().dataFolder = folder.path;
    engine::Get<engine::AppInfo>().systemLanguage = "uk";
    SupplyStrings("en", "Hello {name}, {name}");
    SupplyStrings("ru", "Привет, {name}");
    L10nInstaller::InstallBindings(world.Services());
    l10n->Init(AppType::CLIENT);
  }

  static void SupplyStrings(const char* locale, const char* greeting) {
    const auto table = std::make_shared<engine::StringTable>();
    // The notification texts are simply the locale's name, which lets a test tell from a title
    // which table it came from.
    table->entries = {
        {"Greeting", greeting}, {"EventKeyPushNotificationTitle", locale}, {"EventKeyPushNotificationBody", locale}};
    engine::Library().Supply(engine::StringTable::AddressOf(L10nService::kClientTable, locale), table);
  }

  engine::TempFolder folder;
  engine::Inject<IL10nService> l10n;
};

TEST_F(CoreServicesTest, ASwitchOfLanguageReachesKeysAtOnceAndPickersAtTheirNextShowing) {
  const auto keyed = Place("Text: {key: Greeting}");
  const auto picked = Place("{Text: {}, ChangeLanguageWhenShown: {thisText: ., textLanguage: [one, один]}}");
  const auto shown = [](const auto& node) { return node->template Get<engine::Text>()->GetText(); };
  EXPECT_EQ(shown(keyed), "Привет, {name}");

  std::vector<std::string> heard;
  // The listener asks for a message while the change is being announced, so it proves that the new
  // table is already in use by then. The placeholder occurs twice in the English text and both are
  // filled.
  l10n->OnLanguageChanged.Add([&] { heard.push_back(l10n->Message("Greeting", {{"name", "Anna"}})); });
  world.Await(l10n->NextLang());
  EXPECT_THAT(heard, testing::ElementsAre("Hello Anna, Anna"));
  // English has index 0, which is also the place of "one" in the picker's list.
  EXPECT_EQ(engine::Prefs().GetInt("Language", -1), 0);
  EXPECT_EQ(shown(keyed), "Hello {name}, {name}");
  // The picker chose its text when it was shown and keeps it until the node is switched off and
  // on.
  EXPECT_EQ(shown(picked), "один");
  picked->SetActive(false);
  picked->SetActive(true);
  EXPECT_EQ(shown(picked), "one");

  // An unknown key comes back as its own text and leaves one error in the log, which is taken out
  // here.
  EXPECT_EQ(l10n->Message("Missing"), "Missing");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

struct FakeNotifications : engine::INotifications {
  engine::Task<bool> RequestPermission() override { co_return true; }
  // The fake counts as ready only once channels have been registered.
  void RegisterChannels(std::vector<engine::NotificationChannel>) override { isReady = true; }
  bool IsReady() const override { return isReady; }
  void Schedule(engine::LocalNotification notification) override { scheduled.push_back(std::move(notification)); }
  std::vector<engine::LocalNotification> Scheduled() const override { return scheduled; }
  void CancelAll() override { scheduled.clear(); }
  void DismissAll() override {}

  bool isReady = false;
  std::vector<engine::LocalNotification> scheduled;
};

TEST_F(CoreServicesTest, SwitchingNotificationsOffCancelsThemAndLasts) {
  // A reference into the fake, so it shows later changes without being fetched again.
  const auto& scheduled = Install<engine::INotifications, FakeNotifications>().scheduled;
  const auto manager = Place("NotificationManager: {}")->Get<NotificationManager>();
  world.Step();
  manager->EventKeyPushNotification(3);
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(std::tie(scheduled[0].id, scheduled[0].channel, scheduled[0].title),
            std::tuple(1, "resources_channel1", "ru"));

  manager->NotificationOffOn();
  // A manager made after the switch must find notifications off as well. The list stays empty only
  // if the first one cancelled its entry and the second adds none.
  Place("NotificationManager: {}")->Get<NotificationManager>()->EventKeyPushNotification(3);
  EXPECT_TRUE(scheduled.empty());
}

struct FakeSignIn : engine::IGoogleSignIn {
  void Configure(engine::SignInOptions) override {}
  bool IsConfigured() const override { return true; }
  int AvailabilityCode() const override { return 0; }
  engine::Task<SignInResult> SignIn() override { return Answer("asked ", interactive); }
  // The silent way fails every time, so the adapter has to go on to ask the player.
  engine::Task<SignInResult> SignInSilently() override { return Answer("silent ", SignInResult::Outcome::Failed); }
  void SignOut() override {}
  void Disconnect() override {}

  engine::Task<SignInResult> Answer(const char* call, SignInResult::Outcome outcome) {
    calls += call;
    co_return {.outcome = outcome, .userId = "42"};
  }

  SignInResult::Outcome interactive = SignInResult::Outcome::SignedIn;
  std::string calls;
};

TEST_F(CoreServicesTest, TheAccountAdapterTriesSilentlyOnlyAfterASuccess) {
  auto& google = Install<engine::IGoogleSignIn, FakeSignIn>();
  GoogleAccountAdapter adapter;
  EXPECT_EQ(world.Await(adapter.SignIn()).AccountLogin, "42");
  google.interactive = SignInResult::Outcome::Cancelled;
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT([&] { world.Await(adapter.SignIn()); }, testing::ThrowsMessage<AdapterException>("Canceled"));
  }
  // The first call only asks and succeeds. The next one therefore tries silently, fails, asks and
  // is cancelled; after that cancellation the last one asks straight away.
  EXPECT_EQ(google.calls, "asked silent asked asked ");
}

// Fetched from the world's services by the states below, which share it as a log of their calls.
struct Diary {
  std::string text;
};

struct CountingState : IPayloadState<int>, IUpdateable {
  void Enter(int payload) override { engine::Get<Diary>().text += fmt::format("enter{} ", payload); }
  void Update() override { engine::Get<Diary>().text += "update "; }
};

/// Enters `CountingState` from inside its own entry, as soon as its scene starts it.
struct OpeningState : SceneService, IState, engine::IStartable {
  void Bind(engine::Container& container) override { BindAs<OpeningState>(container); }
  void Initialize() override { machine->Enter<OpeningState>(); }
  // Runs while the machine is still entering this state. The machine must already count it as
  // current, or its Exit would be skipped.
  void Enter() override { machine->Enter<CountingState>(5); }
  void Exit() override { engine::Get<Diary>().text += "exit "; }

  engine::Inject<IGameStateMachine> machine;
};
REGISTER_COMPONENT(OpeningState);

TEST_F(CoreServicesTest, ASceneStartsItsOwnServicesAndStatesMayEnterStates) {
  world.Services().Bind<GameStateMachine, IGameStateMachine>();
  world.Services().Bind<StateFactory, IStateFactory>();
  world.Services().Bind<CountingState>();
  world.Services().Start();
  engine::Get<engine::Scenes>().Open(
      "Fixture", *Build("children: [{OpeningState: {}, SceneInitializationInstaller: {Initializers: [.]}}]"));
  world.Step();
  // Initialize enters OpeningState, whose Enter moves on to CountingState: the first exits, the
  // second enters with 5, and the one step brings one update.
  EXPECT_EQ(engine::Get<Diary>().text, "exit enter5 update ");
}

}  // namespace
}  // namespace game
