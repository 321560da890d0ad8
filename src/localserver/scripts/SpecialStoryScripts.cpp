#include "localserver/scripts/Players.h"

namespace localserver {
namespace {

bool IsUnlocked(const Call& call, const Player& player, int storyId) {
  return call.db.QueryOne("SELECT 1 FROM unlocked_stories WHERE player_id = ? AND story_id = ?", {player.id, storyId})
      .has_value();
}

ScriptFamily::Script CheckStory(int storyId) {
  return [storyId](Call& call) -> Reply {
    const std::optional<Player> player = NamedPlayer(call, "id");
    return player && IsUnlocked(call, *player, storyId) ? "trueest" : "false";
  };
}

ScriptFamily::Script BuyStory(int storyId) {
  return [storyId](Call& call) -> Reply {
    const Player player = RequirePlayer(call, "id");
    if (!IsUnlocked(call, player, storyId)) {
      const auto offer = call.db.QueryOne("SELECT price FROM special_stories WHERE story_id = ?", {storyId});
      if (!offer || !ChangeBalances(call, player.id, -offer->Int("price"), 0)) return "false";
      call.db.Execute("INSERT INTO unlocked_stories (player_id, story_id) VALUES (?, ?)", {player.id, storyId});
    }
    return "trueestAdd";
  };
}

constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS special_stories (story_id INTEGER PRIMARY KEY, price INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS unlocked_stories (
    player_id INTEGER REFERENCES players ON DELETE CASCADE,
    story_id INTEGER,
    PRIMARY KEY (player_id, story_id)))";

const ScriptFamily kFamily(kSchema, {
                                        ScriptFamily::Reading("0211Php/LoadPromoCode.php", CheckStory(13)),
                                        ScriptFamily::Reading("0211Php/LoadPromoCodeStory15.php", CheckStory(15)),
                                        ScriptFamily::Reading("0211Php/LoadPromoCodeStory21.php", CheckStory(21)),
                                        {"0211Php/BuyPromoCodeForEmeralds.php", BuyStory(13)},
                                        {"0211Php/BuyPromoCodeForEmeraldsStory15.php", BuyStory(15)},
                                        {"0211Php/BuyPromoCodeForEmeraldsStory21.php", BuyStory(21)},
                                    });

}  // namespace
}  // namespace localserver
