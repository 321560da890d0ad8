/*
 * Keeps the jigsaw puzzles and each player's progress on them: a locked puzzle becomes available
 * by purchase or by watching enough adverts, then complete, and can be made available again for a
 * replay. The scripts that change progress follow one path: find the player and the puzzle, read
 * the standing, check its status, change the copy, store it whole and answer from it. Adverts
 * already seen lower the purchase price, so both ways of unlocking share one count.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "localserver/scripts/JigsawScripts.h"
#include "localserver/scripts/Players.h"

namespace localserver {
namespace {

using Json = nlohmann::ordered_json;

// The statuses as the game numbers them. Success is 1 for a purchase and 0 for a change of progress.
enum PuzzleStatus { kLocked = 0, kAvailable = 1, kComplete = 2 };
// These numbers go out in the reply as they stand, so changing one changes what the game reads.
enum BuyStatus { kBuyFailed = 0, kBought = 1, kTooFewEmeralds = 2 };
// kLastAdvert also answers for a puzzle that is unlocked already, and kOneMore for a request that
// came during the cool-down. kAdvertFailed means that the puzzle has no adverts to count.
enum AdvertStatus { kOneMore = 0, kLastAdvert = 1, kAdvertFailed = 2 };
// kUnexpected is the answer for a puzzle that is still locked, which can be neither completed nor
// put back to available.
enum SaveStatus { kSaved = 0, kUnexpected = 2 };

/// A repeated first completion within this time is answered with the reward that it paid, and pays nothing more.
constexpr std::int64_t kRewardRepeatWindow = 120;

struct Puzzle {
  int id = 0;
  std::string bundleId;
  int price = 0;
  // Zero means that adverts can't unlock this puzzle, and that its price never falls.
  int adverts = 0;
  int reward = 0;
  // Added to the server's clock after each advert but the last, so it is in the clock's unit.
  int cooldown = 0;
};

/// One player's standing on one puzzle; a puzzle without a row is locked.
struct Standing {
  int status = kLocked;
  int advertsSeen = 0;
  // Stays true when the puzzle goes back to available; this flag, not the status, keeps the reward
  // from being paid again.
  bool completed = false;
  // The first moment at which another advert counts; zero means no wait.
  std::int64_t nextAdvertAt = 0;
  std::int64_t rewardedAt = 0;
  int rewardPaid = 0;
};

// An unknown bundle id gives an empty result, so that each caller can choose its own answer: an
// error, a failed purchase or a locked record.
std::optional<Puzzle> FindPuzzle(const Call& call, const std::string& bundleId) {
  const auto row = call.db.QueryOne("SELECT * FROM jigsaws WHERE bundle_id = ?", {bundleId});
  if (!row) return std::nullopt;
  return Puzzle{row->Int("id"),      row->Text("bundle_id"), row->Int("price"),
                row->Int("adverts"), row->Int("reward"),     row->Int("cooldown")};
}

Puzzle RequirePuzzle(const Call& call) {
  auto puzzle = FindPuzzle(call, call.Text("jigsawId"));
  if (!puzzle) throw ScriptError(ErrorCode::kNotFound, "no such puzzle");
  return *puzzle;
}

// The values are listed in the order of the fields of Standing, so a field added or moved there
// must be matched here.
Standing StandingOf(const Call& call, int playerId, int puzzleId) {
  const auto row =
      call.db.QueryOne("SELECT * FROM jigsaw_progress WHERE player_id = ? AND jigsaw_id = ?", {playerId, puzzleId});
  if (!row) return {};
  return {row->Int("status"),           row->Int("adverts_seen"),  row->Int("completed") != 0,
          row->Int64("next_advert_at"), row->Int64("rewarded_at"), row->Int("reward_paid")};
}

// Replaces every column of the row, so the standing must come from StandingOf and then be changed;
// one built from scratch would wipe the advert count and the record of the reward.
void Store(const Call& call, int playerId, int puzzleId, const Standing& standing) {
  call.db.Execute(R"(
    INSERT INTO jigsaw_progress (player_id, jigsaw_id, status, adverts_seen, completed, next_advert_at, rewarded_at,
                                 reward_paid)
    VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)
    ON CONFLICT DO UPDATE SET status = ?3, adverts_seen = ?4, completed = ?5, next_advert_at = ?6, rewarded_at = ?7,
                              reward_paid = ?8)",
                  {playerId, puzzleId, standing.status, standing.advertsSeen, standing.completed ? 1 : 0,
                   standing.nextAdvertAt, standing.rewardedAt, standing.rewardPaid});
}

// The game gets the time left and not the moment itself. With the next advert at 1000, a request
// at 970 is told 30, and one at 1010 is told 0.
Json Record(const Call& call, const std::string& bundleId, const Standing& standing) {
  return {{"JigsawId", bundleId},
          {"Status", standing.status},
          {"ShowedAdCount", standing.advertsSeen},
          {"Completed", standing.completed},
          {"RemainingTime", std::max<std::int64_t>(standing.nextAdvertAt - call.now, 0)}};
}

/// The price that the game shows: the full price falls in equal steps as adverts are watched, rounded up. Worked in
/// single precision, one rounding after each step, as the game works it. More adverts than it takes make it free,
/// never a payment to the player.
int PriceAfter(const Puzzle& puzzle, int advertsSeen) {
  // Without this a puzzle with no adverts would divide by zero below.
  if (puzzle.adverts == 0) return puzzle.price;
  const float share = static_cast<float>(advertsSeen) / static_cast<float>(puzzle.adverts);
  // Being volatile, the product is stored as a float before it is subtracted. Otherwise the
  // compiler might fuse the two steps or keep extra precision, and rounding up could then give a
  // price one higher or lower than the game's.
  const volatile float paidByAdverts = share * static_cast<float>(puzzle.price);
  // With a price of 100 and 3 adverts, one seen gives 66.67 and so 67, two give 34 and three give
  // 0. Four would give about -33, which the lower bound turns into 0.
  return std::max(static_cast<int>(std::ceil(static_cast<float>(puzzle.price) - paidByAdverts)), 0);
}

Reply GetJigsaws(Call& call) {
  const int playerId = call.Int("playerId");
  Json metas = Json::array();
  for (const Row& row : call.db.Query("SELECT * FROM jigsaws ORDER BY id")) {
    metas.push_back({{"Id", row.Int("id")},
                     {"BundleId", row.Text("bundle_id")},
                     {"BrilliantCost", row.Int("price")},
                     {"AdCost", row.Int("adverts")}});
  }
  // Holds only puzzles on which the player has a row. A player id that matches nothing gets an
  // empty list and no error.
  Json progress = Json::array();
  for (const Row& row : call.db.Query(R"(
        SELECT bundle_id, status, adverts_seen, completed, next_advert_at FROM jigsaw_progress
        JOIN jigsaws ON jigsaws.id = jigsaw_id WHERE player_id = ? ORDER BY jigsaws.id)",
                                      {playerId})) {
    // The two reward fields keep their defaults, since Record doesn't read them.
    const Standing standing{.status = row.Int("status"),
                            .advertsSeen = row.Int("adverts_seen"),
                            .completed = row.Int("completed") != 0,
                            .nextAdvertAt = row.Int64("next_advert_at")};
    progress.push_back(Record(call, row.Text("bundle_id"), standing));
  }
  return Reply::Json(Json{{"JigsawsMeta", metas}, {"JigsawsProgress", progress}}.dump());
}

Reply GetJigsawProgress(Call& call) {
  const int playerId = call.Int("playerId");
  const std::string& bundleId = call.Text("jigsawId");
  const auto puzzle = FindPuzzle(call, bundleId);
  // An unknown puzzle is reported as locked, under the id that was asked for.
  return Reply::Json(Record(call, bundleId, puzzle ? StandingOf(call, playerId, puzzle->id) : Standing{}).dump());
}

/// A puzzle that is unlocked already, by this request's lost twin or otherwise, is not charged again.
Reply BuyJigsaw(Call& call) {
  const Player player = RequirePlayer(call, "playerId");
  const auto puzzle = FindPuzzle(call, call.Text("jigsawId"));
  if (!puzzle) return Reply::Json(Json{{"Status", kBuyFailed}, {"Brilliants", player.emeralds}}.dump());
  Standing standing = StandingOf(call, player.id, puzzle->id);
  // Captures the standing by reference, so an answer given after the purchase shows the new
  // status.
  const auto answer = [&](int status, int emeralds) {
    return Reply::Json(
        Json{{"Status", status}, {"Brilliants", emeralds}, {"JigsawProgress", Record(call, puzzle->bundleId, standing)}}
            .dump());
  };
  if (standing.status != kLocked) return answer(kBought, player.emeralds);
  // The charge comes before the unlocking, so a player who can't pay leaves with nothing changed.
  // At a price of 100 with one of 3 adverts seen, a balance of 70 pays 67 and keeps 3.
  const auto charged = ChangeBalances(call, player.id, -PriceAfter(*puzzle, standing.advertsSeen), 0);
  if (!charged) return answer(kTooFewEmeralds, player.emeralds);
  standing.status = kAvailable;
  Store(call, player.id, puzzle->id, standing);
  return answer(kBought, charged->emeralds);
}

}  // namespace

/// A request during the cool-down is taken for a repeat of the one that started it, and counts nothing.
Reply CountJigsawAdvert(Call& call) {
  const Player player = RequirePlayer(call, "playerId");
  const Puzzle puzzle = RequirePuzzle(call);
  Standing standing = StandingOf(call, player.id, puzzle.id);
  const auto answer = [&](int status) {
    return Reply::Json(Json{{"Status", status}, {"JigsawProgress", Record(call, puzzle.bundleId, standing)}}.dump());
  };
  // Checked before the cool-down and the count, so a repeat of the request that unlocked the
  // puzzle gets the same status again.
  if (standing.status != kLocked) return answer(kLastAdvert);
  if (puzzle.adverts == 0) return answer(kAdvertFailed);
  // With a cool-down of 30, an advert counted at 1000 makes a request at 1029 count nothing, while
  // one at 1030 counts.
  if (standing.nextAdvertAt > call.now) return answer(kOneMore);
  standing.advertsSeen += 1;
  // At least, not exactly: a player may already be past the number if the puzzle's advert count
  // has been lowered.
  const bool isLast = standing.advertsSeen >= puzzle.adverts;
  if (isLast) {
    standing.status = kAvailable;
    standing.nextAdvertAt = 0;
  } else {
    standing.nextAdvertAt = call.now + puzzle.cooldown;
  }
  Store(call, player.id, puzzle.id, standing);
  return answer(isLast ? kLastAdvert : kOneMore);
}

namespace {

Json Saved(int status, int reward, int emeralds) {
  return {{"Status", status}, {"Reward", reward}, {"Brilliants", emeralds}};
}

/// Only a finished puzzle goes back to available: this never unlocks one.
Reply SetAvailableJigsaw(Call& call) {
  const Player player = RequirePlayer(call, "playerId", "emei");
  const Puzzle puzzle = RequirePuzzle(call);
  Standing standing = StandingOf(call, player.id, puzzle.id);
  if (standing.status == kLocked) return Reply::Json(Saved(kUnexpected, 0, player.emeralds).dump());
  // The completed flag is left set, which is what makes the next completion a replay.
  standing.status = kAvailable;
  standing.rewardPaid = 0;  // A later completion is a replay, which pays nothing.
  Store(call, player.id, puzzle.id, standing);
  return Reply::Json(Saved(kSaved, 0, player.emeralds).dump());
}

/// The reward is paid on the first completion only.
Reply SetCompleteJigsaw(Call& call) {
  const Player player = RequirePlayer(call, "playerId", "emei");
  const Puzzle puzzle = RequirePuzzle(call);
  Standing standing = StandingOf(call, player.id, puzzle.id);
  if (standing.status == kLocked) return Reply::Json(Saved(kUnexpected, 0, player.emeralds).dump());
  int emeralds = player.emeralds;
  int reward = 0;
  // Tests the flag and not the status, because a replayed puzzle is available again though its
  // reward has been paid.
  if (!standing.completed) {
    const auto paid = ChangeBalances(call, player.id, puzzle.reward, 0);
    if (!paid) throw ScriptError(ErrorCode::kInternal, "the reward could not be booked");
    emeralds = paid->emeralds;
    reward = puzzle.reward;
    standing.completed = true;
    // Set only when the reward is paid, so repeats don't lengthen the window. A reward of 50 paid
    // at 1000 is reported again at 1119, but at 1120 the answer is 0.
    standing.rewardedAt = call.now;
    standing.rewardPaid = reward;
  } else if (call.now - standing.rewardedAt < kRewardRepeatWindow) {
    // The lost reply of the first completion: the same answer, and nothing paid.
    reward = standing.rewardPaid;
  }
  standing.status = kComplete;
  Store(call, player.id, puzzle.id, standing);
  return Reply::Json(Saved(kSaved, reward, emeralds).dump());
}

// The defaults of a progress row match those of Standing. The primary key on player and puzzle is
// what the upsert in Store conflicts on, so it must stay unique.
constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS jigsaws (
    id INTEGER PRIMARY KEY,
    bundle_id TEXT UNIQUE NOT NULL,
    price INTEGER NOT NULL,
    adverts INTEGER NOT NULL DEFAULT 0,
    reward INTEGER NOT NULL DEFAULT 0,
    cooldown INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE IF NOT EXISTS jigsaw_progress (
    player_id INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    jigsaw_id INTEGER NOT NULL REFERENCES jigsaws ON DELETE CASCADE,
    status INTEGER NOT NULL DEFAULT 0,
    adverts_seen INTEGER NOT NULL DEFAULT 0,
    completed INTEGER NOT NULL DEFAULT 0,
    next_advert_at INTEGER NOT NULL DEFAULT 0,
    rewarded_at INTEGER NOT NULL DEFAULT 0,
    reward_paid INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, jigsaw_id)))";

// The two scripts registered as reading store nothing. Counting an advert isn't listed here, as it
// is reached through the script that first checks the bearer token and the device.
const ScriptFamily kFamily(kSchema,
                           {
                               ScriptFamily::Reading("0211Php/jigsaw/getJigsaws.php", GetJigsaws),
                               ScriptFamily::Reading("0211Php/jigsaw/getJigsawProgress.php", GetJigsawProgress),
                               {"0211Php/jigsaw/buyJigsaw.php", BuyJigsaw},
                               {"0211Php/jigsaw/setAvailableJigsaw.php", SetAvailableJigsaw},
                               {"0211Php/jigsaw/setCompleteJigsaw.php", SetCompleteJigsaw},
                           });

}  // namespace
}  // namespace localserver
