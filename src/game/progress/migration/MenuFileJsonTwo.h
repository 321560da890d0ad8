#pragma once

#include <map>

#include "game/progress/migration/OldSaveTables.h"
#include "game/progress/migration/OldWardrobes.h"

// The single document in which versions without save slots kept all of a player's progress. It is only ever read, so
// the members that the migration has no use for are not declared.

namespace game {

/// By chapter; not 0 when it is open.
using MenuBookOpenseriya = NamedList<"Openseriya", int>;

/// The playthrough of one story.
struct MenuProhozhdenieIgri {
  OldText seriya;                              ///< The Ink state now.
  OldList<MenuBookOpenseriya> BookOpenseriya;  ///< By book.
  int HistoriSeriyaOne = 0;                    ///< 0 when the story was never started.
  int EndHistory = 0;                          ///< 1 when this playthrough is finished.
  int HistoryWasEnd = 0;                       ///< 1 when any was.
  OldText NachaloGlavi;                        ///< The Ink state at the start of the chapter.
  OldList<OldText> NachaloKnigi;               ///< The Ink state at the start of each book.
  OldList<int> Achievement;
  OldText saveSomethingElse;  ///< The state of the fragments mini-game.

  void JsonMembers(auto& json) {
    json("seriya", seriya);
    json("BookOpenseriya", BookOpenseriya);
    json("HistoriSeriyaOne", HistoriSeriyaOne);
    json("EndHistory", EndHistory);
    json("HistoryWasEnd", HistoryWasEnd);
    json("NachaloGlavi", NachaloGlavi);
    json("NachaloKnigi", NachaloKnigi);
    json("Achievement", Achievement);
    json("saveSomethingElse", saveSomethingElse);
  }
};

/// A name that the player gave.
struct MenuInputName {
  OldText WhaitInputName;
  int number = 0;
  int OldElement = 0;
  int NewElement = 0;
  NamedList<"WhatElement", int> inputManyNPC;

  void JsonMembers(auto& json) {
    json("WhaitInputName", WhaitInputName);
    json("number", number);
    json("OldElement", OldElement);
    json("NewElement", NewElement);
    json("inputManyNPC", inputManyNPC);
  }
};

/// A clothes shop, with the clothes chosen in it.
struct MenuMagaziniDress {
  OldText NameDress;

  void JsonMembers(auto& json) { json("NameDress", NameDress); }
};

// A room shop and a character-look shop: 1 for each thing bought.
using MenuMagaziniRoom = NamedList<"KuplenoMagazinRoom", int>;
using MenuMagaziniNPC = NamedList<"KuplenoMagazinVneshnostNPC", int>;

/// The shops of one story, each kind by shop id.
struct MenuMagazini {
  OldList<MenuMagaziniDress> magaziniDress;
  OldList<MenuMagaziniRoom> magaziniRoom;
  OldList<MenuMagaziniNPC> magaziniNPC;
  OldList<MenuInputName> inputName;

  void JsonMembers(auto& json) {
    json("magaziniDress", magaziniDress);
    json("magaziniRoom", magaziniRoom);
    json("magaziniNPC", magaziniNPC);
    json("inputName", inputName);
  }
};

/// A character of the fortune wheel.
struct GetNamesNpsFromRoulette {
  int WhatNpc = 0;  ///< 1 when won.

  void JsonMembers(auto& json) { json("WhatNpc", WhatNpc); }
};
using GetNpsFromRoulette = NamedList<"getNamesNpsFromRoulettes", GetNamesNpsFromRoulette>;

/// The document. Its lists are by story number, from 1, unless they say otherwise. Case matters: `vesInventar` and
/// `VesInventar` are different members.
struct MenuFileJsonTwo {
  // Either of these may mark the older layout.
  int NumVersiyaDlyaIzmeneniya = 0;
  OldText inkSaveState;

  // Both layouts.
  OldList<MenuProhozhdenieIgri> prohozhdenie;  ///< Its length says which stories exist.
  OldList<MenuMagazini> magazini;
  OldList<GetNpsFromRoulette> getNpsFromRoulettes;
  OldList<OldText> proverkaPlatnoiKnopki;            ///< The paid choices taken, joined by "-".
  OldList<int> numberGardeob;                        ///< The wardrobe in use.
  OldList<MenuNumfaceNachaloKnigi> AllNachaloKnigi;  ///< By book.
  OldList<OldText> DressVostanavlivaymaya;           ///< The clothes to put back on.
  OldList<OldText> Dressnesm;                        ///< The clothes worn on leaving the wardrobe.
  OldText KatSceni;                                  ///< The cut-scenes seen in any story, joined by "-".
  std::map<std::string, int> stats;                  ///< Each is a member of its own in the text.

