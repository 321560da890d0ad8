/*
 * Maps the wardrobe part of the old save's JSON onto C++ types. Each `JsonMembers` pairs a stored
 * key with the field it fills, and a record that holds just one list is an alias of `NamedList`,
 * so it is indexed directly. Owned items come in three differently keyed records, one for each
 * moment, and `Items()` turns each of them into the same `OldInventory`, so a caller can treat the
 * moments alike. Worn items are kept apart from these, as lists of texts or numbers by wardrobe.
 * Reading an absent list, or an index outside a list, throws `DamagedOldSaveError`.
 */
#pragma once

#include "game/progress/migration/OldSaveValues.h"

// The wardrobe records of the old save. Nachalo Glavi is the start of the chapter and Nachalo Knigi that of the book;
// Kupleno is bought, Dostupno available, Ukrasheniya jewellery. The misspellings are part of the stored format.

namespace game {

using MenuVseFace = NamedItemFlags<"KuplenoFace", "DostupnoFace">;
using MenuVseDress = NamedItemFlags<"KuplenoDress", "DostupnoDress">;
using MenuVseHair = NamedItemFlags<"KuplenoHair", "DostupnoHair">;
using MenuVseUkrasheniay = NamedItemFlags<"KuplenoUkrasheniay", "DostupnoUkrasheniay">;
using MenuAllAccessories = NamedItemFlags<"BuyedAccessories", "AvailableAccessories">;
using MenuGargerobFaceNachaloGlavi = NamedItemFlags<"KuplenoFaceNachaloGlavi", "DostupnoFaceNachaloGlavi">;
using MenuGargerobDressNachaloGlavi = NamedItemFlags<"KuplenoDressNachaloGlavi", "DostupnoDressNachaloGlavi">;
using MenuGargerobHairNachaloGlavi = NamedItemFlags<"KuplenoHairNachaloGlavi", "DostupnoHairNachaloGlavi">;
using MenuGargerobUkrasheniayNachaloGlavi =
    NamedItemFlags<"KuplenoUkrasheniayNachaloGlavi", "DostupnoUkrasheniayNachaloGlavi">;
using MenuWardrobeAccessoriesBeginnigOfTheChapter =
    NamedItemFlags<"BuyedAccessoriesBeginnigOfTheChapter", "AvailableAccessoriesBeginnigOfTheChapter">;
using MenuGargerobFaceNachaloKnigi = NamedItemFlags<"KuplenoFaceNachaloGlavi", "DostupnoFaceNachaloGlavi">;
using MenuGargerobDressNachaloKnigi = NamedItemFlags<"KuplenoDressNachaloGlavi", "DostupnoDressNachaloGlavi">;
using MenuGargerobHairNachaloKnigi = NamedItemFlags<"KuplenoHairNachaloGlavi", "DostupnoHairNachaloGlavi">;
using MenuGargerobUkrasheniayNachaloKnigi =
    NamedItemFlags<"KuplenoUkrasheniayNachaloGlavi", "DostupnoUkrasheniayNachaloGlavi">;
using MenuWardrobeAccessoriesBeginnigOfTheBook =
    NamedItemFlags<"BuyedAccessoriesBeginnigOfTheBook", "AvailableAccessoriesBeginnigOfTheBook">;

/// The items of one wardrobe at one moment. The three records below store it under different names.
struct OldInventory {
  // Each field is filled from a `NamedItemFlags`, which adds key names but no data, so cutting it
  // down to `ItemFlags` loses nothing. With `bought` = {0, 1, 2}, only the item at index 1 counts
  // as bought.
  ItemFlags faces;
  ItemFlags clothes;
  ItemFlags hairs;
  ItemFlags jewelry;
  ItemFlags accessories;
};

/// The whole inventory, now.
struct MenuVesInventar {
  MenuVseFace vseFace;
  MenuVseDress vseDress;
  MenuVseHair vseHair;
  MenuVseUkrasheniay vseUkrasheniay;
  MenuAllAccessories allAccessories;

