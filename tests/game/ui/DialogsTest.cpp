/*
 * Checks the windows that the dialog service and the message places open, by tapping their real
 * buttons. SetUp loads the English strings first, since several tests look for words in the texts.
 * Callbacks made by Note add a letter to one shared string, which records both which of them ran
 * and in what order. The world has to run between taps, because windows take time to open, close
 * and uncover one another.
 */
#include "game/ui/dialogs/Dialogs.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/ui/Text.h"
#include "game/core/SceneLoader.h"
#include "game/core/l10n/L10nService.h"
#include "game/ui/dialogs/DialogService.h"
#include "game/ui/dialogs/Messages.h"
#include "game/ui/dialogs/TopWindow.h"
#include "game/ui/dialogs/WaitingDialog.h"
#include "tests/engine/input/TouchTest.h"

namespace game {
namespace {

using engine::Node;
using engine::Ref;
using testing::HasSubstr;

/// Uses the game's own templates and strings.
class DialogsTest : public engine::TouchTest {
 protected:
  void SetUp() override {
    L10nInstaller::InstallBindings(world.Services());
    auto& l10n = world.Services().Resolve<IL10nService>();
    world.Await(l10n.Init(AppType::CLIENT));
    world.Await(l10n.SetLanguage(Lang::EN));
  }

  // Takes the last dialog found as the newest; at least one must be open.
  static Ref<Node> Newest() { return engine::FindComponents<Dialog>().back()->GetNode(); }
  static size_t OpenCount() { return engine::FindComponents<Dialog>().size(); }
  static MessagePlace Windows() { return {engine::Library().BuiltIn<engine::Template>("ui/dialogs/message"), {}}; }

  // Half a second passes before the tap, so that an earlier tap or the opening of the window has
  // time to play out. A test that wants a second tap at once calls Tap itself.
  void TapButton(const Ref<Node>& window, std::string_view name) {
    world.RunFor(0.5s);
    Tap(window->FindDescendant(name));
  }
  std::function<void()> Note(char mark) {
    return [this, mark] { notes += mark; };
  }

  DialogService dialogs;
  std::string notes;
};

TEST_F(DialogsTest, AlertsCloseNewestFirstAndOneOpenedByACallbackStays) {
  dialogs.ShowAlert("Old", "", Note('a'));
  dialogs.ShowAlert("New", "", [this] { dialogs.ShowAlert("Follow-up", "", Note('b')); });
  // The first tap closes "New", but its callback opens "Follow-up", so two are still open. The
  // next taps close "Follow-up" and then "Old", which gives "ba".
  for (const size_t left : {2, 1, 0}) {
    TapButton(Newest(), "Ok");
    EXPECT_EQ(OpenCount(), left);
  }
  EXPECT_EQ(notes, "ba");
  // Hiding with no alert left must do no harm.
  dialogs.HideAlert();
}

// A message window is drawn beneath alerts, however late it opens.
TEST_F(DialogsTest, OnlyTheWindowOnTopShowsItsPanel) {
  const auto isCovered = [](const Ref<Node>& window) { return window->Get<TopWindow>()->IsCovered(); };
  dialogs.ShowAlert("Old", "", {});
  const Ref<Node> old = Newest();
  dialogs.ShowAlert("New", "", {});
  const Ref<Node> newer = Newest();
  // Opened last of the three, and still covered by both alerts. It is uncovered only when the
  // second of them has closed.
  const Ref<Node> message = Windows().Show(messages::kExitStory).GetNode();
  EXPECT_TRUE(isCovered(old));
  EXPECT_FALSE(isCovered(newer));
  EXPECT_TRUE(isCovered(message));

  TapButton(newer, "Ok");
  world.RunFor(1s);
  EXPECT_FALSE(isCovered(old));
  TapButton(old, "Ok");
  world.RunFor(1s);
  EXPECT_FALSE(isCovered(message));
}

TEST_F(DialogsTest, EachButtonRunsItsOwnCallbackAndAFailureKeepsTheDialog) {
  for (const char* button : {"Confirm", "Reject", "Close"}) {
    // "Close" runs neither callback here, so the three rounds add just "yn".
    dialogs.ShowDialog("", "", "Yes", "No", Note('y'), Note('n'), true);
    TapButton(Newest(), button);
  }
  dialogs.ShowConfirmAlert("", "", "Retry", [] { throw std::runtime_error("broken"); }, Note('x'));
  // The callback's exception is logged and the dialog stays open, which is why it can still be
  // closed on the next tap. In a confirm alert closing does run a callback, the one that notes
  // 'x'.
  TapButton(Newest(), "Confirm");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("broken")));
  TapButton(Newest(), "Close");
  EXPECT_EQ(notes, "ynx");
  EXPECT_EQ(OpenCount(), 0u);
}

/// Runs a scene loader's routines on a node of its own.
class TestRunner : public IStepRoutineRunner {
 public:
  engine::Routine StartStepRoutine(const StepRoutine& routine) override { return routine(host); }

  // Kept by the runner, so the node lives as long as the routines may need it.
  engine::Ref<Node> host = Node::Create("Runner");
};

