#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct RequestSweepOptions {
  /// Runs only the cases whose name holds one of these; all when empty.
  std::vector<std::string> only;
  /// Runs only this many of them, evenly spread.
  std::optional<int> sample;
  /// Of what is left, runs only every `shardCount`-th case, from the `shard`-th on (counted from 0), so that several
  /// sweeps can share the cases between them.
  int shard = 0;
  int shardCount = 1;
  int jobs = 1;
  /// Prints the names and runs nothing.
  bool isListing = false;
};

/// Makes the journey once for each of its requests and each way in which a request can go wrong. True when all pass.
bool SweepRequests(const RequestSweepOptions& options);

/// Kills a reading client, its stand-alone server or both at random moments, and starts them again. Throws when a
/// start fails or has lost more than the reading since the last automatic save.
void SweepKills(int rounds, std::uint64_t seed);

}  // namespace playtest
