#include <nlohmann/json.hpp>

#include "engine/platform/AppInfo.h"
#include "engine/platform/CredentialStore.h"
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

TEST_F(StorageTest, EditingTheFileCannotChooseAGuardedValue) {
  const auto start = [this] {
    auto preferences = std::make_unique<Preferences>(path);
    preferences->Guard("gems");
    preferences->Guard("keys");
    return preferences;
  };
  start()->SetInt("gems", 200);
  start()->SetInt("keys", 2);
  const auto genuine = nlohmann::json::parse(*ReadFile(file));
  const auto keysAfter = [&](auto edit) {
    auto edited = genuine;
    edit(edited["values"], edited["guarded"]);
    WriteFileAtomically(file, edited.dump());
    return start()->GetInt("keys", -1);
  };

  EXPECT_EQ(keysAfter([](auto& plain, auto&) { plain["keys"] = 99; }), 2);
  EXPECT_EQ(keysAfter([](auto&, auto& guarded) { guarded["keys"] = guarded["gems"]; }), -1);
  EXPECT_EQ(keysAfter([](auto&, auto& guarded) { guarded["keys"] = "99"; }), -1);
  EXPECT_EQ(keysAfter([](auto& plain, auto& guarded) { plain["keys"] = 99, guarded.erase("keys"); }), -1);
  EXPECT_EQ(TakeErrors().size(), 3u);
  EXPECT_EQ(start()->GetInt("gems"), 200);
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

TEST(LinkTest, OnlyWebAndMailLinksAreOpened) {
  for (const char* link : {"https://a.example/?q=$(x)", "MAILTO:a@b.example"}) EXPECT_TRUE(desktop::IsSafeLink(link));
  for (const char* link : {"file:///etc/passwd", "--help", "/bin/sh", "https://a\nb", ""}) {
    EXPECT_FALSE(desktop::IsSafeLink(link)) << link;
  }
}

}  // namespace
}  // namespace engine
