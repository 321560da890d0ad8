#pragma once

#include <optional>
#include <string>
#include <vector>

// The records of the jigsaw scripts, and the statuses that the whole jigsaw shares. On the wire every status is its
// number, and a member that a reply lacks keeps its default.

namespace game {

enum class JigsawStatus { NOT_AVAILABLE = 0, AVAILABLE = 1, COMPLETE = 2 };

enum class BuyJigsawStatus { FAILED = 0, SUCCESS = 1, NOT_ENOUGH_BRILLIANTS = 2 };

/// `IGNORE` is the client's own: the player gave up waiting for an advert.
enum class AdJigsawStatus { ONE_MORE = 0, LAST = 1, FAILED = 2, IGNORE = 3 };

/// Here success is 0. The client makes `UNEXPECTED_ERROR` itself when a request fails.
enum class SaveProgressStatus { SUCCESS = 0, PLAYER_NOT_FOUND = 1, UNEXPECTED_ERROR = 2 };

/// How a puzzle opens on the board. Never on the wire.
enum class ContinueJigsawType { CONTINUE = 0, REPLAY = 1, COMPLETE = 2 };

/// One puzzle of the server's catalogue.
struct JigsawMeta {
  int Id = 0;            ///< The server's number; carried, never read.
  std::string BundleId;  ///< The puzzle's one identifier throughout the jigsaw.
  int BrilliantCost = 0;
  int AdCost = 0;  ///< Adverts that unlock it instead; 0 when adverts do not lower the price.

  void JsonMembers(auto& json) {
    json("Id", Id);
    json("BundleId", BundleId);
    json("BrilliantCost", BrilliantCost);
    json("AdCost", AdCost);
  }
};

/// One player's progress on one puzzle.
struct JigsawProgress {
  std::string JigsawId;
  JigsawStatus Status = JigsawStatus::NOT_AVAILABLE;
  int ShowedAdCount = 0;
  bool Completed = false;  ///< Finished at least once.
  int RemainingTime = 0;   ///< Seconds until the next advert may be watched; below 1 means none.

  void JsonMembers(auto& json) {
    json("JigsawId", JigsawId);
    json("Status", Status);
    json("ShowedAdCount", ShowedAdCount);
    json("Completed", Completed);
    json("RemainingTime", RemainingTime);
  }
};

struct JigsawResponse {
  std::vector<JigsawMeta> JigsawsMeta;  ///< In the server's order.
  std::vector<JigsawProgress> JigsawsProgress;

  void JsonMembers(auto& json) {
    json("JigsawsMeta", JigsawsMeta);
    json("JigsawsProgress", JigsawsProgress);
  }
};

struct BuyJigsawResponse {
  BuyJigsawStatus Status = BuyJigsawStatus::FAILED;
  int Brilliants = 0;  ///< The total after the purchase, as the server booked it.
  std::optional<game::JigsawProgress> JigsawProgress;

  void JsonMembers(auto& json) {
    json("Status", Status);
    json("Brilliants", Brilliants);
    json("JigsawProgress", JigsawProgress);
  }
};

struct AdJigsawResponse {
  AdJigsawStatus Status = AdJigsawStatus::FAILED;
  std::optional<game::JigsawProgress> JigsawProgress;

  void JsonMembers(auto& json) {
    json("Status", Status);
    json("JigsawProgress", JigsawProgress);
  }
};

struct SaveProgressResponse {
  SaveProgressStatus Status = SaveProgressStatus::SUCCESS;
  int Reward = 0;      ///< Emeralds paid by this call; 0 for none.
  int Brilliants = 0;  ///< The total after the reward.

  void JsonMembers(auto& json) {
    json("Status", Status);
    json("Reward", Reward);
    json("Brilliants", Brilliants);
  }
};

}  // namespace game
