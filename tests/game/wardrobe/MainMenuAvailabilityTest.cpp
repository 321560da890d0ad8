/*
 * Checks how owned and offered flags travel between a catalogue's parallel arrays and the device
 * preferences. Storing marks the entries of a bought name as owned and no longer offered, and
 * writes them under numbered keys; loading lays stored values over the authored ones. The tests
 * make a new catalogue before each load, so whatever differs in it afterwards came from the
 * preferences.
 */
#include "../../engine/TempFolder.h"
#include "../../engine/WorldTest.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Preferences.h"
#include "game/wardrobe/screens/MainMenuAvailability.h"

namespace game {
namespace {

using engine::Prefs;

class MainMenuAvailabilityTest : public engine::WorldTest {
 protected:
  // The folder member is built before this body runs, although it is declared further down, so its
  // path is ready.
  MainMenuAvailabilityTest() { engine::Get<engine::AppInfo>().dataFolder = dataFolder.path; }

  /// Six faces: two owned, the others offered.
  static AllFaceGarderob Faces() {
    AllFaceGarderob faces;
    faces.allNameFace = {"a", "b", "c", "d", "e", "f"};
    faces.allNameFaceFile = {"fa", "fb", "fc", "fd", "fe", "ff"};
    // The arrays run in parallel: index 2, say, is face c, not owned, offered, at a price of 5.
    faces.buyedFace = {1, 1, 0, 0, 0, 0};
    faces.dostupnostFace = {0, 0, 1, 1, 1, 1};
    faces.priceFace = {0, 0, 5, 5, 9, 9};
    return faces;
  }

  engine::TempFolder dataFolder;
};

TEST_F(MainMenuAvailabilityTest, ABoughtFaceIsStoredUnderTheStoryAndEntryRunTogether) {
  AllFaceGarderob faces = Faces();
  StoreAvailability(faces.Arrays(), kFaceAvailability, 3, "f");
  // The key is prefix, story and index with no separator: story 3 and index 5 of f give 35.
  EXPECT_EQ(Prefs().GetInt("NomerAllFace35"), 1);
  EXPECT_EQ(Prefs().GetInt("DostupnoFace35"), 0);
  // Tells a stored 0 from a key that is absent.
  EXPECT_TRUE(Prefs().HasKey("DostupnoFace35"));
  EXPECT_FALSE(Prefs().HasKey("NomerAllFace34")) << "only the entry of that name";
  EXPECT_EQ(faces.nameForSaveAllFace, "NomerAllFace35");
  EXPECT_EQ(faces.nameDostupnostFace, "DostupnoFace35");
  EXPECT_EQ(AvailabilityKey(kJewelleryAvailability.offeredPrefix, 12, 0), "nameDostupnost120");

  AllFaceGarderob reloaded = Faces();
  LoadAvailability(reloaded.Arrays(), kFaceAvailability, 3, kFaceLoadStart);
  EXPECT_EQ(reloaded.buyedFace, (Numbers{1, 1, 0, 0, 0, 1}));
  EXPECT_EQ(reloaded.dostupnostFace, (Numbers{0, 0, 1, 1, 1, 0}));
}

TEST_F(MainMenuAvailabilityTest, ALoadKeepsAuthoredFlagsUntilTheDeviceHasStoredItsOwn) {
  AllFaceGarderob fresh = Faces();
  LoadAvailability(fresh.Arrays(), kFaceAvailability, 1, kFaceLoadStart);
  EXPECT_EQ(fresh.buyedFace, Faces().buyedFace) << "a fresh device offers what the catalogue offers";
  EXPECT_EQ(fresh.dostupnostFace, Faces().dostupnostFace);

  Prefs().SetInt("NomerAllFace10", 0);  // Below the start: only an owned flag of 1 is read.
  Prefs().SetInt("NomerAllFace12", 1);
  Prefs().SetInt("DostupnoFace13", 0);
  Prefs().SetInt("NomerAllFace14", 2);  // Stored as it is, but it does not count as owned.
  Prefs().SetInt("DostupnoFace15", 0);
  AllFaceGarderob stored = Faces();
  LoadAvailability(stored.Arrays(), kFaceAvailability, 1, kFaceLoadStart);
  EXPECT_EQ(stored.buyedFace, (Numbers{1, 1, 1, 0, 2, 0}));
  // Reading starts at index 4: the 0 stored for index 3 is passed over and the one for index 5 is
  // taken.
  EXPECT_EQ(stored.dostupnostFace, (Numbers{0, 0, 1, 1, 1, 0}));

  AllFaceGarderob everything = Faces();
  LoadAvailability(everything.Arrays(), kFaceAvailability, 1, 0);
  EXPECT_EQ(everything.buyedFace, (Numbers{0, 1, 1, 0, 2, 0}));
  AllFaceGarderob nothing = Faces();
  // With a start past the end, just the owned 1 at index 2 comes through; the 2 at index 4 does
  // not.
  LoadAvailability(nothing.Arrays(), kFaceAvailability, 1, 99);
  EXPECT_EQ(nothing.buyedFace, (Numbers{1, 1, 1, 0, 0, 0}));
}

TEST_F(MainMenuAvailabilityTest, AnOutfitPurchaseStoresEveryOutfitAndAFacePurchaseEveryFaceOfItsName) {
  AllDressGarderob dress;
  dress.allNameDress = {"tunic", "cloak", "mail"};
  dress.allDressNameFile = {"t", "c", "m"};
  dress.buyedDress = {1, 0, 0};
  dress.dostupnostDress = {0, 1, 1};
  dress.priceDress = {0, 5, 9};
  // No outfit has this name, yet the flags are written all the same. Faces, further down, are
  // written just where the name matches.
  StoreAvailability(dress.Arrays(), kDressAvailability, 2, "nobody wears this");
  EXPECT_TRUE(Prefs().HasKey("NomerAllDress20"));
  EXPECT_EQ(Prefs().GetInt("DostupnoDress22"), 1);
  StoreAvailability(dress.Arrays(), kDressAvailability, 2, "mail");
  EXPECT_EQ(Prefs().GetInt("NomerAllDress22"), 1);
  EXPECT_EQ(Prefs().GetInt("DostupnoDress22"), 0);

  AllFaceGarderob faces = Faces();
  faces.allNameFace = {"a", "twin", "c", "twin", "e", "f"};
  StoreAvailability(faces.Arrays(), kFaceAvailability, 4, "twin");
  EXPECT_EQ(faces.buyedFace, (Numbers{1, 1, 0, 1, 0, 0}));
  EXPECT_TRUE(Prefs().HasKey("NomerAllFace41"));
  EXPECT_TRUE(Prefs().HasKey("NomerAllFace43"));
  EXPECT_FALSE(Prefs().HasKey("NomerAllFace42"));
}

TEST(MainMenuAvailability, StoriesWhoseKeysRunTogetherAreFound) {
  // Index 10 of story 1 and index 0 of story 11 both run together as 110. Ten entries end at index
  // 9, whose 19 is too short to meet a key of story 11.
  std::vector<int> entriesByStory(12, 0);
  entriesByStory[1] = 13;
  entriesByStory[11] = 3;
  EXPECT_THAT(CollidingAvailabilityKeys(entriesByStory),
              testing::UnorderedElementsAre("1/10", "11/0", "1/11", "11/1", "1/12", "11/2"));
  entriesByStory[1] = 10;
  EXPECT_THAT(CollidingAvailabilityKeys(entriesByStory), testing::IsEmpty());
}

}  // namespace
}  // namespace game