// A built-in scene that cannot be loaded leaves the player on the boot screen, so it is told as a damaged download is.
TEST_F(DialogsTest, ABuiltInSceneThatCannotBeLoadedIsToldAndMayBeTriedAgainOrLeft) {
  // The service is a member of the fixture, so the shared pointer gets a deleter that does
  // nothing; the usual one would delete an object it does not own.
  world.Services().BindInstance<DialogService>(std::shared_ptr<DialogService>(&dialogs, [](DialogService*) {}));
  world.Services().BindInstance<TestRunner, IStepRoutineRunner>(std::make_shared<TestRunner>());
  world.Services().Bind<SceneLoader, ISceneLoader>();
  bool isLoaded = false;
  engine::Inject<ISceneLoader>()->LoadScene("Nowhere", [&] { isLoaded = true; });
  world.RunFor(1s);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("\"Nowhere\" cannot be loaded")));
  EXPECT_EQ(OpenCount(), 1u);
  EXPECT_THAT(Newest()->FindDescendant("Title")->Get<engine::Text>()->GetText(), HasSubstr("damaged"));

  // Trying again meets the same failure: one more error is logged, and there is again a single
  // dialog, not a second on top of the first.
  TapButton(Newest(), "Confirm");
  world.RunFor(1s);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("\"Nowhere\" cannot be loaded")));
  EXPECT_EQ(OpenCount(), 1u);
  TapButton(Newest(), "Close");
  EXPECT_TRUE(world.IsQuitRequested());
  EXPECT_FALSE(isLoaded);
}

TEST_F(DialogsTest, HidingSkipsDialogsThatAreGoneAlready) {
  for (int count = 0; count < 3; ++count) dialogs.ShowDialog("", "", "", "", {}, {}, false);
  // The last argument of ShowDialog decides whether the close button is shown.
  EXPECT_FALSE(Newest()->FindDescendant("Close")->IsActive());
  TapButton(Newest(), "Confirm");
  // One of the three is closed already. Two calls must therefore close the other two, and neither
  // may be spent on the one that has gone.
  dialogs.HideConfirmDialog();
  dialogs.HideConfirmDialog();
  world.Step();
  EXPECT_EQ(OpenCount(), 0u);
}

TEST_F(DialogsTest, ClosingTheAdvertDialogEndsTheWait) {
  const engine::Completion<AdWaitingDialogStatus> wait;
  dialogs.ShowAdWaitingDialog(wait)->UpdateDescription(2, 3);
  EXPECT_THAT(Newest()->FindDescendant("Body")->Get<engine::Text>()->GetText(), HasSubstr("2 of 3"));
  TapButton(Newest(), "Close");
  // The same completion was handed to the dialog, so the caller learns here that the player gave
  // up waiting.
  EXPECT_EQ(wait.AsTask().Value(), AdWaitingDialogStatus::CLOSED);
  EXPECT_EQ(OpenCount(), 0u);
}

TEST_F(DialogsTest, TheWaitingOverlayOutlivesScenesAndCountsNothing) {
  WaitingDialogInstaller::InstallBindings(world.Services());
  auto& waiting = world.Services().Resolve<WaitingDialog>();
  EXPECT_FALSE(waiting.Overlay()->IsActive());
  waiting.Show();
  waiting.Show();
  engine::Get<engine::Scenes>().Open("Next", *Build("type: Scene"));
  EXPECT_TRUE(waiting.Overlay()->IsActive());
  // Two calls of Show are undone by a single Hide.
  waiting.Hide();
  EXPECT_FALSE(waiting.Overlay()->IsActive());
}

TEST_F(DialogsTest, AMessageWindowRunsItsActionsOnceAndLingersBeforeItGoes) {
  // The empty action in the middle of the list is passed over.
  const Ref<Node> window = Windows().Show(messages::kExitStory, {Note('1'), {}, Note('2')}, {Note('x')}).GetNode();
  TapButton(window, "Main");
  // The window is still there but has made its choice: neither another tap on the main button nor
  // one on the close button may add to the notes.
  Tap(window->FindDescendant("Main"));
  Tap(window->FindDescendant("Close"));
  EXPECT_EQ(notes, "12");
  world.RunFor(0.35s);
  EXPECT_TRUE(window);
  // The reference turns false once the window is destroyed, between 0.35 and 0.5 seconds after the
  // taps.
  world.RunFor(0.15s);
  EXPECT_FALSE(window);
}

TEST_F(DialogsTest, AMessageWindowFillsPlaceholdersAndCanHaveASecondButton) {
  MessagePlace place = Windows();
  // Kept as text, so the leading zeros reach the message.
  place.playerIdText = "0000000042";
  place.supportEmail = "help@example.org";
  EXPECT_THAT(place.Show(messages::kNetworkError).localizationEventOpisanie->GetText(),
              testing::AllOf(HasSubstr("0000000042"), HasSubstr("help@example.org")));

  const Ref<Node> window = place.Show(messages::kMaintenanceComing, {Note('m')}, {Note('s')}).GetNode();
  // This message has no close button; the second list of actions belongs to its second button, and
  // 'm' must not be noted.
  EXPECT_FALSE(window->FindDescendant("Close")->IsActive());
  TapButton(window, "Second");
  EXPECT_EQ(notes, "s");
}

}  // namespace
}  // namespace game
