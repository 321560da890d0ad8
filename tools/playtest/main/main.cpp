/*
 * Runs one script from the command line and turns its outcome into an exit status. main reads the
 * options and catches what is thrown outside the steps, such as the error for a malformed script;
 * Play reads the script, runs it on a new Player and tells pass, skip and failure apart.
 */
#include <CLI/CLI.hpp>

#include "Player.h"

namespace {

int Play(const std::filesystem::path& script, const playtest::Options& options) {
  const std::vector<playtest::Step> steps = playtest::ReadScript(script);
  // Made outside the try block, so that the player, with the screen of the failed step, is still
  // there for the shot below.
  playtest::Player player(options);
  try {
    player.Play(steps);
    fmt::print("passed: {} ({})\n", script.string(), options.language);
    return EXIT_SUCCESS;
  } catch (const playtest::Unavailable& missing) {
    fmt::print("skipped: {} ({}): {}\n", script.string(), options.language, missing.what());
    return playtest::kSkipped;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "FAILED {}\n", failure.what());
  }
  // A failure before the game has started has no screen to save.
  if (player.IsRunning()) {
    const auto folder = options.shotFolder.empty() ? std::filesystem::temp_directory_path() : options.shotFolder;
    // A script shop.play in Russian gives shop-ru-failure.png.
    const auto shot = folder / fmt::format("{}-{}-failure.png", script.stem().string(), options.language);
    player.SaveShot(shot);
    fmt::print(stderr, "  the screen: {}\n", shot.string());
  }
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  std::string script;
  std::string screen = "1080x2400";
  playtest::Options options;
  CLI::App command("Plays a script against the whole game, without a display. See docs/playtests.md.", "playtest");
  command.add_option("script", script, "The .play file")->required();
  command.add_option("--shots", options.shotFolder, "The folder for screenshots");
  command.add_option("--lang", options.language, "The device's language")->check(CLI::IsMember({"en", "ru"}));
  command.add_option("--seed", options.seed, "The seed of all chance");
  command.add_option("--screen", screen, "The screen size, WxH");
  command.add_flag("-v,--verbose", options.isVerbose, "Print each step and every log line");
  // Returns from main here for --help or for options that do not parse.
  CLI11_PARSE(command, argc, argv);

  engine::SetConsoleLevel(options.isVerbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);
  try {
    options.screenSize = app::ParseScreenSize(screen);
    return Play(script, options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
