/*
 * Checks the small helpers for times, strings, languages, plural forms, versions and server
 * replies, mostly at the edges of their input. They are called directly, without a world or a
 * scene, so each expectation stands alone. Bad input is answered in different ways, and the tests
 * pin down which: some helpers fall back on a default, some return an empty optional, and others
 * throw.
 */
#include <gtest/gtest.h>

#include "game/core/Device.h"
#include "game/core/Lang.h"
#include "game/core/ReplyText.h"
#include "game/core/TextVariables.h"
#include "game/core/TimeUtils.h"
#include "game/core/loading/AppVersion.h"
#include "game/core/loading/ConfigService.h"
#include "game/core/loading/PlayerRecord.h"
#include "game/core/utils/StringExtension.h"
#include "game/core/utils/TextureDownloader.h"
#include "game/home/account/AccountRecord.h"

namespace game {
namespace {

using namespace std::chrono_literals;

TEST(TimeUtils, WritesTimers) {
  // 3725 is 3600 + 2 * 60 + 5. Negative times show as zero, and hours may grow past two digits;
  // the shorter format drops the hour altogether.
  EXPECT_EQ(TimeUtils::ConvertToTimerFormat(3725), "01:02:05");
  EXPECT_EQ(TimeUtils::ConvertToTimerFormat(-5), "00:00:00");
  EXPECT_EQ(TimeUtils::ConvertToTimerFormat(360000), "100:00:00");
  EXPECT_EQ(TimeUtils::ConvertToMMSSTimerFormat(3725), "02:05");
  // Without seconds the timer shows the full minutes plus one, so 59 gives 0 + 1 and 60 gives 1 +
  // 1. It reads zero only for times that have run out.
  for (const auto& [seconds, text] : {std::pair{0, "00:01"}, {59, "00:01"}, {60, "00:02"}, {-61, "00:00"}}) {
    EXPECT_EQ(TimeUtils::ConvertToTimerWithoutSeconds(seconds), text);
  }
  EXPECT_EQ(TimeUtils::ConvertToDateTimeFormat(0), "01.01.1970 00:00");
}

TEST(TimeUtils, KnowsTheEndOfTheGameDayAndOfItsOwnRange) {
  // 21:00 UTC is midnight at UTC+3. Half a second before it counts as a full second, and midnight
  // itself already belongs to the new day, with 86400 seconds to go instead of 0.
  const auto midnight = TimeUtils::FromUtc({2026, 3, 1, 21, 0, 0});
  EXPECT_EQ(TimeUtils::SecondsToNextMidnightUtcPlus3(midnight - 500ms), 1);
  EXPECT_EQ(TimeUtils::SecondsToNextMidnightUtcPlus3(midnight), 86400);
  // A 32-bit count of seconds ends in January 2038, so later dates stop at the greatest int
  // instead of wrapping round to a negative one.
  EXPECT_EQ(TimeUtils::ToUnixTimestamp(TimeUtils::FromUtc({.year = 2040})), INT_MAX);
  EXPECT_THROW(TimeUtils::FromUtc({2026, 2, 30}), std::invalid_argument);
  EXPECT_THROW(TimeUtils::FromUtc({0, 0, 0}), std::invalid_argument);
}

TEST(StringExtension, CountsCharactersAndConvertsCase) {
  using namespace StringExtension;
  // The limit includes the suffix: three letters and three dots make 6. A text of exactly the
  // limit stays whole.
  EXPECT_EQ(Truncate("абвгдежзик", 6, "..."), "абв...");
  EXPECT_EQ(Truncate("абвгдежзик", 10, "..."), "абвгдежзик");
  // The mark is found even behind a space, and white space goes at both ends. The escape takes
  // exactly four hex digits, so the letters after it are not swallowed.
  EXPECT_EQ(StripBOM(" \uFEFFabc\n"), "abc");
  EXPECT_EQ(Capitalize("ёж") + Uncapitalize("AB") + Capitalize(""), "ЁжaB");
  EXPECT_EQ(CamelCaseToUnderscore("camelCaseText"), "CAMEL_CASE_TEXT");
  // An underscore at the start disappears, while one at the end has no letter to raise and stays.
  for (const auto& [from, to] : {std::pair{"CAMEL_CASE", "CamelCase"}, {"_abc", "Abc"}, {"abc_", "Abc_"}}) {
    EXPECT_EQ(UnderscoreToCamelCase(from), to);
  }
}

TEST(Lang, FollowsTheDeviceAndFallsBackOnEnglish) {
  using namespace LangTypeExtensions;
  for (const char* code : {"ru", "uk", "be"}) EXPECT_EQ(FromSystemLang(code), Lang::RU);
  EXPECT_EQ(FromSystemLang("de"), Lang::EN);
  // An index out of range gives English, whereas an unknown name throws.
  EXPECT_EQ(GetLangByIndex(7), Lang::EN);
  EXPECT_EQ(ValueOf("RU"), Lang::RU);
  EXPECT_THROW(ValueOf("de"), std::invalid_argument);
}

TEST(Lang, WritesAPercentageAsTheLanguageWritesNumbers) {
  EXPECT_EQ(PercentText(60, Lang::EN), "60.00%");
  EXPECT_EQ(PercentText(60, Lang::RU), "60,00%");
  // Rounded to two decimals, which carries over into the whole part.
  EXPECT_EQ(PercentText(99.999, Lang::RU), "100,00%");
}

TEST(TextVariables, PutsEachNumberBeforeTheWordInItsOwnForm) {
  // Three forms follow the Russian rule: the last digit chooses, 1 for the first form and 2 to 4
  // for the second, except that 11 to 14 take the third. So 21 takes the first form but 111 the
  // third. The sign does not matter.
  constexpr std::string_view kRussian = "изумруд|изумруда|изумрудов";
  for (const auto& [count, form] : {std::pair{1, "изумруд"},
                                    {21, "изумруд"},
                                    {101, "изумруд"},
                                    {-1, "изумруд"},
                                    {2, "изумруда"},
                                    {4, "изумруда"},
                                    {23, "изумруда"},
                                    {0, "изумрудов"},
                                    {5, "изумрудов"},
                                    {11, "изумрудов"},
                                    {12, "изумрудов"},
                                    {14, "изумрудов"},
                                    {20, "изумрудов"},
                                    {111, "изумрудов"},
                                    {112, "изумрудов"}}) {
    EXPECT_EQ(PluralForm(count, kRussian), form) << count;
  }
  // With two forms only 1 is singular, so 21 is plural here.
  for (const auto& [count, form] : {std::pair{1, "emerald"}, {0, "emeralds"}, {21, "emeralds"}}) {
    EXPECT_EQ(PluralForm(count, "emerald|emeralds"), form) << count;
  }
  // This number has no positive counterpart in 64 bits, so the sign cannot simply be dropped by
  // negating it. It ends in 08, which asks for the third form.
  EXPECT_EQ(PluralForm(INT64_MIN, kRussian), "изумрудов");

  const TextVariables prices = {{"price", "21"}, {"balance", "3"}};
  EXPECT_EQ(FillVariables("{price} {price|изумруд|изумруда|изумрудов}, у вас {balance} {balance|изумруд|изумруда|"
                          "изумрудов}; {price|один|два|пять}",
                          prices),
            "21 изумруд, у вас 3 изумруда; один");
  // A value that is no number, a place without its value and one left open stay readable.
  EXPECT_EQ(FillVariables("{price|gem|gems} {count|gem|gems} {price|gem", {{"price", "a lot"}}),
            "gems {count|gem|gems} {price|gem");
}

TEST(AppVersion, ComparesNumbersFromTheLeft) {
  // A missing part ranks below a zero, so 2.5 comes before 2.5.0, and parts compare as numbers, so
  // 9 comes before 10.
  for (const auto& [lower, higher] : {std::pair{"2.5.1", "2.5.2"}, {"2.5", "2.5.0"}, {"2.9.9", "2.10"}}) {
    EXPECT_LT(ParseAppVersion(lower).value(), ParseAppVersion(higher).value());
  }
  for (const char* text : {"", "2", "2.x", "2.-1", "1.2.3.4.5", "2..1"}) EXPECT_FALSE(ParseAppVersion(text)) << text;
}

TEST(GlobalConfig, TakesTheFirstElementAtAnyDepth) {
  const auto config =
      GlobalConfig::Parse("<c><a><minAppVersion>1.2</minAppVersion></a><minAppVersion>9.9</minAppVersion></c>");
  // The first in reading order wins, although it lies deeper than the other.
  EXPECT_EQ(config.MinAppVersion, "1.2");
  EXPECT_FALSE(config.FortuneWheelVersion);
  // The element itself is complete, but the root is left open, so nothing is taken from the text.
  EXPECT_FALSE(GlobalConfig::Parse("<c><minAppVersion>1.2</minAppVersion>").MinAppVersion);
}

TEST(Replies, AreCleanedBeforeTheyAreRead) {
  EXPECT_EQ(CleanAsciiReply("\uFEFF no?email\r\n"), "noemail");
  // Cleaning turns this into "null", the reply for no player, which gives an empty result and not
  // an exception.
  EXPECT_FALSE(PlayerRecord::Parse(" nu ll\n"));
  // The fields are split at "#". The second may be empty, and whatever follows the sixth is
  // ignored.
  const PlayerRecord player = PlayerRecord::Parse("123##2# 50#7#1-4#ignored\r\n").value();
  EXPECT_EQ(std::tie(player.id, player.deviceState, player.emeralds, player.keys, player.dailyReward),
            std::tuple(123, 2, 50, 7, "1-4"));

  const AccountRecord account = AccountRecord::OfRecovery("1234567890%%%%a%%%%1%%%%1%%%%2%%%%3%%%%null\n");
  EXPECT_TRUE(account.isBlocked && account.isOnOtherDevice);
  EXPECT_EQ(PadPlayerId(account.playerId), "1234567890");
  EXPECT_EQ(PadPlayerId(player.id), "0000000123");
}

TEST(Replies, MalformedRecordsAreRefused) {
  // In turn: nothing at all, five fields where six are needed, an id that is no number, and a
  // number too large for an int.
  for (const char* reply : {"", "1#a#0#5#5", "x#a#0#5#5#d", "1#a#0#99999999999#5#d"}) {
    EXPECT_ANY_THROW(PlayerRecord::Parse(reply)) << reply;
  }
  // In turn: six fields where seven are needed, an id that is no number, and an empty fifth field.
  for (const char* reply : {"1%%%%%%%%%%%%%%%%1%%%%0", "x%%%%%%%%%%%%%%%%1%%%%0%%%%", "1%%%%%%%%%%%%%%%%%%%%0%%%%"}) {
    EXPECT_ANY_THROW(AccountRecord::OfRecovery(reply)) << reply;
  }
  EXPECT_ANY_THROW(AccountRecord::OfTakeover(1, "null"));
}

TEST(TextureDownloader, RefusesNamesThatLeaveItsFolder) {
  // Even "a/b", which would stay below the folder, is refused: a name has to be a single plain
  // part of a path.
  for (const char* name : {"../x", "a/b", "..", ""}) {
    EXPECT_THROW(TextureDownloader::GetPath(name), std::invalid_argument) << name;
  }
}

}  // namespace
}  // namespace game
