#include <nlohmann/json.hpp>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/base/Strings.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/WorldTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class StorageTest : protected TempFolder, public WorldTest {
 protected:
  std::filesystem::path file = path / "preferences.json";
};

TEST_F(StorageTest, PreferencesKeepTheirTypesAndAreSavedUnasked) {
  Get<AppInfo>().dataFolder = path;
  Prefs().SetInt("count", -3);
  Prefs().SetFloat("whole", 2);
  Prefs().SetString("name", "Ёж\n");
  Prefs().SetInt("gone", 1);
  Prefs().DeleteKey("gone");
  world.RunFor(1.1s);

  const Preferences reread(path);
  EXPECT_EQ(reread.GetInt("count"), -3);
  EXPECT_EQ(reread.GetFloat("whole"), 2);
  EXPECT_EQ(reread.GetString("name"), "Ёж\n");
  EXPECT_EQ(reread.GetInt("whole", 7), 7);
  EXPECT_FALSE(reread.HasKey("gone"));
}

TEST_F(StorageTest, ADamagedFileIsSetAside) {
  for (const char* damaged : {R"({"values": {"a": 1)", R"({"values": {"a": 1, "b": []}, "guarded": {}})"}) {
    WriteFileAtomically(file, damaged);
    EXPECT_FALSE(Preferences(path).HasKey("a"));
    EXPECT_EQ(ReadFile(path / "preferences.json.damaged"), damaged);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
  }
}

TEST_F(StorageTest, AFolderThatCannotBeWrittenIsReportedOnceAndTheChangesWait) {
  Preferences preferences(path);
  std::vector<std::string> reports;
  preferences.onSaveFailure = [&](const std::string& reason) { reports.push_back(reason); };
  // A folder where the file should be stops every write, even one by the superuser.
  std::filesystem::create_directories(file / "in-the-way");
  for (int save = 0; save < 50; ++save) {
    preferences.SetInt("count", save);
    preferences.Save();
  }
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));

  std::filesystem::remove_all(file);
  preferences.Save();
  EXPECT_EQ(Preferences(path).GetInt("count"), 49);
}

TEST_F(StorageTest, EditingTheFileCannotChooseAGuardedValue) {
  const auto start = [](const std::filesystem::path& folder) {
    auto preferences = std::make_unique<Preferences>(folder);
    for (const char* key : {"gems", "keys", "unsent"}) preferences->Guard(key);
    return preferences;
  };
  start(path)->SetInt("gems", 200);
  start(path)->SetInt("keys", 2);
  const std::string older = *ReadFile(file);
  start(path)->SetInt("keys", 1);
  start(path)->SetInt("unsent", 1);
  const auto genuine = nlohmann::json::parse(*ReadFile(file));
  const auto keysAfter = [&](auto edit) {
    auto edited = genuine;
    edit(edited["values"], edited);
    WriteFileAtomically(file, edited.dump());
    return start(path)->GetInt("keys", -1);
  };

  EXPECT_EQ(keysAfter([](auto& plain, auto&) { plain["keys"] = 99; }), 1);
  EXPECT_EQ(keysAfter([](auto&, auto& document) { document["guarded"] = "99"; }), -1);
  EXPECT_EQ(keysAfter([](auto&, auto& document) { document["guarded"] = {{"keys", "99"}}; }), -1);
  EXPECT_EQ(TakeErrors().size(), 2u);

  // A copy from before, sealed as it was, and one from another device: both are discarded, flag and all.
  WriteFileAtomically(file, genuine.dump());
  EXPECT_EQ(start(path)->GetInt("unsent", -1), 1);
  WriteFileAtomically(file, older);
  const auto restored = start(path);
  EXPECT_EQ(restored->GetInt("gems", -1), -1);
  EXPECT_EQ(restored->GetInt("unsent", -1), -1);
  // Even with this installation's key, so that only the device's mark tells them apart.
  WriteFileAtomically(path / "other/preferences.json", genuine.dump());
  WriteFileAtomically(path / "other/store.key", *ReadFile(path / "store.key"));
  EXPECT_EQ(start(path / "other")->GetInt("gems", -1), -1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("an older copy"), HasSubstr("another device")));
}

