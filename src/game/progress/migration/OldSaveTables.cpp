/*
 * Holds the fixed tables that the migration needs to interpret an old save: the stat names of each
 * story, the cut-scene ids that belong to it, and the outfit items that count as wheel prizes. All
 * three are keyed by story id and are read through the small lookup functions at the end. A story
 * without an entry is not an error: it has no stats, no cut-scenes or no prizes. Cut-scenes and
 * prizes are stored as id ranges and share one membership test.
 */
#include "game/progress/migration/OldSaveTables.h"

#include <algorithm>
#include <map>

namespace game {
namespace {

// Both ends belong to the range. With one number given, `last` takes the value of `first`, so {54}
// covers 54 alone and {11, 12} covers two ids.
struct IdRange {
  int first;
  int last = first;
};
using IdRanges = std::vector<IdRange>;

// Item ids are counted separately for each kind, hence a list for each. In story 7 the number 69
// is a prize as a face and as clothes, but not as hair. Jewelry has no list, so it is never a
// prize.
struct WheelPrizes {
  IdRanges faces;
  IdRanges hairs;
  IdRanges clothes;
  IdRanges accessories;
};

// The converter uses these strings as keys into the document's stats and as the names of the new
// ones. Spelling and letter case are therefore part of the data: correcting a name would break the
// lookup.
const std::map<int, std::vector<std::string>> kStatsByStory = {
    {1, {"slava", "voinstvennist", "mudrost", "vepr", "raven"}},
    {2, {"rebel", "philosopher", "inventor", "influence"}},
    {3, {"Duh", "Hriz", "Sacura"}},
    {4, {"More", "Zemla", "Pochest", "Resitelnost", "Stepennost"}},
    {5, {"Adventurism", "Prudence", "prophet", "alchemist", "coquette", "modestwoman"}},
    {6, {"Rogue", "Saint", "caster", "cleric", "LotusPetals"}},
    {7, {"Respect", "Trust", "Grimoire", "Element", "Status"}},
    {8, {"Forgiveness", "Freeze", "Hit", "Revenge", "Run", "Shaman", "Shooter", "Codeofhonour"}},
    {9, {"Hunter", "Predator", "Vigilance", "Readingemotions", "Threadsoffate"}},
    {10, {"Fobia", "Skill", "Eva", "Lilit"}},
    {11, {"Cunning", "Nobility", "Mercy", "Ego", "Heroism", "Pyrokinesis"}},
    {12, {"Snake", "Dove", "Wolf", "Duty", "Will", "Fragments"}},
    {13, {"TimeStat", "SpaceStat"}},
    {14, {"Hurricane", "Cold", "White", "Dark", "Whispers", "Songs"}},
    {15, {"Poison", "Silk", "WeavingWeb"}},
    {16, {"Reason", "Feelings", "Quill", "Fan", "Reputation"}},
    {17, {"Comedy", "Tragedy", "Erinye", "Hero", "Talents", "HornOfPlenty"}},
    {18, {"Innovator", "Wine", "Recognition"}},
    {19, {"LadyMacbeth", "Ophelia", "Sos", "SecretKey"}},
    {20, {"Authority", "Sensitivity", "Echoes", "Teamspirit"}},
    {21, {"Day", "Night", "BelovedSister"}},
};

// clang-format off
const std::map<int, IdRanges> kCutScenesByStory = {
    {1, {{11, 12}, {15, 20}, {30, 31}, {42, 49}, {54}, {79, 83}, {159, 162}, {167, 170}, {278, 290}, {438, 457},
        {686, 709}, {1056, 1079}, {1334, 1357}, {1410, 1413}, {1819, 1838}, {2189, 2224}}},
    {2, {{9, 10}, {13, 14}, {27, 29}, {50, 53}, {71, 74}, {84}, {145, 158}, {171, 173}, {228, 249}, {398, 409},
        {458, 465}, {619, 638}, {831, 946}}},
    {3, {{1, 8}, {21, 23}, {32}, {36}, {38}, {60, 63}, {70}, {90, 92}, {220, 227}, {377, 397}, {606, 618}}},
    {4, {{24, 26}, {33, 35}, {37}, {39, 41}, {64, 69}, {93, 107}, {110, 112}, {174, 193}, {311, 339}, {480, 493},
        {534, 537}, {791, 830}, {1245, 1268}, {1595, 1623}, {1996, 2013}, {2468, 2543}}},
    {5, {{55, 59}, {75, 78}, {85, 89}, {108, 109}, {113, 144}, {163, 166}, {194, 219}, {266, 277}, {340, 376},
        {494, 533}, {710, 739}, {755, 762}, {1080, 1129}, {1188, 1244}, {1358, 1409}, {1570, 1594}, {1624, 1706}}},
    {6, {{250, 265}, {291, 310}, {410, 437}, {586, 605}, {763, 790}, {947, 950}, {1160, 1187}, {1729, 1756},
        {1971, 1995}, {2434, 2461}, {2941, 2964}, {3206, 3246}, {3985, 4007}, {4953, 5038}}},
    {7, {{466, 479}, {538, 585}, {639, 685}, {740, 754}, {1025, 1055}, {1130, 1135}, {1489, 1524}, {1793, 1818},
        {2225, 2264}, {3122, 3155}, {4838, 4877}, {4881, 4940}, {6965, 7239}, {8854, 9063}, {10593, 11494},
        {11947, 12052}}},
    {8, {{951, 1024}, {1136, 1137}, {1269, 1333}, {1414, 1488}, {1707, 1728}, {1856, 1940}, {2113, 2188}, {2544, 2580},
        {2707, 2907}, {2965, 3033}, {3657, 3669}, {3682, 3685}, {3698, 3733}, {3746, 3749}, {3762, 3769}, {4008, 4087},
        {5218, 5353}, {6803, 6867}, {8556, 8773}}},
    {9, {{1138, 1159}, {1525, 1569}, {1757, 1792}, {1941, 1970}, {2077, 2112}, {2397, 2433}, {2463, 2467}, {2908, 2940},
        {3156, 3205}, {3951, 3984}, {4800, 4837}, {5189, 5217}, {6868, 6964}}},
    {10, {{1839, 1855}, {2014, 2076}, {2265, 2396}, {2462}, {2581}, {2586}, {2591}, {2596}, {2601}, {2606, 2686},
         {3034, 3121}, {3521, 3656}, {4650, 4799}, {6226, 6802}, {7240, 7864}, {9694, 10018}, {10235, 10561},
         {12391, 14190}}},
    {11, {{3247, 3520}, {3770, 3950}, {4528, 4649}, {5039, 5188}, {9604, 9693}, {10562, 10592}}},
    {12, {{4088, 4527}, {4878, 4880}, {5354, 6225}, {7865, 8555}, {9064, 9603}, {10073, 10108}, {11623, 11946},
         {14191, 14694}, {15574, 16401}, {17520, 18529}}},
    {13, {{4941, 4952}}},
    {14, {{8774, 8853}, {10109, 10234}, {12053, 12178}, {15122, 15322}, {17119, 17244}, {18830, 19006}}},
    {15, {{10019, 10072}}},
    {16, {{11495, 11622}, {12179, 12390}, {14882, 15121}, {16402, 16762}, {18530, 18829}}},
    {17, {{14695, 14881}, {15328, 15507}, {16849, 17118}, {19868, 20018}, {20067}}},
    {18, {{15323, 15327}, {15513, 15572}}},
    {19, {{15508, 15512}, {15573}, {17245, 17338}, {17344}, {17350}, {17356}, {17362}, {17368, 17398}, {17400, 17519},
         {19508, 19867}, {20068, 20189}}},
    {20, {{16763, 16848}, {17399}, {19007, 19507}}},
    {21, {{20019, 20066}}},
};

// Lists that are not named in an entry stay empty and match nothing. Stories 2, 3, 13, 15 and 21
// have no entry, so their items all stay in the slot and the purchases.
const std::map<int, WheelPrizes> kWheelPrizesByStory = {
    {1, {.hairs = {{157, 161}, {216, 221}}, .clothes = {{52}, {68}}}},
    {4, {.hairs = {{132, 138}, {163, 168}, {222, 227}}, .clothes = {{39}, {46}, {56}}}},
    {5, {.hairs = {{290, 299}, {528, 537}}, .clothes = {{54}, {83}}}},
    {6, {.faces = {{64, 67}}, .hairs = {{94, 97}, {137, 142}, {177, 182}, {205, 210}, {271, 276}}, .clothes = {{23},
        {34}, {44}, {51}, {69}}}},
    {7, {.faces = {{60, 69}}, .hairs = {{93, 98}, {148, 153}, {226, 231}, {256, 261}, {298, 304}, {341, 346}},
        .clothes = {{16}, {32}, {51}, {59}, {69}, {79}}}},
    {8, {.hairs = {{40, 45}, {88, 93}, {130, 135}, {172, 177}, {214, 219}}, .clothes = {{5}, {15}, {25}, {36}, {46}}}},
    {9, {.faces = {{65, 69}}, .hairs = {{41, 46}, {130, 135}, {196, 201}, {268, 273}}, .clothes = {{4}, {24}, {40},
        {54}}, .accessories = {{19}}}},
    {10, {.faces = {{35, 39}, {55, 59}}, .hairs = {{25, 29}, {95, 99}, {149, 153}, {184, 188}, {252, 261}},
         .clothes = {{5}, {25}, {38}, {48}, {67}}}},
    {11, {.hairs = {{36, 42}, {109, 115}}, .clothes = {{10}, {24}}}},
    {12, {.faces = {{24, 29}, {78, 83}, {96, 101}}, .hairs = {{32, 37}, {129, 134}, {183, 194}}, .clothes = {{4}, {28},
         {38}}}},
    {14, {.faces = {{40, 44}}, .hairs = {{36, 40}, {118, 127}, {146, 150}}, .clothes = {{4}, {19}, {23}}}},
    {16, {.faces = {{25, 29}}, .hairs = {{48, 53}, {102, 107}, {140, 145}}, .clothes = {{7}, {18}, {25}}}},
    {17, {.hairs = {{40, 45}, {110, 115}}, .clothes = {{5}, {18}}}},
    {18, {.faces = {{1}}, .hairs = {{36, 39}}, .clothes = {{7}}}},
    {19, {.faces = {{30, 39}, {70, 79}}, .hairs = {{46, 51}, {106, 111}}, .clothes = {{5}, {15}}}},
    {20, {.hairs = {{41, 45}}, .clothes = {{9}}}},
};
// clang-format on

bool Holds(const IdRanges& ranges, int id) {
  // Each range is tested in turn, so the tables need not be sorted, and an empty list gives false.
  // With story 8's hair, 45 is inside 40 to 45, while 46 falls in the gap before 88.
  return std::ranges::any_of(ranges, [id](const IdRange& range) { return range.first <= id && id <= range.last; });
}

}  // namespace

std::vector<std::string> OldStatNames(int storyId) {
  // `at` would throw for an unknown story, so `contains` is asked first. The caller gets its own
  // copy of the names.
  return kStatsByStory.contains(storyId) ? kStatsByStory.at(storyId) : std::vector<std::string>();
}

std::vector<std::string> AllOldStatNames() {
  std::vector<std::string> all;
  // The map is ordered by id, so the names of story 1 come first. A name used by two stories would
  // appear twice.
  for (const auto& [storyId, names] : kStatsByStory) all.insert(all.end(), names.begin(), names.end());
  return all;
}

// Lets the converter tell a story that the table does not know from one whose cut-scenes were
// simply not seen: the first keeps its present set, the second has it cleared.
bool HasOldCutScenes(int storyId) { return kCutScenesByStory.contains(storyId); }

bool IsOldCutSceneOf(int storyId, int cutSceneId) {
  // The first test also guards `at`, which throws for a story without an entry. Ids of different
  // stories interleave, so the story matters: 11 and 12 belong to story 1, 13 and 14 to story 2.
  // Gaps count too: story 10 has 2581 and 2586, but not 2582 to 2585.
  return HasOldCutScenes(storyId) && Holds(kCutScenesByStory.at(storyId), cutSceneId);
}

bool FortuneWheelMigrationList::IsGlobalOutfit(int storyId, int wardrobeId, OutfitType itemType, int itemId) {
  // Prizes are defined for wardrobe 0 alone; another wardrobe id gives false before the table is
  // read. The story check must precede `at` below.
  if (wardrobeId != 0 || !kWheelPrizesByStory.contains(storyId)) return false;
  const WheelPrizes& prizes = kWheelPrizesByStory.at(storyId);
  switch (itemType) {
    case OutfitType::FACE:
      return Holds(prizes.faces, itemId);
    case OutfitType::HAIR:
      return Holds(prizes.hairs, itemId);
    case OutfitType::CLOTHES:
      return Holds(prizes.clothes, itemId);
    case OutfitType::ACCESSORY:
      return Holds(prizes.accessories, itemId);
    // Jewelry ends up here, as would a kind added later without a prize list of its own.
    default:
      return false;
  }
}

}  // namespace game
