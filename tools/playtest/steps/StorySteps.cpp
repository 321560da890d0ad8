/*
 * Carries out the `story` step of a play test, which brings the game into a story and checks or
 * prods what it finds there. Story chooses a handler by the first argument. Except for `script`,
 * which compiles story files into the host folder, the handlers call player.Game() before they
 * touch the game's services, scenes or controller. Loading and changes of state are waited for up
 * to kPatience, while `wears` and `call` act on the controller as it is at that moment. Failures
 * leave as exceptions whose text tells what was found or missing.
 */
#include <cstdlib>

#include "Player.h"
#include "Sight.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "game/core/SceneNames.h"
#include "game/core/assets/IResourceLoader.h"
#include "game/home/NameSpaceMain.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryKeys.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

constexpr double kPatience = 60;
constexpr const char* kCompiler = "tools/pack/compile-script.mjs";

void Await(Player& player, const std::function<bool()>& condition, const std::string& failure) {
  if (!player.WaitUntil(condition, kPatience)) throw std::runtime_error(failure);
}

/// The programs are built inside the checkout.
fs::path FindCompiler() {
  // Climbs from the program's real path, with links resolved, so the step works from any working
  // directory. The root folder itself is not searched.
  for (fs::path folder = fs::canonical("/proc/self/exe"); folder != folder.root_path(); folder = folder.parent_path()) {
    if (fs::exists(folder / kCompiler)) return folder / kCompiler;
  }
  throw std::runtime_error(std::string("there is no ") + kCompiler + " above this program");
}

// Within single quotes the shell takes everything literally except the quote itself, which has to
// close the string, stand escaped and open it again: it's becomes 'it'\''s'.
std::string ShellQuoted(const fs::path& path) { return "'" + engine::ReplaceAll(path.string(), "'", R"('\'')") + "'"; }

void ServeScript(Player& player, const Step& step) {
  // `story script 7 intro.LANG.ink` compiles intro.en.ink to ink/7/en.json and intro.ru.ink to
  // ink/7/ru.json. A name without LANG serves the same script for both languages.
  for (const char* language : {"en", "ru"}) {
    const fs::path script = step.file.parent_path() / engine::ReplaceAll(step.Text(2), "LANG", language);
    const fs::path served = player.HostFolder() / fmt::format("ink/{}/{}.json", step.Int(1), language);
    // The shell's redirect would write through a link and change the file behind it, so the old
    // entry goes first. The redirect makes no folders: ink/N must already exist, or the command
    // fails.
    fs::remove(served);
    const std::string command = fmt::format("node {} {} {} {} > {}", ShellQuoted(FindCompiler()), step.Int(1), language,
                                            ShellQuoted(script), ShellQuoted(served));
    // Blocks until the compiler ends. A missing node program or an unreadable script also gives a
    // status other than zero.
    if (std::system(command.c_str()) != 0) throw std::runtime_error("the script does not compile");
  }
}

game::StartMode StartModeOf(const Step& step) {
  if (step.Is(2, "story")) return game::StartMode::RestartStory;
  if (step.Is(2, "chapter")) return game::StartMode::RestartChapter;
  // A word other than story, chapter or book is not refused: it means Continue.
  return step.Is(2, "book") ? game::StartMode::RestartBook : game::StartMode::Continue;
}

/// Does what the story page does, without its taps and without spending a key.
engine::Task<> Launch(int story, game::StartMode mode) {
  // The page is where back from the story's loading leads.
  engine::Get<game::NameSpaceMain>().numHistoryNow = story;
  // The choices are stored before the loading scene is requested, so they are in place by the time
  // it runs.
  engine::Prefs().SetInt(game::pref::kStoryNumber, story);
  engine::Prefs().SetInt(game::pref::kStartMode, static_cast<int>(mode));
  engine::Prefs().SetInt(game::pref::kChapterBegun, 0);
  co_await engine::Inject<game::IResourceLoader>()->LoadStoryResources(story);
  // Starts only when the resources have loaded, as each co_await finishes before the next line.
  co_await engine::Inject<game::ProgressService>()->UpdateCurrentSlot(story);

  const engine::LoadHandle scene = engine::Library().LoadScene(game::scenes::StoryLoading(story));
  if (!co_await scene) throw std::runtime_error(scene.Error());
}