TEST_F(StorageTest, SecretsLastAndAreHiddenFromOthers) {
  CredentialStore(path).Set("login", "swordfish");
  const std::string deviceId = AppInfo{.dataFolder = path}.DeviceId();

  EXPECT_EQ(CredentialStore(path).Find("login"), "swordfish");
  EXPECT_EQ(AppInfo{.dataFolder = path}.DeviceId(), deviceId);
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    using std::filesystem::perms;
    EXPECT_EQ(entry.status().permissions(), perms::owner_read | perms::owner_write) << entry;
    EXPECT_FALSE(Contains(*ReadFile(entry), "swordfish"));
  }
  EXPECT_NE(AppInfo{.dataFolder = path / "other"}.DeviceId(), deviceId);
}

TEST_F(StorageTest, TheDeviceIdSurvivesWhatOtherFilesSurvive) {
  const AppInfo device{.dataFolder = path};
  const std::string id = device.DeviceId();
  const std::filesystem::path file = path / "device-id";
  const std::string upper = ToUpper(id);
  for (const std::string& damaged :
       {id + "\n", " " + id + "\r\n", upper, id.substr(0, 16), std::string("\xff\xfe"), std::string()}) {
    WriteFileAtomically(file, damaged);
    EXPECT_EQ(device.DeviceId(), id) << damaged;
    EXPECT_EQ(ReadFile(file), id) << damaged;
  }
  std::filesystem::remove(file);
  EXPECT_EQ(device.DeviceId(), id);
  EXPECT_FALSE(device.WasDeviceIdLost());

  // Without the second copy the file alone is enough, read as tolerantly.
  CredentialStore(path).Delete("device-id");
  WriteFileAtomically(file, upper + "\n");
  EXPECT_EQ(device.DeviceId(), id);
  EXPECT_EQ(CredentialStore(path).Find("device-id"), id);

  // Only when both are gone is it made anew, and that is remembered.
  CredentialStore(path).Delete("device-id");
  WriteFileAtomically(file, "torn");
  EXPECT_NE(device.DeviceId(), id);
  EXPECT_TRUE(device.WasDeviceIdLost());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
}

/// What a write that a kill cut short leaves behind: made by the writer itself, in a child that the kernel kills once
/// it has written a little of the file.
std::filesystem::path LeftoverOfAKilledWrite(const std::filesystem::path& file) {
  const std::string bytes(1 << 20, 'x');
  std::filesystem::create_directories(file.parent_path());
  const auto entries = [&] {
    std::set<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) found.insert(entry.path());
    return found;
  };
  const std::set<std::filesystem::path> before = entries();
  const pid_t child = fork();
  if (child == 0) {
    constexpr rlimit kSmall{.rlim_cur = 4096, .rlim_max = 4096};  // A write past it gets SIGXFSZ, which kills.
    prctl(PR_SET_DUMPABLE, 0);
    setrlimit(RLIMIT_FSIZE, &kSmall);
    WriteFileAtomically(file, bytes);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the write was not killed: " << status;
  std::vector<std::filesystem::path> made;
  std::ranges::set_difference(entries(), before, std::back_inserter(made));
  EXPECT_EQ(made.size(), 1u) << "the killed write left no new file beside " << file;
  return made.empty() ? std::filesystem::path() : made.front();
}

template <int kError>
int FailingLock(int /*file*/, int /*operation*/) {
  errno = kError;
  return -1;
}

