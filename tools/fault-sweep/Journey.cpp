/*
 * Plays a fixed route through story 1 into its second chapter, then home and to a paid spin of the
 * wheel, and checks what the server and the device hold afterwards. MakeJourney gives the
 * traveller one goal after another, each with the controls that may lead to it.
 * CheckJourneyOutcome belongs after it, as its expected values hold for this route alone: a change
 * to a price, gift or step on the way must be matched in the constants.
 */
#include "Journey.h"

#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SceneNames.h"
#include "game/progress/ProgressService.h"

namespace playtest {
namespace {

constexpr int kStory = 1;
/// The welcome gift, less the choice and the cloak, with the chapter's bonus, and the spin's price and prize.
constexpr int kEmeraldsAtEnd = 200 - 10 - 12 + 15 - 10 + 25;
constexpr int kKeysAtEnd = 1;
/// Two automatic saves.
constexpr double kTimeToSettle = 11;

// Flattens a result for comparison: commas between columns, semicolons between rows. No rows give
// an empty string.
std::string Stored(Player& player, const std::string& query) {
  std::vector<std::string> rows;
  for (const auto& row : player.Server().Sql(query)) rows.push_back(engine::Join(row, ","));
  return engine::Join(rows, ";");
}

std::vector<std::string> Differences(Player& player) {
  std::vector<std::string> differences;
  const auto expect = [&](const char* what, const std::string& found, const std::string& wanted) {
    // The whole values are compared, but at most 60 characters of each are shown, as progress and
    // story data can be long.
    if (found != wanted) differences.push_back(fmt::format("{}: {:.60} instead of {:.60}", what, found, wanted));
  };
  // 200 - 10 - 12 + 15 - 10 + 25 is 208, so both sides must read "208,1".
  const std::string balances = fmt::format("{},{}", kEmeraldsAtEnd, kKeysAtEnd);
  const engine::Preferences& prefs = engine::Prefs();
  expect("the server's balances", Stored(player, "SELECT emeralds, keys FROM players"), balances);
  expect("the device's balances",
         fmt::format("{},{}", prefs.GetInt(game::pref::kEmeralds), prefs.GetInt(game::pref::kKeys)), balances);

  const engine::Inject<game::ProgressService> progress;
  const auto& data = progress->GetStoryDataInfo(kStory).Data;
  const auto stored = [&](const char* columns, const char* table) {
    return Stored(player, fmt::format("SELECT {} FROM {} WHERE story_id = {}", columns, table, kStory));
  };
  // Here the wanted value is the device's own progress, so this checks that the two agree, not
  // what they contain.
  expect("the slot", stored("progress", "slots"), progress->GetCurrentSlot(kStory).ProgressJson());
  expect("the story's data", stored("data", "stories"), data.Text());
  expect("the position", stored("book, chapter", "slots"), "1,2");
  expect("the checkpoints", stored("count(*)", "checkpoints"), "3");  // The book's and both chapters'.
  expect("the paid choices", stored("data ->> 'PaidChoices'", "stories"), "[1]");
  const bool ownsCloak = progress->Purchased(kStory, 0).Has(game::OutfitType::CLOTHES, 1);
  expect("the cloak", ownsCloak ? "owned" : "missing", "owned");
  return differences;
}

}  // namespace

void MakeJourney(Player& player, Traveller& traveller) {
  player.Play("include tests/play/common/journey-setting.play");
  const auto reach = [&](const std::string& word, const std::string& controls) {
    // Any leg may have to find its way back into the story, so those controls are added to its
    // own.
    traveller.Reach(word, [&] { return Shows(word); }, fmt::format("{} {}", controls, kWayIntoStory));
  };
  reach(R"("Dressed.")", "Appearance/Done");
  reach(R"("Paid.")", R"("Pay the toll")");
  reach(R"("Bought.")", "OutfitShop/Paid OutfitShop/Next");
  reach(R"("The second chapter.")", "NextChapter");
  traveller.Reach(
      "the home screen", [] { return game::scenes::IsActive(game::scenes::kHome); },
      "Page/Back @SettingsVihod MenuLeave MenuButton MenuCorner");
  // Needs a single row with a count of 3; a second row would make the text differ.
  const auto hasSpun = [&] { return Stored(player, "SELECT spins FROM wheels") == "3"; };
  traveller.Reach("a spin", hasSpun, "SpinPaid OpenWheel");
  traveller.Reach("leaving the wheel", [] { return !Shows("CanvasRuletka"); }, "Reward/Take CloseWheel");
}

void CheckJourneyOutcome(Player& player) {
  // Asks again until the saves have arrived; only differences that outlast the wait are thrown,
  // all in one message.
  if (player.WaitUntil([&] { return Differences(player).empty(); }, kTimeToSettle)) return;
  throw std::runtime_error(engine::Join(Differences(player), "; "));
}

}  // namespace playtest