  // The five parts convert to one type, so the compiler cannot notice a swap: they must stay in
  // the order of `OldInventory`'s fields. Every call copies all ten lists, so keep the result
  // rather than calling this for each item. An absent list is copied as absent and throws only
  // once it is read.
  OldInventory Items() const { return {vseFace, vseDress, vseHair, vseUkrasheniay, allAccessories}; }

  // The quoted keys belong to the stored format and must stay as they are; the C++ fields may be
  // renamed.
  void JsonMembers(auto& json) {
    json("vseFace", vseFace);
    json("vseDress", vseDress);
    json("vseHair", vseHair);
    json("vseUkrasheniay", vseUkrasheniay);
    json("allAccessories", allAccessories);
  }
};

/// The inventory at the start of the chapter.
struct MenuGarderobNachaloglavi {
  // Both levels of keys differ from the current inventory: `vseFaceNachaloGlavi` holds
  // `KuplenoFaceNachaloGlavi` where that one has `vseFace` and `KuplenoFace`. Neither record type
  // can read the other's JSON.
  MenuGargerobFaceNachaloGlavi vseFaceNachaloGlavi;
  MenuGargerobDressNachaloGlavi vseDressNachaloGlavi;
  MenuGargerobHairNachaloGlavi vseHairNachaloGlavi;
  MenuGargerobUkrasheniayNachaloGlavi vseUkrasheniayNachaloGlavi;
  MenuWardrobeAccessoriesBeginnigOfTheChapter allAccessoriesBeginnigOfTheChapter;

  OldInventory Items() const {
    return {vseFaceNachaloGlavi, vseDressNachaloGlavi, vseHairNachaloGlavi, vseUkrasheniayNachaloGlavi,
            allAccessoriesBeginnigOfTheChapter};
  }

  void JsonMembers(auto& json) {
    json("vseFaceNachaloGlavi", vseFaceNachaloGlavi);
    json("vseDressNachaloGlavi", vseDressNachaloGlavi);
    json("vseHairNachaloGlavi", vseHairNachaloGlavi);
    json("vseUkrasheniayNachaloGlavi", vseUkrasheniayNachaloGlavi);
    json("allAccessoriesBeginnigOfTheChapter", allAccessoriesBeginnigOfTheChapter);
  }
};

/// The inventory at the start of a book.
struct MenuGarderobNachaloKnigi {
  // The outer keys name the book, but the flags inside faces, dresses, hairs and jewellery are
  // read under the chapter's keys, such as `KuplenoFaceNachaloGlavi`.
  MenuGargerobFaceNachaloKnigi vseFaceNachaloKnigi;
  MenuGargerobDressNachaloKnigi vseDressNachaloKnigi;
  MenuGargerobHairNachaloKnigi vseHairNachaloKnigi;
  MenuGargerobUkrasheniayNachaloKnigi vseUkrasheniayNachaloKnigi;
  // Unlike the four above, accessories have inner keys of their own for the book.
  MenuWardrobeAccessoriesBeginnigOfTheBook allAccessoriesBeginnigOfTheBook;

  // These records lie two lists deep, wardrobe first and then book: in a
  // `NewMenuRazbivkaGarderobNachaloKnigi` called `saved`, `saved[1][2].Items()` is wardrobe 1 at
  // book index 2. Swapped indexes still compile.
  OldInventory Items() const {
    return {vseFaceNachaloKnigi, vseDressNachaloKnigi, vseHairNachaloKnigi, vseUkrasheniayNachaloKnigi,
            allAccessoriesBeginnigOfTheBook};
  }