void Open(Player& player, const Step& step) {
  player.Game();
  // Both must hold: the loading scene is gone and the progress service has finished its set-up.
  const auto hasStarted = [] {
    return !game::scenes::IsActive(game::scenes::kLoading) && engine::Inject<game::ProgressService>()->Initialized;
  };
  Await(player, hasStarted, "the game has not finished starting");
  // The task is kept in a local, so that it outlives the wait that lets the game run it to its
  // end.
  const engine::Task<> launch = Launch(step.Int(1), StartModeOf(step));
  Await(player, [&] { return launch.IsDone(); }, "the story's scene has not opened");
  // Brings out an exception thrown inside Launch, such as the scene's load error, which being done
  // alone does not reveal.
  launch.Value();
}

void AwaitVariable(Player& player, const Step& step) {
  player.Game();
  // Finds the controller afresh on each poll, because it may appear, or be replaced, while the
  // step waits. The text for no story also ends up in the failure message.
  const auto read = [&]() -> std::string {
    const auto myInk = game::MyInk::Find();
    return myInk && myInk->story ? myInk->Vars().Text(step.Text(1)) : "outside a story";
  };
  // "English"|"Russian" waits for the form of the language being played.
  const std::string wanted = Wanted(step.At(2)).Text();
  if (!player.WaitUntil([&] { return read() == wanted; }, kPatience)) throw std::runtime_error("it is " + read());
}

/// `story wears NAME` is the outfit; `story wears hair NAME` and `story wears jewellery NAME` are those layers.
engine::Ref<engine::Node> WornLayer(const game::MyInk& myInk, const Step& step) {
  // The word `wears` counts as an argument, so two arguments mean that just a NAME was given.
  if (step.arguments.size() <= 2) return myInk.templateDress;
  if (step.Is(1, "hair")) return myInk.templateHair;
  if (step.Is(1, "jewellery")) return myInk.templateUkrasheniya;
  throw std::runtime_error("write: story wears [hair|jewellery] NAME");
}

/// The hero's figure is drawn out of sight, so its layers cannot be looked for on the screen.
void ExpectOutfit(Player& player, const Step& step) {
  player.Game();
  const auto layer = WornLayer(*game::MyInk::Find(), step);
  const std::string worn = layer ? layer->Name() : "nothing";
  // NAME need only be part of the layer's name: "Red" accepts "RedDress". An empty layer counts as
  // "nothing", so `story wears nothing` checks that no outfit is set.
  if (!engine::Contains(worn, step.arguments.back().Value())) throw std::runtime_error("the hero wears " + worn);
}

/// For the controller's handlers that no control is bound to.
void CallHandler(Player& player, const Step& step) {
  player.Game();
  const auto myInk = game::MyInk::Find();
  // Looked up by name in the controller's type information, so a handler has to be registered
  // there to be callable.
  const engine::HandlerInfo* handler = myInk->Type().FindHandler(step.Text(1));
  if (!handler) throw std::runtime_error("the story's controller has no such handler");
  handler->invoke(*myInk, {});
}

void Place(Player& player, const Step& step) {
  player.Game();
  player.LoadFixtures();
  const auto handle = engine::Library().Load<engine::Template>(step.Text(1));
  Await(player, [&] { return handle.IsDone(); }, "the template has not loaded");
  engine::Instantiate(handle.Result());
}

void AwaitUnloaded(Player& player, const Step& step) {
  player.Game();
  // Asks the library again on each poll, so the asset may be released at any time during the wait.
  Await(player, [&] { return !engine::Library().IsLoaded(step.Text(1)); }, "it is still in memory");
}

void Story(Player& player, const Step& step) {
  if (step.Is(0, "script")) return ServeScript(player, step);
  if (step.Is(0, "open")) return Open(player, step);
  if (step.Is(0, "place")) return Place(player, step);
  if (step.Is(0, "var")) return AwaitVariable(player, step);
  if (step.Is(0, "wears")) return ExpectOutfit(player, step);
  if (step.Is(0, "call")) return CallHandler(player, step);
  if (step.Is(0, "unloaded")) return AwaitUnloaded(player, step);
  // Reached when no command matched, since each branch above returns.
  throw std::runtime_error("write: story script|open|place|var|wears|call|unloaded ...");
}

const StepTable kSteps{{"story", Story}};

}  // namespace
}  // namespace playtest
