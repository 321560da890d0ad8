/*
 * Makes old saves for the migration tests, as JSON and as the text that the server holds.
 * BuildOldSave joins the members common to both layouts with one layout's wardrobes, turns each
 * into a list by story number, and then adds what the save holds by book or once for all stories.
 * Item numbers differ by moment, and worn names by moment and wardrobe, so a value that lands in
 * the wrong place shows in a comparison.
 */
#include "tests/game/progress/OldSaveBuilder.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

using Json = nlohmann::json;

// array() keeps this a list whatever the two values are. With bare braces the library turns a list
// of name and value pairs into an object, which is what Record relies on.
Json List(const Json& first, const Json& second) { return Json::array({first, second}); }
Json Record(const std::string& member, const Json& value) { return {{member, value}}; }

// The position in the list is the item's number, so Only(2) is [0, 0, 1], and the list ends at the
// item.
std::vector<int> Only(int item) {
  std::vector<int> flags(item + 1, 0);
  flags[item] = 1;
  return flags;
}

/// `moment` ends the names of the records, and `flagMoment` those of their flags.
Json Inventory(int available, const std::string& moment, const std::string& flagMoment,
               const std::string& accessoryMoment) {
  Json inventory;
  for (const std::string kind : {"Face", "Dress", "Hair", "Ukrasheniay"}) {
    // For Hair at the chapter's start this makes vseHairNachaloGlavi, with KuplenoHairNachaloGlavi
    // [0, 1] and DostupnoHairNachaloGlavi [0, 0, 0, 1].
    inventory["vse" + kind + moment] = {{"Kupleno" + kind + flagMoment, Only(1)},
                                        {"Dostupno" + kind + flagMoment, Only(available)}};
  }
  inventory["allAccessories" + accessoryMoment] = {{"BuyedAccessories" + accessoryMoment, Only(1)},
                                                   {"AvailableAccessories" + accessoryMoment, Only(available)}};
  return inventory;
}

Json CurrentInventory() { return Inventory(2, "", "", ""); }
Json ChapterInventory() { return Inventory(3, "NachaloGlavi", "NachaloGlavi", "BeginnigOfTheChapter"); }
Json BookInventories() {
  Json books;
  for (int book = 0; book <= 2; ++book) {
    // Book 2 gets number 3 + 2 = 5. The records end in NachaloKnigi but their flags in
    // NachaloGlavi, so Inventory has to take the two endings apart.
    books.push_back(Inventory(3 + book, "NachaloKnigi", "NachaloGlavi", "BeginnigOfTheBook"));
  }
  return Record("garderobNachaloKnigi", books);
}

Json WornNames(const std::string& member, const std::string& what) {
  return Record(member, List(what + " 0", what + " 1"));
}

// Accessories are not in this table, since their members follow another naming pattern and are
// written out where they are needed.
const std::pair<std::string, std::string> kWornKinds[] = {
    {"FaceNow", "face"}, {"DressNow", "clothes"}, {"HairNow", "hair"}, {"UkrasheniyaNow", "jewelry"}};
const std::pair<std::string, std::string> kMoments[] = {{"", " now"}, {"NachaloGlavi", " chapter"}};

Json OlderWardrobe() {
  Json story = {{"vesInventar", CurrentInventory()},
                {"garderobNachaloglavis", ChapterInventory()},
                {"AllgarderobNachaloKnigi", BookInventories()},
                {"NumFace", 2},
                {"NumFaceNachaloGlavi", 3}};
  for (const auto& [suffix, moment] : kMoments) {
    for (const auto& [member, kind] : kWornKinds) story[member + suffix] = kind + moment + " 0";
  }
  return story;
}

Json NewerWardrobes() {
  Json story = {{"VesInventar", Record("NumberGarderob", List(CurrentInventory(), CurrentInventory()))},
                {"GarderobNachaloglavis", Record("NomerGarderoba", List(ChapterInventory(), ChapterInventory()))},
                {"AllGarderobNachaloKnigi", Record("NomerGarderoba", List(BookInventories(), BookInventories()))},
                {"NumFaceInGarderob", Record("NumFaceGarderob", List(2, 2))},
                {"NumFaceNachaloGlaviInGarderob", Record("NumFaceGarderobNachaloGlavi", List(3, 3))},
                {"EyesNowInWardrob", Record("EyesNow", List(1, 2))},
                {"AccessoriesNowInWardrob", WornNames("AccessoriesNow", "accessory now")},
                {"AccessoriesNowBeginningOfTheChapterInWardrob",
                 WornNames("AccessoriesNowBeginningOfTheChapter", "accessory chapter")}};
  for (const auto& [suffix, moment] : kMoments) {
    for (const auto& [member, kind] : kWornKinds) {
      // One result is HairNowNachaloGlaviInGarderob with HairNowNachaloGlavi inside it, holding
      // "hair chapter 0" and "hair chapter 1".
      story[member + suffix + "InGarderob"] = WornNames(member + suffix, kind + moment);
    }
  }
  return story;
}

