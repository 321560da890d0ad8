/*
 * Checks that singletons belong to one world and end with it.
 */
#include "engine/base/System.h"

#include <gmock/gmock.h>

#include <optional>

#include "engine/scene/World.h"

namespace engine {
namespace {

struct Tally {
  int count = 0;
};

TEST(Singletons, AWorldFindsOnlyItsOwnAlsoWhereAnEarlierOneLay) {
  std::optional<World> world(std::in_place);
  Get<Tally>().count = 3;
  EXPECT_EQ(Find<Tally>()->count, 3);

  // The new world takes the old one's address, so an instance remembered by address alone would
  // wrongly be found here.
  world.emplace();
  EXPECT_EQ(Find<Tally>(), nullptr);
  EXPECT_EQ(Get<Tally>().count, 0);
  EXPECT_EQ(Find<Tally>(), &Get<Tally>());
  world.reset();
  EXPECT_EQ(Find<Tally>(), nullptr);
}

}  // namespace
}  // namespace engine
