/*
 * Checks the rules that turn saved or rewarded outfits into wardrobe contents: reading outfit
 * strings, adding and removing rewards, stepping through hairstyles, matching clothes names and
 * renaming items in old saves. The tests build small progress and catalogue values by hand and
 * call the rules directly, with no world to step.
 */
#include <gmock/gmock.h>

#include "game/progress/Progress.h"
#include "game/progress/ProgressService.h"
#include "game/wardrobe/data/HairCode.h"
#include "game/wardrobe/data/WardrobeCatalogue.h"
#include "game/wardrobe/data/WardrobeService.h"
#include "game/wardrobe/data/WardrobeSwitchRuntimeApplier.h"

namespace game {
namespace {

constexpr int kIndexedStory = 30;
constexpr int kLegacyStory = 7;

Numbers ItemsOf(const std::vector<OutfitInfo>& outfits) {
  Numbers items;
  for (const OutfitInfo& outfit : outfits) items.push_back(outfit.OutfitId);
  return items;
}

TEST(OutfitString, TheTolerantParserKeepsWhatItCanAndTheStrictOneAllOrNothing) {
  // Items follow the third dash, split by commas, and a further dash part is ignored. In
  // "12-1-2-3,x,5" the tolerant parser drops x and keeps 3 and 5, while the strict one throws. A
  // broken part before the items leaves nothing to keep.
  const struct {
    const char* text;
    Numbers items;
    bool isSound;
  } cases[] = {
      {"12-1-2-3,5", {3, 5}, true}, {"12-1-2-3-9", {3}, true}, {"12-1-2-3,x,5", {3, 5}, false},
      {"12-1-2", {}, false},        {"12-x-2-3", {}, false},   {"  ", {}, false},
  };
  for (const auto& [text, items, isSound] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ItemsOf(WardrobeService::ParseOutfitData(text)), items);
    if (isSound) {
      EXPECT_EQ(ItemsOf(WardrobeService::CreateOutfitsInfo(text)), items);
    } else {
      EXPECT_THROW(WardrobeService::CreateOutfitsInfo(text), std::invalid_argument);
    }
  }
}

TEST(WardrobeService, ARewardGoesIntoTheWardrobesOfItsKindOfStory) {
  ProgressService progress;
  progress.StoryDescriptors[kIndexedStory].StartWardrobes.resize(3);
  progress.StoryDescriptors[kLegacyStory].StartWardrobes = {{.Faces = {0, 1}}, {}};

  // The reward names wardrobe 2. In the indexed story clothes go there alone, and hair goes into
  // all three wardrobes. In the legacy story the last wardrobe passed in decides: 1 gives
  // wardrobes 0 and 1, and -1 gives none.
  const struct {
    int story;
    OutfitType kind;
    int lastLegacyWardrobe;
    Numbers wardrobes;
  } cases[] = {
      {kIndexedStory, OutfitType::CLOTHES, 0, {2}},
      {kIndexedStory, OutfitType::HAIR, 0, {0, 1, 2}},
      {kLegacyStory, OutfitType::CLOTHES, 1, {0, 1}},
      {kLegacyStory, OutfitType::HAIR, -1, {}},
  };
  for (const auto& [story, kind, lastLegacyWardrobe, wardrobes] : cases) {
    const OutfitInfo outfit{.OutfitType = static_cast<int>(kind), .StoryId = story, .WardrobeId = 2, .OutfitId = 4};
    StoryData data;
    WardrobeService::ApplyGlobalOutfitAdd(progress, data, outfit, lastLegacyWardrobe);
    Numbers holders;
    for (const auto& [index, wardrobe] : data.GlobalHeroOutfits.Wardrobes) {
      if (wardrobe.Has(kind, 4)) holders.push_back(index);
    }
    EXPECT_EQ(holders, wardrobes);
    EXPECT_EQ(WardrobeService::ApplyGlobalOutfitRemove(progress, data, outfit, lastLegacyWardrobe), !wardrobes.empty());
    // The first removal has taken the item out, so a second finds nothing and reports false.
    EXPECT_FALSE(WardrobeService::ApplyGlobalOutfitRemove(progress, data, outfit, lastLegacyWardrobe));
  }
}

TEST(HairCode, TheArrowsSkipHairstylesThatAreNotOwnedAndWrap) {
  const HairCodes codes = HairCode::ParseAll({"0-0-0", "0-1-1", "3-2-2"});
  // Styles 1 and 2 of the four have no code, so the step from 0 lands on 3, and from 3 it wraps to
  // 0.
  EXPECT_EQ(NextGroup(codes, 0, 4, true), 3);
  EXPECT_EQ(NextGroup(codes, 3, 4, true), 0);
  EXPECT_EQ(NextGroup(codes, 0, 4, false), 3);
  // With no codes at all the search has to end without an answer.
  EXPECT_EQ(NextGroup({}, 0, 4, true), std::nullopt);
  EXPECT_THROW(HairCode::Parse("1-2"), std::invalid_argument);
}

TEST(WardrobeSwitch, ASavedNameMatchesWithoutItsBlanks) {
  // The line break and the space are both dropped, so RedDress meets RedDress.
  EXPECT_TRUE(WardrobeSwitchRuntimeApplier::ClothesNamesMatch("Red\nDress", "Red Dress"));
  EXPECT_FALSE(WardrobeSwitchRuntimeApplier::ClothesNamesMatch("", ""));
}

// A save names worn items as they were called when it was written.
TEST(RenameFormerItems, AFormerNameInAnyWardrobeOrClothesFieldBecomesTodaysAndAnyOtherNameStays) {
  NumLVL catalogue;
  // For faces and hair the index in the list is the wardrobe a record belongs to: the face is
  // renamed in wardrobe 1 and not in 0, the hair in 0 and not in 1.
  catalogue.allFaces.resize(2);
  catalogue.allFaces[1].formerNames = {{"Пепел, зелёные глаза", "Пепел, бутылочно-зелёные глаза"}};
  catalogue.allHair.resize(2);
  catalogue.allHair[0].formerNames = {{"Коса, ночь", "Коса, иссиня-чёрный"}};
  catalogue.allDress = {{}, {.formerNames = {{"Плащ", "Дорожный плащ"}}}};
  catalogue.allUkrasheniya.resize(1);
  catalogue.allUkrasheniya[0].formerNames = {{"Общий ключ", "Универсальный ключ"}};

  Progress progress;
  // Both references are used after further wardrobes are fetched, so GetWardrobe must not move
  // those it has handed out.
  Outfit& first = progress.CurrentOutfit.GetWardrobe(0);
  first = {.FaceName = "Пепел, зелёные глаза", .Hair = "Коса, ночь", .Jewelry = "Общий ключ", .Accessories = "Ключ"};
  Outfit& second = progress.CurrentOutfit.GetWardrobe(1);
  second = {.FaceName = "Пепел, зелёные глаза", .Hair = "Коса, ночь", .Clothes = "Плащ"};
  progress.CurrentClothesName = progress.ForcedClothesName = "Плащ";
  progress.SelectedClothes = {{3, "Плащ"}, {4, "Снятый с продажи"}};
  progress.CurrentOutfit.GetWardrobe(2).Hair = "Коса, ночь";  // A wardrobe that the catalogue lacks.

  EXPECT_TRUE(RenameFormerItems(progress, catalogue));
  // Outfits differ by wardrobe, and the rest are alike in each; a record only renames its own wardrobe's items.
  EXPECT_EQ(first.FaceName, "Пепел, зелёные глаза");
  EXPECT_EQ(second.FaceName, "Пепел, бутылочно-зелёные глаза");
  EXPECT_EQ(first.Hair, "Коса, иссиня-чёрный");
  EXPECT_EQ(second.Hair, "Коса, ночь");
  EXPECT_EQ(first.Jewelry, "Универсальный ключ");
  EXPECT_EQ(first.Accessories, "Ключ");
  EXPECT_EQ(second.Clothes, "Дорожный плащ");
  EXPECT_EQ(progress.CurrentClothesName, "Дорожный плащ");
  EXPECT_EQ(progress.ForcedClothesName, "Дорожный плащ");
  EXPECT_EQ(progress.SelectedClothes.at(3), "Дорожный плащ");
  EXPECT_EQ(progress.SelectedClothes.at(4), "Снятый с продажи");
  EXPECT_EQ(progress.CurrentOutfit.GetWardrobe(2).Hair, "Коса, ночь");
  // Today's names are not former ones, so a second run changes nothing and says so.
  EXPECT_FALSE(RenameFormerItems(progress, catalogue));
}

}  // namespace
}  // namespace game
