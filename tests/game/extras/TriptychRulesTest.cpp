#include <gmock/gmock.h>

#include "game/extras/panels/TriptychRules.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(TriptychRulesTest, OpenAndLockedCardsShowInDataOrderAndKeepTheirEntries) {
  // 0 and 3 (an ally picked in the card game) hide a card; the later ones move up with their own entries.
  EXPECT_THAT(CardsFor({1, 0, 2, 3, 1, 7}),
              ElementsAre(TriptychCard{0, CardCondition::ENABLE}, TriptychCard{2, CardCondition::DISABLE},
                          TriptychCard{4, CardCondition::ENABLE}));
  EXPECT_TRUE(CardsFor({0, 3}).empty());
}

TEST(TriptychRulesTest, SectionButtonsAreAllDeadWhileASectionIsOpenAndGetTheirOwnStatesBack) {
  SectionLock lock;
  EXPECT_THAT(lock.Lock({true, false, true}), ElementsAre(false, false, false));
  // Locking again during the page's fade keeps the states from before the first lock.
  EXPECT_THAT(lock.Lock({false, false, false}), ElementsAre(false, false, false));
  EXPECT_THAT(lock.Unlock({false, false, false}), ElementsAre(true, false, true));
  EXPECT_THAT(lock.Unlock({false, true, false}), ElementsAre(false, true, false));
}

}  // namespace
}  // namespace game