  // The older layout: one wardrobe.
  OldList<MenuVesInventar> vesInventar;
  OldList<MenuGarderobNachaloglavi> garderobNachaloglavis;
  OldList<MenuRazbivkaGarderobNachaloKnigi> AllgarderobNachaloKnigi;
  OldList<int> NumFace;
  OldList<OldText> FaceNow;
  OldList<OldText> DressNow;
  OldList<OldText> HairNow;
  OldList<OldText> UkrasheniyaNow;
  OldList<int> NumFaceNachaloGlavi;
  OldList<OldText> FaceNowNachaloGlavi;
  OldList<OldText> DressNowNachaloGlavi;
  OldList<OldText> HairNowNachaloGlavi;
  OldList<OldText> UkrasheniyaNowNachaloGlavi;

  // The newer layout: several wardrobes.
  OldList<MenuNewVesInventar> VesInventar;
  OldList<MenuNewGarderobNachaloglavi> GarderobNachaloglavis;
  OldList<NewMenuRazbivkaGarderobNachaloKnigi> AllGarderobNachaloKnigi;
  OldList<MenuNumFaceNow> NumFaceInGarderob;
  OldList<MenuFaceNow> FaceNowInGarderob;
  OldList<MenuDressNow> DressNowInGarderob;
  OldList<MenuHairNow> HairNowInGarderob;
  OldList<MenuUkrasheniyaNow> UkrasheniyaNowInGarderob;
  OldList<MenuAccessoriesNow> AccessoriesNowInWardrob;
  OldList<MenuEyesNow> EyesNowInWardrob;
  OldList<MenuNumFaceNowNachaloGlavi> NumFaceNachaloGlaviInGarderob;
  OldList<MenuFaceNowNachaloGlavi> FaceNowNachaloGlaviInGarderob;
  OldList<MenuDressNowNachaloGlavi> DressNowNachaloGlaviInGarderob;
  OldList<MenuHairNowNachaloGlavi> HairNowNachaloGlaviInGarderob;
  OldList<MenuUkrasheniyaNowNachaloGlavi> UkrasheniyaNowNachaloGlaviInGarderob;
  OldList<MenuAccessoriesNowBeginningOfTheChapter> AccessoriesNowBeginningOfTheChapterInWardrob;

  void JsonMembers(auto& json) {
    json("NumVersiyaDlyaIzmeneniya", NumVersiyaDlyaIzmeneniya);
    json("inkSaveState", inkSaveState);
    json("prohozhdenie", prohozhdenie);
    json("magazini", magazini);
    json("getNpsFromRoulettes", getNpsFromRoulettes);
    json("proverkaPlatnoiKnopki", proverkaPlatnoiKnopki);
    json("numberGardeob", numberGardeob);
    json("AllNachaloKnigi", AllNachaloKnigi);
    json("DressVostanavlivaymaya", DressVostanavlivaymaya);
    json("Dressnesm", Dressnesm);
    json("KatSceni", KatSceni);
    json("vesInventar", vesInventar);
    json("garderobNachaloglavis", garderobNachaloglavis);
    json("AllgarderobNachaloKnigi", AllgarderobNachaloKnigi);
    json("NumFace", NumFace);
    json("FaceNow", FaceNow);
    json("DressNow", DressNow);
    json("HairNow", HairNow);
    json("UkrasheniyaNow", UkrasheniyaNow);
    json("NumFaceNachaloGlavi", NumFaceNachaloGlavi);
    json("FaceNowNachaloGlavi", FaceNowNachaloGlavi);
    json("DressNowNachaloGlavi", DressNowNachaloGlavi);
    json("HairNowNachaloGlavi", HairNowNachaloGlavi);
    json("UkrasheniyaNowNachaloGlavi", UkrasheniyaNowNachaloGlavi);
    json("VesInventar", VesInventar);
    json("GarderobNachaloglavis", GarderobNachaloglavis);
    json("AllGarderobNachaloKnigi", AllGarderobNachaloKnigi);
    json("NumFaceInGarderob", NumFaceInGarderob);
    json("FaceNowInGarderob", FaceNowInGarderob);
    json("DressNowInGarderob", DressNowInGarderob);
    json("HairNowInGarderob", HairNowInGarderob);
    json("UkrasheniyaNowInGarderob", UkrasheniyaNowInGarderob);
    json("AccessoriesNowInWardrob", AccessoriesNowInWardrob);
    json("EyesNowInWardrob", EyesNowInWardrob);
    json("NumFaceNachaloGlaviInGarderob", NumFaceNachaloGlaviInGarderob);
    json("FaceNowNachaloGlaviInGarderob", FaceNowNachaloGlaviInGarderob);
    json("DressNowNachaloGlaviInGarderob", DressNowNachaloGlaviInGarderob);
    json("HairNowNachaloGlaviInGarderob", HairNowNachaloGlaviInGarderob);
    json("UkrasheniyaNowNachaloGlaviInGarderob", UkrasheniyaNowNachaloGlaviInGarderob);
    json("AccessoriesNowBeginningOfTheChapterInWardrob", AccessoriesNowBeginningOfTheChapterInWardrob);
    for (const std::string& name : AllOldStatNames()) json(name, stats[name]);
  }
};

}  // namespace game
