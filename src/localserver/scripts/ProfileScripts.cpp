/*
 * Loads and saves the flag lists of a player's avatars and covers, kept in `profiles`. Both saves
 * come from SaveOwned, which proves the player, checks the list, makes sure of the row and stores
 * the old and new flags united. Loading creates the row too, since ProfileOf fails without one.
 */
#include <fmt/format.h>

#include "localserver/scripts/Players.h"

namespace localserver {
namespace {

// Counts the dashes too: the longest odd length is 999, which is 500 flags.
constexpr std::size_t kLongestFlagList = 1'000;
constexpr std::size_t kListBody = 256 << 10;

/// "1-0-1": a flag at every even position and a dash at every odd one.
bool IsFlagList(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i % 2 == 0 ? text[i] != '0' && text[i] != '1' : text[i] != '-') return false;
  }
  return text.size() % 2 == 1 && text.size() <= kLongestFlagList;
}

// "1-0-1" and "0-1" give "1-1-1": the longer list keeps its tail, and its dashes stay.
std::string UniteFlags(std::string longer, std::string shorter) {
  if (longer.size() < shorter.size()) std::swap(longer, shorter);
  for (std::size_t i = 0; i < shorter.size(); ++i) {
    if (shorter[i] == '1') longer[i] = '1';
  }
  return longer;
}

/// True when the player had no row yet.
bool EnsureProfile(const Call& call, const Player& player) {
  return call.db.Execute("INSERT INTO profiles (player_id) VALUES (?) ON CONFLICT DO NOTHING", {player.id}) > 0;
}

Row ProfileOf(const Call& call, const Player& player) {
  return call.db.Query("SELECT * FROM profiles WHERE player_id = ?", {player.id}).at(0);
}

Reply LoadOwned(Call& call) {
  const std::optional<Player> player = NamedPlayer(call, "UserId");
  if (!player) return "false2";
  // Only the load that creates the row gets this fixed reply; a row left untouched since then
  // gives "1####1".
  if (EnsureProfile(call, *player)) return "1-1";
  const Row profile = ProfileOf(call, *player);
  return fmt::format("{}####{}", profile.Text("avatars"), profile.Text("covers"));
}

/// A save only ever adds: a list sent before the load arrived must not take away what was paid for.
ScriptFamily::Script SaveOwned(const char* field, const char* column) {
  return [=](Call& call) -> Reply {
    const Player player = RequirePlayer(call, "UserId");
    if (!IsFlagList(call.Text(field))) return "false2";
    EnsureProfile(call, player);
    // A placeholder cannot stand for a column name, so `column` is formatted in and must stay a
    // literal from the table below, never request data.
    call.db.Execute(fmt::format("UPDATE profiles SET {} = ? WHERE player_id = ?", column),
                    {UniteFlags(ProfileOf(call, player).Text(column), call.Text(field)), player.id});
    return "true";
  };
}

constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS profiles (
    player_id INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
    avatars TEXT NOT NULL DEFAULT '1',
    covers TEXT NOT NULL DEFAULT '1'))";

const ScriptFamily kFamily(kSchema, {
                                        {"0211Php/PhpSaveLoadPlayerAvatarsCovers.php", LoadOwned},
                                        {"0211Php/PhpSaveAvatars.php", SaveOwned("buyedAvatars", "avatars"), kListBody},
                                        {"0211Php/PhpSaveCovers.php", SaveOwned("buyedCover", "covers"), kListBody},
                                    });

}  // namespace
}  // namespace localserver
