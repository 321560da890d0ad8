/*
 * Damages the game's files and checks what the player then sees and keeps. The DamagedFiles tests
 * share a fixture that reads into a story and restarts; each then breaks something, often with
 * CutInHalf or Replace, and most end in Continue and ExpectNothingLost. Errors that a test
 * provokes are announced through AllowError before the steps that cause them. The DataFolder tests
 * start the program as a process instead, as they look at its output and its exit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>

#include "Player.h"
#include "Process.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

/// A new file takes the place of the old, which may be a link to the built content.
void Replace(const fs::path& file, const std::string& bytes) {
  fs::remove(file);
  std::ofstream(file, std::ios::binary) << bytes;
}

void CutInHalf(const fs::path& file) {
  const std::string bytes = engine::ReadFile(file).value();
  Replace(file, bytes.substr(0, bytes.size() / 2));
}

/// Keeps the size and a bundle's table of contents, so only reading finds the damage.
void Scratch(const fs::path& file) {
  constexpr std::size_t kStride = 97;
  std::string bytes = engine::ReadFile(file).value();
  // Flips the lowest bit of bytes 97, 194 and so on through the first half. A file under 196 bytes
  // comes out unchanged.
  for (std::size_t at = kStride; at < bytes.size() / 2; at += kStride) bytes[at] ^= 1;
  Replace(file, bytes);
}

// Returns the first match in an order that the file system decides, so the name should occur once
// below the folder.
fs::path FileNamed(const fs::path& folder, const std::string& name) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().filename() == name) return entry.path();
  }
  throw std::runtime_error("there is no " + name);
}

/// A player who has read a little of story 1 and closed the game.
class DamagedFiles : public testing::Test {
 protected:
  void SetUp() override {
    player.Play(R"(story script 1 tests/play/ink/endless.ink
                   include tests/play/common/new-player.play
                   story open 1
                   read until "Line 4."
                   restart)");
  }

  void Continue() { player.Play("reveal AllRow/Story1\ntap AllRow/Story1\ntap Start"); }

  void ExpectNothingLost() {
    player.Play(R"(until "Line 3."
                   read until "Line 5."
                   pref is Briliant 200
                   server expect "SELECT emeralds, keys FROM players" "200,2")");
  }

  /// The file is damaged during the steps, and sound again afterwards.
  void PlayWithDamagedHostFile(const fs::path& file, const std::string& steps) {
    const std::string sound = engine::ReadFile(file).value();
    CutInHalf(file);
    player.Play(steps);
    // Whatever the caller plays next, such as a tap on the retry button, finds the sound file.
    Replace(file, sound);
  }

  Player player{{}};
};

TEST_F(DamagedFiles, CachedBundlesAreDownloadedAgain) {
  for (const auto damage : {CutInHalf, Scratch}) {
    // The paths are gathered first, since damaging a file removes and recreates it, which could
    // upset a directory walk in progress.
    std::vector<fs::path> bundles;
    for (const auto& entry : fs::recursive_directory_iterator(player.DataFolder() / "bundles")) {
      if (entry.is_regular_file()) bundles.push_back(entry.path());
    }
    // Without this check the test would pass with nothing damaged.
    ASSERT_FALSE(bundles.empty());
    std::ranges::for_each(bundles, damage);
    Continue();
    // Reaching the line shows that the story opened despite the damage. The second kind of damage
    // then falls on the bundles left by this pass.
    player.Play("until \"Line 3.\"\nrestart");
  }
}

TEST_F(DamagedFiles, HostedCataloguesAndScriptOfferToTryAgain) {
  player.AllowError("The player cannot be loaded");
  PlayWithDamagedHostFile(FileNamed(player.HostFolder(), "MainMenu.json"), "until @NewRepeat");
  player.Play("tap @NewRepeat");
  PlayWithDamagedHostFile(FileNamed(player.HostFolder(), "Story1.json"),
                          "reveal AllRow/Story1\ntap AllRow/Story1\ntap Start\nuntil @NewRepeat");
  player.AllowError("The story could not be restored");
  // The first tap retries the catalogue, sound again by now, and the load goes on to the damaged
  // script. Waiting for the old button to go keeps the last step from matching it instead of the
  // new one.
  PlayWithDamagedHostFile(player.HostFolder() / "ink/1/en.json", "tap @NewRepeat\ngone @NewRepeat\nuntil @NewRepeat");
  player.Play("tap @NewRepeat");
  ExpectNothingLost();
}

TEST_F(DamagedFiles, PreferencesAreSetAsideAndTheServerKnowsTheRest) {
  player.AllowError("was set aside");
  CutInHalf(player.DataFolder() / "preferences.json");
  // With the credentials cut as well as the preferences, neither file can supply what
  // ExpectNothingLost looks for.
  CutInHalf(player.DataFolder() / "credentials");
  player.Play("tap pfAlert/Ok\ninclude tests/play/common/new-player.play");
  Continue();
  ExpectNothingLost();
}

TEST_F(DamagedFiles, ADamagedDeviceIdKeepsThePlayer) {
  const fs::path file = player.DataFolder() / "device-id";
  const std::string id = engine::ReadFile(file).value();
  // A leading space, capitals and a line break still have to count as the same id.
  Replace(file, " " + engine::ToUpper(id) + "\n");
  Continue();
  ExpectNothingLost();
  // Nine characters of the id, then none at all. The credentials are left intact, and the single
  // row in `players` shows that no second player was registered.
  for (const std::string& damaged : {id.substr(0, 9), std::string()}) {
    player.Play("restart");
    Replace(file, damaged);
    player.Play(R"(reveal AllRow/Story1
                   tap AllRow/Story1
                   tap Page/Back
                   server expect "SELECT count(*) FROM players" "1")");
  }
}

TEST_F(DamagedFiles, APlayerWhoseIdentityIsGoneIsToldSo) {
  player.AllowError("was set aside");
  player.AllowError("a new player is registered in place of");
  player.AllowError("belong to another device");
  Replace(player.DataFolder() / "device-id", "torn");
  // With the id torn and the credentials gone, nothing ties the game to its player: a second row
  // appears, and the player is told.
  fs::remove(player.DataFolder() / "credentials");
  player.Play(R"(until @IdentityLostText
                 shot identity-lost
                 tap pfAlert/Ok
                 server expect "SELECT count(*) FROM players" "2")");
}

TEST_F(DamagedFiles, ResetSettingsAreOwnedUpTo) {
  player.AllowError("was set aside");
  // The credentials stay whole here, so the player remains the same and the count stays 1.
  CutInHalf(player.DataFolder() / "preferences.json");
  player.Play(R"(until @SettingsResetText
                 shot settings-reset
                 tap pfAlert/Ok
                 server expect "SELECT count(*) FROM players" "1")");
}

TEST_F(DamagedFiles, AnUnreadableBalanceIsNotUploadedAsZero) {
  player.AllowError("discarded");
  player.Play("pref set IzumrudiKluchiUshli 1\nrestart");
  const fs::path file = player.DataFolder() / "preferences.json";
  // The extra zeros spoil each guarded value but leave the JSON well formed, so this tests a bad
  // value and not a bad file. Had the game uploaded zero in its place, the server would no longer
  // hold 200 and 2.
  Replace(file, engine::ReplaceAll(engine::ReadFile(file).value(), R"("guarded": ")", R"("guarded": "00)"));
  Continue();
  ExpectNothingLost();
}

TEST_F(DamagedFiles, AnUnreadableSlotIsReportedAndLeftAsItIs) {
  player.AllowError("unreadable");
  // The last step looks after a restart, to show that the game has not written fresh progress over
  // the torn text.
  player.Play(R"(server sql "UPDATE slots SET progress = '{torn' WHERE story_id = 1"
                 reveal AllRow/Story1
                 tap AllRow/Story1
                 until @storyLoadFailedDescription
                 tap Panels/NetworkError/Close
                 tap Page/Back
                 scene NewHomeScene
                 restart
                 server expect "SELECT progress FROM slots WHERE story_id = 1" "{torn")");
}

/// Trying again could not help, so it is no network fault: the game names where it cannot write, and ends.
TEST_F(DamagedFiles, ADownloadThatCannotBeStoredEndsTheGame) {
  const fs::path cache = player.DataFolder() / "bundles";
  fs::remove_all(cache);
  // A plain file in this place keeps the folder from being created, for the superuser too.
  Replace(cache, "a file where the folder should be");
  player.AllowError("cannot write to the data folder");
  player.Play("quits\nlogged \"at " + (cache / ".downloads").string() + ": \"");
  // With the obstacle gone, the same data folder must serve again.
  fs::remove(cache);
  Continue();
  ExpectNothingLost();
}

TEST(DataFolder, TheGameNamesOneThatCannotBeWrittenAndEnds) {
  // /dev/null is no directory, so no user can create a folder below it. ElementsAre also demands
  // that the message be the only line of output.
  Process game({BuiltProgram("fablewick"), "--data", "/dev/null/data"});
  EXPECT_THAT(game.ReadToEnd(),
              testing::ElementsAre(testing::HasSubstr("cannot write to the data folder /dev/null/data")));
  EXPECT_FALSE(game.Succeeded());
}

TEST(DataFolder, APartThatCannotBeWrittenEndsTheGameAsTheWholeDoes) {
  const ScratchFolder data;
  Replace(data.Path() / "bundles", "a file where the folder should be");
  // The offscreen and dummy drivers let the game start without a display or a sound device.
  Process game({"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", BuiltProgram("fablewick"), "--data",
                data.Path().string()});
  const std::string named = "cannot write to the data folder " + data.Path().string() + ", at " +
                            (data.Path() / "bundles/.downloads").string();
  std::vector<std::string> output;
  // Reading line by line lets an unexpected error fail the test at once, where reading to the end
  // could wait forever.
  while (const auto line = game.ReadLine()) {
    output.push_back(*line);
    // A game that took it for some other fault would wait for the player.
    ASSERT_TRUE(!engine::Contains(*line, "[error]") || engine::Contains(*line, named)) << *line;
  }
  EXPECT_THAT(output, testing::Contains(testing::AllOf(testing::StartsWith("fablewick: " + named),
                                                       testing::EndsWith("; name another with --data"))));
  EXPECT_FALSE(game.Succeeded());
}

/// What ends the start names the place, why it cannot be written, and what the player can do.
TEST(DataFolder, WhatEndsTheStartNamesThePlaceAndTheReason) {
  const ScratchFolder scratch;
  // The superuser may write to any folder, so for it the folder is made read-only by a mount of its own.
  const bool isSuperuser = geteuid() == 0;
  // `place` is relative to the data folder, and empty when the folder itself is at fault. `before`
  // is a command put in front of the game's own.
  struct Case {
    std::string what;
    std::function<void(const fs::path& data)> prepare;
    std::string place;
    std::string reason;
    std::vector<std::string> before;
  };
  const std::vector<Case> cases = {
      {"a file named server", [](const fs::path& data) { Replace(data / "server", "not a folder"); }, "server",
       "Not a directory"},
      {"a folder named lock", [](const fs::path& data) { fs::create_directories(data / "lock"); }, "lock",
       "Is a directory"},
      {"a read-only folder",
       [&](const fs::path& data) {
         if (!isSuperuser) fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
       },
       "", isSuperuser ? "Read-only file system" : "Permission denied",
       isSuperuser
           ? std::vector<std::string>{"unshare", "--mount", "sh", "-c", R"(mount --bind -o ro "$0" "$0" && exec "$@")"}
           : std::vector<std::string>{}},
  };
  for (std::size_t index = 0; index < cases.size(); ++index) {
    const Case& one = cases[index];
    const fs::path data = scratch.Path() / std::to_string(index);
    fs::create_directories(data);
    one.prepare(data);
    std::vector<std::string> command = one.before;
    // `sh -c` takes the first argument after its script as $0, here the folder to mount, and the
    // rest as "$@", which is the game's command. The mount belongs to the namespace that unshare
    // makes, so the rest of the system does not see it.
    if (!command.empty()) command.push_back(data.string());
    command.insert(command.end(), {"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                   BuiltProgram("fablewick"), "--data", data.string()});
    Process game(command);
    const std::vector<std::string> output = game.ReadToEnd();
    const std::string at = one.place.empty() ? "" : ", at " + (data / one.place).string();
    EXPECT_THAT(output, testing::Not(testing::IsEmpty())) << one.what;
    // A failed EXPECT does not stop the test, and back() on an empty vector is undefined.
    if (!output.empty()) {
      EXPECT_EQ(output.back(), "fablewick: cannot write to the data folder " + data.string() + at + ": " + one.reason +
                                   "; name another with --data")
          << one.what;
    }
    EXPECT_FALSE(game.Succeeded()) << one.what;
    // Gives back the write permission, without which an ordinary user could delete nothing inside
    // the folder.
    fs::permissions(data, fs::perms::owner_all);
  }
}

}  // namespace
}  // namespace playtest