  void JsonMembers(auto& json) {
    json("vseFaceNachaloKnigi", vseFaceNachaloKnigi);
    json("vseDressNachaloKnigi", vseDressNachaloKnigi);
    json("vseHairNachaloKnigi", vseHairNachaloKnigi);
    json("vseUkrasheniayNachaloKnigi", vseUkrasheniayNachaloKnigi);
    json("allAccessoriesBeginnigOfTheBook", allAccessoriesBeginnigOfTheBook);
  }
};

/// By book.
using MenuRazbivkaGarderobNachaloKnigi = NamedList<"garderobNachaloKnigi", MenuGarderobNachaloKnigi>;

// Inventories by wardrobe.
using MenuNewVesInventar = NamedList<"NumberGarderob", MenuVesInventar>;
using MenuNewGarderobNachaloglavi = NamedList<"NomerGarderoba", MenuGarderobNachaloglavi>;
using NewMenuRazbivkaGarderobNachaloKnigi = NamedList<"NomerGarderoba", MenuRazbivkaGarderobNachaloKnigi>;

// Worn items by wardrobe.
using MenuNumFaceNow = NamedList<"NumFaceGarderob", int>;
using MenuFaceNow = NamedList<"FaceNow", OldText>;
using MenuDressNow = NamedList<"DressNow", OldText>;
using MenuHairNow = NamedList<"HairNow", OldText>;
using MenuUkrasheniyaNow = NamedList<"UkrasheniyaNow", OldText>;
using MenuAccessoriesNow = NamedList<"AccessoriesNow", OldText>;
using MenuEyesNow = NamedList<"EyesNow", int>;
using MenuNumFaceNowNachaloGlavi = NamedList<"NumFaceGarderobNachaloGlavi", int>;
using MenuFaceNowNachaloGlavi = NamedList<"FaceNowNachaloGlavi", OldText>;
using MenuDressNowNachaloGlavi = NamedList<"DressNowNachaloGlavi", OldText>;
using MenuHairNowNachaloGlavi = NamedList<"HairNowNachaloGlavi", OldText>;
using MenuUkrasheniyaNowNachaloGlavi = NamedList<"UkrasheniyaNowNachaloGlavi", OldText>;
using MenuAccessoriesNowBeginningOfTheChapter = NamedList<"AccessoriesNowBeginningOfTheChapter", OldText>;
using MenuDressNowNachaloKnigi = NamedList<"DressNowNachaloKnigi", OldText>;
using MenuHairNowNachaloKnigi = NamedList<"HairNowNachaloKnigi", OldText>;
using MenuUkrasheniyaNowNachaloKnigi = NamedList<"UkrasheniyaNowNachaloKnigi", OldText>;
using MenuAccessoriesNowBeginningOfTheBook = NamedList<"AccessoriesNowBeginningOfTheBook", OldText>;

/// What was worn at the start of one book, by story.
struct MenuNumfaceNachaloKnigi {
  // This list and the next reuse the record types of the current outfit, so their inner keys are
  // `NumFaceGarderob` and `FaceNow`, without the book suffix.
  OldList<MenuNumFaceNow> NumFaceNachaloKnigi;
  OldList<MenuFaceNow> FaceNowNachaloKnigi;
  // Indexed by story and then by wardrobe: `DressNowNachaloKnigi[2][0]` is the entry for story
  // index 2, wardrobe 0. That entry may itself be an absent text, which does not throw, while an
  // index outside either list does.
  OldList<MenuDressNowNachaloKnigi> DressNowNachaloKnigi;
  OldList<MenuHairNowNachaloKnigi> HairNowNachaloKnigi;
  OldList<MenuUkrasheniyaNowNachaloKnigi> UkrasheniyaNowNachaloKnigi;
  OldList<MenuAccessoriesNowBeginningOfTheBook> AccessoriesNowBeginningOfTheBook;

  // From the dresses on, a key occurs at both levels: `DressNowNachaloKnigi` names the list of
  // stories and, within each story's record, the list of wardrobes.
  void JsonMembers(auto& json) {
    json("NumFaceNachaloKnigi", NumFaceNachaloKnigi);
    json("FaceNowNachaloKnigi", FaceNowNachaloKnigi);
    json("DressNowNachaloKnigi", DressNowNachaloKnigi);
    json("HairNowNachaloKnigi", HairNowNachaloKnigi);
    json("UkrasheniyaNowNachaloKnigi", UkrasheniyaNowNachaloKnigi);
    json("AccessoriesNowBeginningOfTheBook", AccessoriesNowBeginningOfTheBook);
  }
};

}  // namespace game