Json WornAtBookStart(int book) {
  const std::string moment = fmt::format(" book{}", book);
  Json story = {
      {"NumFaceNachaloKnigi", Record("NumFaceGarderob", List(3 + book, 3 + book))},
      {"AccessoriesNowBeginningOfTheBook", WornNames("AccessoriesNowBeginningOfTheBook", "accessory" + moment)}};
  for (const auto& [member, kind] : kWornKinds) {
    // The face's inner member keeps its plain name, FaceNow, while the others repeat the
    // NachaloKnigi ending.
    story[member + "NachaloKnigi"] = WornNames(kind == "face" ? member : member + "NachaloKnigi", kind + moment);
  }
  return story;
}

Json CommonToBothLayouts() {
  Json story = Json::parse(R"({
    "prohozhdenie": {"HistoriSeriyaOne": 1, "EndHistory": 0, "HistoryWasEnd": 1, "Achievement": [0, 2],
                     "BookOpenseriya": [{}, {"Openseriya": [0, 0]}, {"Openseriya": [0, 0, 0, 0, 0, 0, 0, 1]}],
                     "saveSomethingElse": "1-0-1", "MaximumOtkritihKnig": 2},
    "magazini": {"magaziniDress": [{"NameDress": "shop clothes"}, {}],
                 "magaziniRoom": [{"KuplenoMagazinRoom": [0, 1, 2]}],
                 "magaziniNPC": [{"KuplenoMagazinVneshnostNPC": [1, -1]}],
                 "inputName": [{"WhaitInputName": "Рен_100", "number": 1, "inputManyNPC": {"WhatElement": [2, 3]}}]},
    "getNpsFromRoulettes": {"getNamesNpsFromRoulettes": [{"WhatNpc": 0}, {"WhatNpc": 1}]},
    "proverkaPlatnoiKnopki": "3--17-x", "numberGardeob": 0, "DressVostanavlivaymaya": "forced", "Dressnesm": "current"
  })");
  // The extra space makes the chapter's start state differ from the current one, though both say
  // book 2, chapter 7. Book 0 has an empty start state.
  story["prohozhdenie"].update({{"seriya", InkStateAt(2, 7)},
                                {"NachaloGlavi", InkStateAt(2, 7) + " "},
                                {"NachaloKnigi", Json::array({"", InkStateAt(1, 1), InkStateAt(2, 1)})}});
  return story;
}

/// Turns each member into a list by story number.
Json ForEveryStory(Json story, int lastStory) {
  // Story numbers index the list from 0, so it needs one entry more than lastStory: 2 gives three
  // equal copies.
  for (Json& member : story) member = std::vector<Json>(lastStory + 1, member);
  return story;
}

}  // namespace

std::string InkStateAt(int book, int chapter) {
  return fmt::format(R"({{"variablesState":{{"book":{},"seria":{}}}}})", book, chapter);
}

Json BuildOldSave(OldLayout layout, int lastStory) {
  Json story = CommonToBothLayouts();
  story.update(layout == OldLayout::kOlder ? OlderWardrobe() : NewerWardrobes());

  Json save = ForEveryStory(story, lastStory);
  // Here the book comes first and the story second, inside each member, so this part is added
  // after the other members have become lists by story.
  for (int book = 0; book <= 2; ++book)
    save["AllNachaloKnigi"].push_back(ForEveryStory(WornAtBookStart(book), lastStory));
  save.update({{"inkSaveState", layout == OldLayout::kOlder ? "Fiveteen" : "Twenty"},
               {"KatSceni", "<11-12>-19-019-9-99999"},
               {"slava", 4},
               {"raven", -2},
               {"modesty", 9}});
  return save;
}

std::string AsStored(const Json& oldSave) {
  std::string text = oldSave.dump();
  // The backslashes that dump puts before the quotes of the nested Ink states become "#". A "#"
  // that was in a text already can no longer be told from them.
  std::ranges::replace(text, '\\', '#');
  return text;
}

}  // namespace game
