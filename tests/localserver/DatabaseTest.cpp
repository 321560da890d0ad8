#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "localserver/Database.h"

namespace localserver {
namespace {

struct Writer {
  std::string name;
  std::string address;
  bool isLarge = false;
};

/// Lets the writers queue up one after another while the turn is held, then gives it up, and tells the order in
/// which they wrote.
std::vector<std::string> OrderOfTurns(const std::vector<Writer>& writers) {
  WriteTurn turn;
  std::vector<std::string> order;
  std::vector<std::jthread> threads;
  {
    const WriteTurn::Pass held(turn, "holder", true);
    for (const Writer& writer : writers) {
      threads.emplace_back([&turn, &order, writer] {
        const WriteTurn::Pass pass(turn, writer.address, writer.isLarge);
        order.push_back(writer.name);
      });
      while (turn.Waiting() < threads.size()) std::this_thread::yield();
    }
  }
  threads.clear();
  return order;
}

TEST(WriteTurn, SmallWritesGoFirstAndLargeOnesTakeTurnsByAddress) {
  EXPECT_EQ(OrderOfTurns({{"a1", "a", true},
                          {"a2", "a", true},
                          {"a3", "a", true},
                          {"b1", "b", true},
                          {"c1", "c", false},
                          {"a4", "a", false}}),
            (std::vector<std::string>{"c1", "a4", "a1", "b1", "a2", "a3"}));

  // Small writes from one address take turns with those of others too.
  EXPECT_EQ(OrderOfTurns({{"a1", "a"}, {"a2", "a"}, {"a3", "a"}, {"b1", "b"}}),
            (std::vector<std::string>{"a1", "b1", "a2", "a3"}));
}

TEST(WriteTurn, ALargeWriteWaitsForNoMoreThanSixteenSmallOnes) {
  std::vector<Writer> writers = {{"large", "a", true}};
  for (int small = 0; small < 20; ++small) writers.push_back({std::to_string(small), std::to_string(small)});
  const std::vector<std::string> order = OrderOfTurns(writers);
  EXPECT_EQ(std::ranges::find(order, "large") - order.begin(), 16);
}

TEST(WriteTurn, WhileLargeWritesAreHeldSmallOnesGoOn) {
  WriteTurn turn;
  std::atomic<int> written = 0;
  std::optional<WriteTurn::LargeHeld> held(turn);
  std::jthread large([&] {
    const WriteTurn::Pass pass(turn, "a", true);
    written += 10;
  });
  while (turn.Waiting() == 0) std::this_thread::yield();
  {
    const WriteTurn::Pass small(turn, "b", false);
    ++written;
  }
  EXPECT_EQ(written, 1);
  held.reset();
  large.join();
  EXPECT_EQ(written, 11);
}

}  // namespace
}  // namespace localserver
