/*
 * Turns the environment and the command line into `LaunchOptions` and hands them to the game. The
 * environment is read first, option callbacks then write into the options while the line is
 * parsed, and the data folder's default is filled in last. Errors end up as a message on stderr
 * and an exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/DesktopGame.h"

namespace {

constexpr int kUsageError = 2;

// The callbacks keep a reference to `options`, which must therefore outlive the parsing.
void DescribeOptions(CLI::App& command, app::LaunchOptions& options) {
  const auto add = [&](const char* name, const char* value, const char* help,
                       const std::function<void(const std::string&)>& apply) {
    return command.add_option_function<std::string>(name, apply, help)->option_text(value);
  };
  add("--data", "DIR", "Where progress and downloads live (default: the XDG data folder)",
      [&](const std::string& folder) { options.dataFolder = folder; });
  add("--server", "URL", "The game server (default: one that runs inside the game)",
      [&](const std::string& address) { options.SetServer(address); });
  add("--content", "URL", "The content host (default: one that runs inside the game)",
      [&](const std::string& address) { options.SetContentHost(address); });
  add("--screen", "WxH", "The screen that the game sees (default: 1080x2400)",
      [&](const std::string& size) { options.screenSize = app::ParseScreenSize(size); });
  // The check runs before the callback, so `ValueOf` sees just "en" or "ru".
  add("--lang", "en|ru", "The language (default: the one last chosen, or the system's)", [&](const std::string& name) {
    options.settings.language = game::LangTypeExtensions::ValueOf(name);
  })->check(CLI::IsMember({"en", "ru"}));
  add("--scene", "NAME", "For developers: opens this built-in scene first; VisualEditor starts the visual editor",
      [&](const std::string& name) { options.settings.firstScene = name; });
}

/// Secrets stay off the command line, where other users could read them.
void ReadEnvironment(game::Settings& settings) {
  const auto read = [](const char* name, std::string& setting) {
    // `getenv` gives null for an unset variable, and the setting then stays as it was.
    if (const char* value = std::getenv(name)) setting = value;
  };
  read("FABLEWICK_LOG_URL", settings.log.LokiPushUrl);
  read("FABLEWICK_LOG_USER", settings.log.Username);
  read("FABLEWICK_LOG_TOKEN", settings.log.ApiToken);
}

}  // namespace

/// Read by the leak checker in a sanitized build: D-Bus, which SDL connects to for a real window, keeps a block for
/// good.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }

int main(int argc, char** argv) {
  app::LaunchOptions options;
  options.settings.development = FABLEWICK_DEVELOPMENT;
  CLI::App command("Fablewick: stories that you read by lamplight and steer by your choices.", "fablewick");
  DescribeOptions(command, options);
  ReadEnvironment(options.settings);

  // Tells bad usage from a failed run: an exception while parsing, even one from an option's
  // callback, exits with 2, a later one with `EXIT_FAILURE`.
  int failure = kUsageError;
  try {
    command.parse(argc, argv);
    failure = EXIT_FAILURE;
    if (options.dataFolder.empty()) options.dataFolder = app::DefaultDataFolder();
    app::PlayOnDesktop(std::move(options));
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    // A request for help arrives as an exception too. It has to be caught ahead of
    // `std::exception`, from which it derives, or it would be reported as an error.
    return command.exit(request);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fablewick: %s\n", error.what());
    return failure;
  }
}