TEST_F(StorageTest, TakingTheDataFolderClearsWhatCutShortWritesLeftAndNothingElse) {
  using enum std::filesystem::perms;
  constexpr auto kOwnerOnly = owner_read | owner_write;  // As every file of the player's is under umask 077.
  struct Case {
    const char* name;
    std::filesystem::perms access;
    bool goes;
  };
  const Case cases[] = {
      {"preferences.json.unfinished-write-aZ09xQ", kOwnerOnly, true},
      // A cache file is made readable by all just before it is renamed.
      {"programs/3f2a.bin.unfinished-write-Q1w2E3", kOwnerOnly | group_read | others_read, true},
      {"gallery/Album/night.png.unfinished-write-000000", kOwnerOnly, true},
      // The player's own, in the data folder and beside the game's files.
      {"my-notes/diary.backup", kOwnerOnly, false},
      {"recipes.sqlite", kOwnerOnly, false},
      {"my-notes/app.config", kOwnerOnly, false},
      {"server/server.db.backup", kOwnerOnly, false},
      {"holiday.backup", kOwnerOnly | group_read | others_read, false},
      // Named as the writer names them, but where the game writes no whole files.
      {"my-notes/diary.unfinished-write-aZ09xQ", kOwnerOnly, false},
      {"server/server.db.unfinished-write-aZ09xQ", kOwnerOnly, false},
      {"bundles/.downloads/5e1f.unfinished-write-aZ09xQ", kOwnerOnly, false},
      // As older games named them: they may stay.
      {"preferences.json.aZ09xQ", kOwnerOnly, false},
      {"programs/3f2a.bin.Q1w2E3", kOwnerOnly, false},
      // Near misses.
      {".unfinished-write-aZ09xQ", kOwnerOnly, false},
      {"credentials.unfinished-write-aZ09x", kOwnerOnly, false},
      {"credentials.unfinished-write-aZ-9xQ", kOwnerOnly, false},
      {"credentials.unfinished-write-aZ09xQ.old", kOwnerOnly, false},
      {"credentials.unfinishedwrite-aZ09xQ", kOwnerOnly, false},
      {"album.unfinished-write-abcdef/inside.txt", kOwnerOnly, false},
  };
  for (const Case& one : cases) {
    const std::filesystem::path file = path / one.name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "half";
    std::filesystem::permissions(file, one.access);
  }
  const std::filesystem::path killed = LeftoverOfAKilledWrite(path / "credentials");
  const std::vector<std::filesystem::path> written = {"", "programs", "gallery/Album"};

  {
    const DataFolderLock lock(path, written);
    for (const Case& one : cases) EXPECT_EQ(std::filesystem::exists(path / one.name), !one.goes) << one.name;
    EXPECT_FALSE(std::filesystem::exists(killed)) << killed;

    // A second game is turned away, and the write that the first may have under way stays.
    const std::filesystem::path writing = LeftoverOfAKilledWrite(path / "device-id");
    EXPECT_THAT([&] { DataFolderLock second(path, written); },
                testing::ThrowsMessage<DataFolderError>(HasSubstr("another game is running with the data folder")));
    EXPECT_TRUE(std::filesystem::exists(writing));
  }
  const DataFolderLock afterTheFirst(path, written);
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("device-id")) << entry;
  }
}

/// As on a network mount without its lock service: the game plays, and leaves what another game may be writing.
TEST_F(StorageTest, AFolderThatCannotBeLockedIsPlayedInWithAWarning) {
  std::vector<std::string> warnings;
  const LogListener listener([&](LogLevel level, const std::string& message) {
    if (level == LogLevel::Warning) warnings.push_back(message);
  });
  const std::filesystem::path leftover = LeftoverOfAKilledWrite(path / "preferences.json");
  // The causes of a mount that keeps no locks, told in the system's own words.
  const std::pair<DataFolderLock::LockCall, int> failures[] = {
      {FailingLock<ENOLCK>, ENOLCK},
      {FailingLock<EOPNOTSUPP>, EOPNOTSUPP},
      {FailingLock<ENOSYS>, ENOSYS},
  };
  for (const auto& [lockCall, error] : failures) {
    const std::string reason = std::strerror(error);
    const DataFolderLock lock(path, {""}, lockCall);
    EXPECT_TRUE(std::filesystem::exists(leftover)) << reason;
    EXPECT_THAT(std::exchange(warnings, {}),
                ElementsAre(AllOf(HasSubstr("cannot be locked"), HasSubstr(path.string()), HasSubstr(reason))));
  }
  // Only a lock that another holds turns the game away.
  EXPECT_THAT([&] { DataFolderLock(path, {""}, FailingLock<EWOULDBLOCK>); },
              testing::ThrowsMessage<DataFolderError>(HasSubstr("another game is running with the data folder")));
  EXPECT_TRUE(std::filesystem::exists(leftover));
}

TEST(LinkTest, OnlyWebAndMailLinksAreOpened) {
  for (const char* link : {"https://a.example/?q=$(x)", "MAILTO:a@b.example"}) EXPECT_TRUE(desktop::IsSafeLink(link));
  for (const char* link : {"file:///etc/passwd", "--help", "/bin/sh", "https://a\nb", ""}) {
    EXPECT_FALSE(desktop::IsSafeLink(link)) << link;
  }
}

}  // namespace
}  // namespace engine
