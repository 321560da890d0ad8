/*
 * Checks how names typed by the player are put back into a level's cast. Open must come first in
 * each test, since it builds the story, the name inputs, the cast and the empty progress records.
 * Typed and Visit then set up what the player did, and Restore runs the loader and returns the
 * live level for inspection.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "game/core/l10n/L10nService.h"
#include "game/story/assets/LoadDataForNpcInputName.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "tests/game/progress/ProgressFixture.h"
#include "tests/game/story/StubStory.h"

namespace game {
namespace {

constexpr int kCastSize = 120;

/// A story with two name inputs besides the hero's, and a cast whose figures are named by their entries.
class TypedNamesTest : public ProgressFixture {
 protected:
  void Open(int story) {
    world->Services().Bind<L10nService, IL10nService>();
    const auto holder = engine::Node::Create("Controller");
    holder->SetActive(false);
    myInk = holder->Add<MyInk>();
    myInk->LVL = story;
    myInk->story = StubStory({InkVar::kNameInputNumber, InkVar::kNameInput, InkVar::kFace, "Familiar", "Loa", "a", "b"},
                             {"naming", "cat", "snake", "owl"});
    myInk->inventoryScrypt = holder->Add<InventoryScrypt>();
    myInk->inventoryScrypt->inkOldpricheska = myInk;
    InputName input;
    input.UzelInInk = "naming";
    // Looks are matched to these variables by position: the name of look 1 goes into "b".
    input.NumberFromInk.variablesStateNameInInk = {"a", "b"};
    myInk->inventoryScrypt->AllMagazinShop[story].inputName.assign(3, input);

    NumLevel& level = myInk->numberLevel[story];
    level.NameNpcEnglish.resize(kCastSize);
    level.spritesNameEmociiNPC.resize(kCastSize);
    // Each figure's name is its own entry number, so an expected "109" tells that the figure was
    // taken from entry 109.
    for (int entry = 0; entry < kCastSize; ++entry) level.SpriteNameNpc.push_back(std::to_string(entry));
    myInk->CurrentSlot().Progress->InputName.assign(3, {});
  }

  // Returns the record inside the progress, so a test can go on filling it in. An empty name gets
  // number 0, which marks the input as not typed yet; a number past the three records throws.
  ActorInputName& Typed(int number, const std::string& name) {
    ActorInputName& record = myInk->CurrentSlot().Progress->InputName.at(number);
    record.WhaitInputName = name;
    record.Number = name.empty() ? 0 : number;
    return record;
  }

  // The jump alone gives no line; Continue runs the knot, so that it counts as visited.
  void Visit(const std::string& knot) {
    myInk->story->JumpTo(knot);
    myInk->story->Continue();
  }

  const NumLevel& Restore() {
    LoadDataForNpcInputName().Init(*myInk);
    return myInk->Level();
  }

  engine::Ref<MyInk> myInk;
};

TEST_F(TypedNamesTest, ANamedCharacterTakesTheFigureOfItsSourceEntry) {
  Open(1);
  ActorInputName& record = Typed(1, "Ann");
  record.OldElement = 114;  // Story 1 has since moved this entry.
  record.NewElement = 3;
  const NumLevel& level = Restore();
  EXPECT_EQ(level.NameNpcEnglish[3], "Ann");
  EXPECT_EQ(level.SpriteNameNpc[3], "109");
}

TEST_F(TypedNamesTest, EachLookGetsTheNameOnceTheInputHasBeenRead) {
  Open(14);
  // The two looks are entries 5 and 7. Entry 7 is look 1 and becomes "Ann1", but only after the
  // knot of the input has been visited.
  Typed(2, "Ann").InputManyNPC.WhatElement = {5, 7};
  EXPECT_EQ(Restore().NameNpcEnglish[7], "");

  Visit("naming");
  EXPECT_EQ(Restore().NameNpcEnglish[7], "Ann1");
  EXPECT_EQ(myInk->Vars().Text("b"), "Ann1");
  EXPECT_EQ(myInk->Vars().Text("Loa"), "Ann0");
}

TEST_F(TypedNamesTest, TheFamiliarIsTheLastAnimalMetInTheColoursOfTheHerosFace) {
  Open(7);
  Typed(1, "").NewElement = 2;
  myInk->Vars().Set(InkVar::kFace, 3);
  myInk->Vars().Set("Familiar", "Soot");
  Visit("cat");
  Visit("owl");
  const NumLevel& level = Restore();
  EXPECT_EQ(level.NameNpcEnglish[2], "Soot");
  EXPECT_EQ(level.SpriteNameNpc[2], "31");
  // Number began at 0 because the typed name was empty; restoring the familiar has marked the
  // record as filled.
  EXPECT_EQ(myInk->CurrentSlot().Progress->InputName[1].Number, 1);
}

}  // namespace

}  // namespace game
