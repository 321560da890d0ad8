/*
 * Gives shops whose arrays bear different names one common view, and ties those arrays to the keys
 * of the story's data. An Items method wraps a record's parallel arrays in an ItemList, and
 * MagazinDress picks the record by kind and shop number. The Describe methods pair key strings
 * with members, from the whole set of shops down to a single record. One position means one item
 * across a record's parallel arrays, so a change to one of them must be made in the others too.
 */
#include "game/wardrobe/data/ShopCatalogue.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"

namespace game {

// Turns an empty result of FindItems into std::out_of_range, whose text carries the shop number
// and the kind as a number. It suits callers for whom the shop must exist; where absence is
// normal, as with accessories, whose list may be empty, FindItems avoids the exception.
ItemList MagazinDress::Items(OutfitType kind, int shop) {
  if (const auto items = FindItems(kind, shop)) return *items;
  throw std::out_of_range(fmt::format("the story has no shop {} of kind {}", shop, static_cast<int>(kind)));
}

// Covers the hero's five kinds of item. Rooms, gifts and the looks of other characters have no
// ItemList, so their records are read directly.
std::optional<ItemList> MagazinDress::FindItems(OutfitType kind, int shop) {
  switch (kind) {
    case OutfitType::FACE:
      return ItemsAt(ShopVneshnostPlayer, shop);
    case OutfitType::HAIR:
      return ItemsAt(ShopHair, shop);
    case OutfitType::CLOTHES:
      return ItemsAt(ShopDress, shop);
    case OutfitType::JEWELRY:
      return ItemsAt(ShopUkrasheniya, shop);
    case OutfitType::ACCESSORY:
      return ItemsAt(ShopAccessories, shop);
  }
  // Reached for a kind outside the cases above. A shop number that does not fit a listed kind is
  // left to ItemsAt.
  return std::nullopt;
}

// The places in the braces carry the meaning: Russian names, English names, pictures, bought
// flags, prices, then availability and script numbers by pointer. Two neighbours of the same type,
// such as flags and prices, could be swapped and still compile. The pointers lead into this
// record, so the view must not outlive it or be kept while the vector of shops grows.
ItemList NumNaryad::Items() {
  return {namenaryadRu, namenaryadEng, spisokNaryadovFile, numNaryadBuy, priceNaryad, &dostupnostNaryad, &numOdejda};
}

// The colour numbers and hair codes do not fit the view. Whoever needs them takes numHairColor and
// numsForHairColor from the record at the same position, after checking that the colours were not
// left out.
ItemList NumHair::Items() {
  return {namehairRu, namehairEng, spisokHairNameFile, numHairBuy, priceHair, &dostupnostHair, &numHair};
}

// The pointer to the script numbers is set even when that list was left out, so a null test does
// not reveal the gap; the list's size does.
ItemList NumUkrasheniya::Items() {
  return {nameukrasheniyaRu,      nameukrasheniyaEng, spisokUkrasheniyaNameFile, numUkrasheniyaBuy, priceUkrasheniya,
          &dostupnostUkrasheniya, &numUkrasheniya};
}

ItemList BuyAccessories::Items() {
  return {nameAccessoriesRu, nameAccessoriesEng,    SpriteAccessories,    BuyedAccessories,
          PriceAccessories,  &AvailableAccessories, &numForInkAccessories};
}

// NomerVneshnostPlayer stays outside the view: for the face at position 2, the set of emotions is
// entry 2 of that array, read from the record itself.
ItemList PokupkaVneshnostPlayer::Items() {
  return {nameVneshnostPlayerRu, nameVneshnostPlayerEng,   SpriteVneshnostPlayer,    KuplenoVneshnostPlayer,
          CenaVneshnostPlayer,   &DostupnoVneshnostPlayer, &numForInkVneshnostPlayer};
}

// A language other than Russian gets the English name. The argument is a position, not a script
// number: if numVneshnostNPC holds 5 and 9, the look that the script calls 9 is at position 1. A
// position past the end throws std::out_of_range.
const std::string& PokupkaVneshnostNPC::Name(int position, Lang lang) const {
  return (lang == Lang::RU ? nameVneshnostRu : nameVneshnostEng).at(position);
}

// The result refers to the record's own string, so it must not be held across a change to the name
// lists.
const std::string& NumRoom::Name(int position, Lang lang) const {
  return (lang == Lang::RU ? nameRoomRu : nameRoomEng).at(position);
}

// Bounds are checked on the chosen list alone, so a missing English name goes unnoticed until
// English is asked for.
const std::string& NumPredmety::Name(int position, Lang lang) const {
  return (lang == Lang::RU ? namePredmetRu : namePredmetEng).at(position);
}

// The keys are strings of their own, apart from the member names: renaming a member leaves the key
// as it was, while changing a key also calls for the same change in the story's data.
void NumNaryad::Describe(engine::Schema<NumNaryad>& schema) {
  schema.Field("namenaryadRu", &NumNaryad::namenaryadRu);
  schema.Field("namenaryadEng", &NumNaryad::namenaryadEng);
  // The picture list gets the Address mark; the name lists above it hold text for the player and
  // go without.
  schema.Field("spisokNaryadovFile", &NumNaryad::spisokNaryadovFile).Address();
  schema.Field("numNaryadBuy", &NumNaryad::numNaryadBuy);
  schema.Field("priceNaryad", &NumNaryad::priceNaryad);
  schema.Field("dostupnostNaryad", &NumNaryad::dostupnostNaryad);
  schema.Field("numOdejda", &NumNaryad::numOdejda);
  schema.Field("NazvanieMagazinaNaryadovRU", &NumNaryad::NazvanieMagazinaNaryadovRU);
  schema.Field("NazvanieMagazinaNaryadovEng", &NumNaryad::NazvanieMagazinaNaryadovEng);
  schema.Field("PodpisKnopkiMagazinaNaryadovRU", &NumNaryad::PodpisKnopkiMagazinaNaryadovRU);
  schema.Field("PodpisKnopkiMagazinaNaryadovEng", &NumNaryad::PodpisKnopkiMagazinaNaryadovEng);
}

void NumHair::Describe(engine::Schema<NumHair>& schema) {
  schema.Field("namehairRu", &NumHair::namehairRu);
  schema.Field("namehairEng", &NumHair::namehairEng);
  schema.Field("spisokHairNameFile", &NumHair::spisokHairNameFile).Address();
  schema.Field("numHairBuy", &NumHair::numHairBuy);
  schema.Field("priceHair", &NumHair::priceHair);
  schema.Field("dostupnostHair", &NumHair::dostupnostHair);
  schema.Field("numHair", &NumHair::numHair);
  // May be empty while the other lists are full, so it cannot be assumed to have an entry for each
  // hairstyle.
  schema.Field("numHairColor", &NumHair::numHairColor);
  schema.Field("numsForHairColor", &NumHair::numsForHairColor);
  schema.Field("NazvanieMagazinaPrichesokRU", &NumHair::NazvanieMagazinaPrichesokRU);
  schema.Field("NazvanieMagazinaPrichesokEng", &NumHair::NazvanieMagazinaPrichesokEng);
  schema.Field("PodpisKnopkiMagazinaPrichesokRU", &NumHair::PodpisKnopkiMagazinaPrichesokRU);
  schema.Field("PodpisKnopkiMagazinaPrichesokEng", &NumHair::PodpisKnopkiMagazinaPrichesokEng);
}

void NumUkrasheniya::Describe(engine::Schema<NumUkrasheniya>& schema) {
  schema.Field("nameukrasheniyaRu", &NumUkrasheniya::nameukrasheniyaRu);
  schema.Field("nameukrasheniyaEng", &NumUkrasheniya::nameukrasheniyaEng);
  schema.Field("spisokUkrasheniyaNameFile", &NumUkrasheniya::spisokUkrasheniyaNameFile).Address();
  schema.Field("numUkrasheniyaBuy", &NumUkrasheniya::numUkrasheniyaBuy);
  schema.Field("priceUkrasheniya", &NumUkrasheniya::priceUkrasheniya);
  schema.Field("dostupnostUkrasheniya", &NumUkrasheniya::dostupnostUkrasheniya);
  // May be empty as well, in which case the jewellery of this shop has no numbers for the script.
  schema.Field("numUkrasheniya", &NumUkrasheniya::numUkrasheniya);
  schema.Field("podpisNazvaniyaPlashkiUkrasheniya", &NumUkrasheniya::podpisNazvaniyaPlashkiUkrasheniya);
  schema.Field("podpisNazvaniyaPlashkiUkrasheniyaEng", &NumUkrasheniya::podpisNazvaniyaPlashkiUkrasheniyaEng);
  schema.Field("podpisKnopki", &NumUkrasheniya::podpisKnopki);
  schema.Field("podpisKnopkiEng", &NumUkrasheniya::podpisKnopkiEng);
}

void BuyAccessories::Describe(engine::Schema<BuyAccessories>& schema) {
  schema.Field("nameAccessoriesRu", &BuyAccessories::nameAccessoriesRu);
  schema.Field("nameAccessoriesEng", &BuyAccessories::nameAccessoriesEng);
  schema.Field("SpriteAccessories", &BuyAccessories::SpriteAccessories).Address();
  schema.Field("BuyedAccessories", &BuyAccessories::BuyedAccessories);
  schema.Field("PriceAccessories", &BuyAccessories::PriceAccessories);
  schema.Field("AvailableAccessories", &BuyAccessories::AvailableAccessories);
  schema.Field("numForInkAccessories", &BuyAccessories::numForInkAccessories);
  schema.Field("NameShopAccessoriesOnRussian", &BuyAccessories::NameShopAccessoriesOnRussian);
  schema.Field("NameShopAccessoriesOnEnglish", &BuyAccessories::NameShopAccessoriesOnEnglish);
  schema.Field("NamePurchaseButtonInShopAccessoriesRU", &BuyAccessories::NamePurchaseButtonInShopAccessoriesRU);
  schema.Field("NamePurchaseButtonInShopAccessoriesEng", &BuyAccessories::NamePurchaseButtonInShopAccessoriesEng);
}

void PokupkaVneshnostPlayer::Describe(engine::Schema<PokupkaVneshnostPlayer>& schema) {
  schema.Field("nameVneshnostPlayerRu", &PokupkaVneshnostPlayer::nameVneshnostPlayerRu);
  schema.Field("nameVneshnostPlayerEng", &PokupkaVneshnostPlayer::nameVneshnostPlayerEng);
  schema.Field("SpriteVneshnostPlayer", &PokupkaVneshnostPlayer::SpriteVneshnostPlayer).Address();
  schema.Field("KuplenoVneshnostPlayer", &PokupkaVneshnostPlayer::KuplenoVneshnostPlayer);
  schema.Field("CenaVneshnostPlayer", &PokupkaVneshnostPlayer::CenaVneshnostPlayer);
  schema.Field("DostupnoVneshnostPlayer", &PokupkaVneshnostPlayer::DostupnoVneshnostPlayer);
  schema.Field("numForInkVneshnostPlayer", &PokupkaVneshnostPlayer::numForInkVneshnostPlayer);
  // Parallel to the faces, though Items does not pass it on.
  schema.Field("NomerVneshnostPlayer", &PokupkaVneshnostPlayer::NomerVneshnostPlayer);
  schema.Field("PodpisPokupkiPlayerRussian", &PokupkaVneshnostPlayer::PodpisPokupkiPlayerRussian);
  schema.Field("PodpisPokupkiPlayerEnglish", &PokupkaVneshnostPlayer::PodpisPokupkiPlayerEnglish);
  schema.Field("NazvanieKnopkiMagazinaPlayerRU", &PokupkaVneshnostPlayer::NazvanieKnopkiMagazinaPlayerRU);
  schema.Field("NazvanieKnopkiMagazinaPlayerEng", &PokupkaVneshnostPlayer::NazvanieKnopkiMagazinaPlayerEng);
}

// Eye colours are nested rather than parallel: there is one FaceWithEyes record for a face, and
// the lists inside that record run by colour.
void ShopEyesPlayer::Describe(engine::Schema<ShopEyesPlayer>& schema) {
  schema.Field("buyWhatKindSkinForEyesPlayer", &ShopEyesPlayer::buyWhatKindSkinForEyesPlayer);
}

void PokupkaVneshnostNPC::Describe(engine::Schema<PokupkaVneshnostNPC>& schema) {
  schema.Field("nameVneshnostRu", &PokupkaVneshnostNPC::nameVneshnostRu);
  schema.Field("nameVneshnostEng", &PokupkaVneshnostNPC::nameVneshnostEng);
  schema.Field("SpriteVneshnost", &PokupkaVneshnostNPC::SpriteVneshnost).Address();
  // There is no bought list beside it. Since an owned look costs 0, this record cannot tell an
  // owned look from one that is given away.
  schema.Field("CenaVneshnostNPC", &PokupkaVneshnostNPC::CenaVneshnostNPC);
  schema.Field("numVneshnostNPC", &PokupkaVneshnostNPC::numVneshnostNPC);
  schema.Field("LanguageNameNpcInInks", &PokupkaVneshnostNPC::LanguageNameNpcInInks);
  schema.Field("PodpisPokupkiNPCRussian", &PokupkaVneshnostNPC::PodpisPokupkiNPCRussian);
  schema.Field("PodpisPokupkiNPCEnglish", &PokupkaVneshnostNPC::PodpisPokupkiNPCEnglish);
  schema.Field("NazvanieKnopkiMagazinaNPCRU", &PokupkaVneshnostNPC::NazvanieKnopkiMagazinaNPCRU);
  schema.Field("NazvanieKnopkiMagazinaNPCEng", &PokupkaVneshnostNPC::NazvanieKnopkiMagazinaNPCEng);
}

void NumRoom::Describe(engine::Schema<NumRoom>& schema) {
  schema.Field("nameRoomRu", &NumRoom::nameRoomRu);
  schema.Field("nameRoomEng", &NumRoom::nameRoomEng);
  // Holds prices, although numNaryadBuy and numHairBuy, named in the same way, fill the bought
  // place of an ItemList. Code copied from those shops would misread it.
  schema.Field("numRoomBuy", &NumRoom::numRoomBuy);
  // A room has two numbers that must not be mixed: this one picks the location to show, and
  // numRoom is what the script knows the room by.
  schema.Field("numberofRoomAsLocation", &NumRoom::numberofRoomAsLocation);
  schema.Field("numRoom", &NumRoom::numRoom);
  schema.Field("NamePlashka", &NumRoom::NamePlashka);
  schema.Field("NamePlashkaEng", &NumRoom::NamePlashkaEng);
}

// Gifts have no price, bought or availability list, so this record cannot go through code that
// expects an ItemList.
void NumPredmety::Describe(engine::Schema<NumPredmety>& schema) {
  schema.Field("namePredmetRu", &NumPredmety::namePredmetRu);
  schema.Field("namePredmetEng", &NumPredmety::namePredmetEng);
  schema.Field("spisokPredmetovFile", &NumPredmety::spisokPredmetovFile).Address();
  schema.Field("numPredmet", &NumPredmety::numPredmet);
  schema.Field("OpisaniePredmeta", &NumPredmety::OpisaniePredmeta);
  schema.Field("OpisaniePredmetaEng", &NumPredmety::OpisaniePredmetaEng);
  schema.Field("TextNaKnopku", &NumPredmety::TextNaKnopku);
  schema.Field("TextNaKnopkuEng", &NumPredmety::TextNaKnopkuEng);
}

void NumInputName::Describe(engine::Schema<NumInputName>& schema) {
  schema.Field("variablesStateNameInInk", &NumInputName::variablesStateNameInInk);
}

void InputName::Describe(engine::Schema<InputName>& schema) {
  // The same key stands in NumInputName, but there it is a list with one variable for each look,
  // and here a single string. The schemas are separate, so the two do not clash.
  schema.Field("variablesStateNameInInk", &InputName::variablesStateNameInInk);
  schema.Field("variablesStateNameInTextInInk", &InputName::variablesStateNameInTextInInk);
  schema.Field("UzelInInk", &InputName::UzelInInk);
  schema.Field("NumberFromInk", &InputName::NumberFromInk);
  // This list and the next are indexed by language, not by item or look.
  schema.Field("standartName", &InputName::standartName);
  schema.Field("LanguagePodpis", &InputName::LanguagePodpis);
}

void NpcWardrobeRoulette::Describe(engine::Schema<NpcWardrobeRoulette>& schema) {
  schema.Field("nameLookNpcRu", &NpcWardrobeRoulette::nameLookNpcRu);
  schema.Field("nameLookNpcEng", &NpcWardrobeRoulette::nameLookNpcEng);
  schema.Field("filelookNPC", &NpcWardrobeRoulette::filelookNPC).Address();
  schema.Field("standartNameNPC", &NpcWardrobeRoulette::standartNameNPC);
  // One string, not a list of numbers: "2-5" stands for shops 2 and 5 and has to be split before
  // use.
  schema.Field("whatInShopNpc", &NpcWardrobeRoulette::whatInShopNpc);
  schema.Field("LanguageNameNpcInInks", &NpcWardrobeRoulette::LanguageNameNpcInInks);
}

// A new list of shops needs a line here, and also a case in FindItems if it is to be reached by
// kind.
void MagazinDress::Describe(engine::Schema<MagazinDress>& schema) {
  schema.Field("ShopVneshnostPlayer", &MagazinDress::ShopVneshnostPlayer);
  // Not reachable through FindItems, whose FACE case yields the faces without their eye colours.
  schema.Field("shopEyesPlayer", &MagazinDress::shopEyesPlayer);
  schema.Field("ShopHair", &MagazinDress::ShopHair);
  schema.Field("ShopDress", &MagazinDress::ShopDress);
  schema.Field("ShopUkrasheniya", &MagazinDress::ShopUkrasheniya);
  schema.Field("ShopAccessories", &MagazinDress::ShopAccessories);
  schema.Field("ShopVneshnostNPC", &MagazinDress::ShopVneshnostNPC);
  schema.Field("ShopRoom", &MagazinDress::ShopRoom);
  schema.Field("ShopPredmeti", &MagazinDress::ShopPredmeti);
  schema.Field("inputName", &MagazinDress::inputName);
  schema.Field("FromRoulette", &MagazinDress::FromRoulette);
}

}  // namespace game
