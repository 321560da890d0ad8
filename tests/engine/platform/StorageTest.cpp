#include <nlohmann/json.hpp>

#include <fstream>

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

TEST_F(StorageTest, TakingTheDataFolderClearsWhatCutShortWritesLeftOnly) {
  using enum std::filesystem::perms;
  const auto place = [&](const std::string& name, std::filesystem::perms access = owner_read | owner_write) {
    const std::filesystem::path file = path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "half";
    std::filesystem::permissions(file, access);
    return file;
  };
  const std::vector<std::filesystem::path> leftovers = {place("preferences.json.aZ09xQ"),
                                                        place("programs/3f2a.bin.Q1w2E3")};
  const std::vector<std::filesystem::path> others = {
      place("holiday.backup", owner_read | owner_write | group_read | others_read),  // The player's own.
      place("credentials.a-b_cd"), place("credentials.abc12"), place(".aZ09xQ"), place("x.abcdef/inside.txt")};

  {
    const DataFolderLock lock(path);
    for (const auto& file : leftovers) EXPECT_FALSE(std::filesystem::exists(file)) << file;
    for (const auto& file : others) EXPECT_TRUE(std::filesystem::exists(file)) << file;

    // A second game is turned away, and the write that the first may have under way stays.
    const std::filesystem::path writing = place("device-id.Zz9Yy8");
    EXPECT_THAT([&] { DataFolderLock second(path); },
                testing::ThrowsMessage<DataFolderError>(HasSubstr("another game is running with the data folder")));
    EXPECT_TRUE(std::filesystem::exists(writing));
  }
  const DataFolderLock afterTheFirst(path);
  EXPECT_FALSE(std::filesystem::exists(path / "device-id.Zz9Yy8"));
}

TEST(LinkTest, OnlyWebAndMailLinksAreOpened) {
  for (const char* link : {"https://a.example/?q=$(x)", "MAILTO:a@b.example"}) EXPECT_TRUE(desktop::IsSafeLink(link));
  for (const char* link : {"file:///etc/passwd", "--help", "/bin/sh", "https://a\nb", ""}) {
    EXPECT_FALSE(desktop::IsSafeLink(link)) << link;
  }
}

}  // namespace
}  // namespace engine
