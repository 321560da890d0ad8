#include <filesystem>
#include <fstream>

#include "Player.h"
#include "Sight.h"
#include "engine/base/Strings.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Files.h"
#include "engine/platform/Phone.h"
#include "engine/platform/Preferences.h"

namespace playtest {
namespace {

constexpr double kQuitPatience = 20;

void SwitchDevice(Player& player, const Step& step) {
  player.Quit();
  player.device = step.Text(0);
}

/// As `fablewick --scene NAME` does: the game starts again, on that built-in scene, and so does every later start.
void StartOn(Player& player, const Step& step) {
  player.Quit();
  player.settings.firstScene = step.Text(0);
  player.Game();
  player.Frame();
}

void AwaitQuit(Player& player, const Step&) {
  if (!player.WaitUntil([&] { return player.Game().IsQuitRequested(); }, kQuitPatience)) {
    throw std::runtime_error("the game has not quit");
  }
  player.Quit();
}

void Pause(Player& player, const Step& step) {
  player.Game().SetFocused(false);
  player.Game().SetPaused(true);
  player.Wait(step.Number(0));
  player.Game().SetPaused(false);
  player.Game().SetFocused(true);
}

void SwitchNetwork(Player& player, const Step& step) {
  player.Platform();
  engine::Get<engine::HttpClient>().SetNetworkReachable(step.Is(0, "on"));
}

void SetSystemLanguage(Player& player, const Step& step) {
  player.Platform();
  engine::Get<engine::AppInfo>().systemLanguage = step.Text(0);
}

void SetStandInOutcome(Player& player, const Step& step) {
  player.Platform();
  engine::Get<app::StandInOutcomes>().Set(step.Text(0), step.Text(1));
}

void RunConsoleCommand(Player& player, const Step& step) {
  player.Game();
  if (!engine::Get<engine::DebugConsole>().Run(step.Text(0))) throw std::runtime_error("there is no such command");
}

/// `clipboard X`: what the game shares or copies, within a few seconds, holds that text.
void CheckClipboard(Player& player, const Step& step) {
  constexpr double kPatience = 5;
  player.Game();
  const std::string wanted = Wanted(step.At(0)).Text();
  const auto held = [] { return engine::PhoneService<engine::IShell>().ClipboardText(); };
  if (!player.WaitUntil([&] { return engine::Contains(held(), wanted); }, kPatience)) {
    throw std::runtime_error("it holds \"" + held() + "\"");
  }
}

/// `pref set KEY VALUE`, `pref is KEY VALUE` or `pref delete KEY`; a quoted value is a text, a bare one an integer.
void Preference(Player& player, const Step& step) {
  player.Platform();
  engine::Preferences& prefs = engine::Prefs();
  const std::string& key = step.Text(1);
  if (step.Is(0, "delete")) return prefs.DeleteKey(key);

  const bool isText = step.At(2).kind == Word::Kind::kText;
  if (step.Is(0, "set")) return isText ? prefs.SetString(key, step.Text(2)) : prefs.SetInt(key, step.Int(2));
  const std::string stored = isText ? prefs.GetString(key) : std::to_string(prefs.GetInt(key));
  if (stored != step.Text(2)) throw std::runtime_error("it is " + stored);
}

/// `file NAME cut` halves a file of the device's data folder, `file NAME "text"` writes it anew and `file NAME remove`
/// removes it. `file NAME block` puts a folder in its place, which stops every write to it, even the superuser's, and
/// `file NAME unblock` takes that away again. `file NAME is` and `file NAME absent` check that it is there or not.
void DeviceFile(Player& player, const Step& step) {
  const std::filesystem::path file = player.DataFolder() / step.Text(0);
  if (step.Is(1, "is") || step.Is(1, "absent")) {
    if (std::filesystem::exists(file) != step.Is(1, "is")) {
      throw std::runtime_error(step.Is(1, "is") ? "there is no such file" : "the file is there");
    }
  } else if (step.At(1).kind == Word::Kind::kText) {
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << step.Text(1);
  } else if (step.Is(1, "cut")) {
    const std::string bytes = engine::ReadFile(file).value();
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  } else if (step.Is(1, "remove") || step.Is(1, "unblock")) {
    std::filesystem::remove_all(file);
  } else if (step.Is(1, "block")) {
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "in-the-way");
  } else {
    throw std::runtime_error("a file is cut, removed, blocked, unblocked or given a text, or is or is absent");
  }
}

/// `disk full [KIB]` puts the data folder on a small disk of its own with that much free, none by default, before the
/// game starts, and fills that disk again whenever it comes later; `disk room` makes room on it.
void Disk(Player& player, const Step& step) {
  constexpr std::size_t kKibibyte = 1024;
  if (step.Is(0, "full"))
    return player.FillDisk(step.arguments.size() > 1 ? static_cast<std::size_t>(step.Int(1)) * kKibibyte : 0);
  if (step.Is(0, "room")) return player.FreeDisk();
  throw std::runtime_error("a disk is full or has room");
}

const StepTable kSteps{
    {"restart", [](Player& player, const Step&) { player.Quit(); }},
    {"start", StartOn},
    {"kill", [](Player& player, const Step&) { player.Kill(); }},
    {"quits", AwaitQuit},
    {"pause", Pause},
    {"device", SwitchDevice},
    {"network", SwitchNetwork},
    {"locale", SetSystemLanguage},
    {"clock", [](Player& player, const Step& step) { player.PassTime(step.Int(0)); }},
    {"phone", SetStandInOutcome},
    {"console", RunConsoleCommand},
    {"clipboard", CheckClipboard},
    {"pref", Preference},
    {"file", DeviceFile},
    {"disk", Disk},
};

}  // namespace
}  // namespace playtest
