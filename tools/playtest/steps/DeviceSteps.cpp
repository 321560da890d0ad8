#include "Player.h"
#include "engine/base/Strings.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DebugConsole.h"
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
    {"pref", Preference},
};

}  // namespace
}  // namespace playtest
