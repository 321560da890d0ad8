/*
 * Describes the items that a story's wardrobes hold, and carries saved outfits over to items that
 * have since been renamed. A lookup goes through ByKind to the vector for that kind, and from
 * there by wardrobe number to one record, seen as an ItemList or as its table of former names.
 * RenameFormerItems runs saved names through those tables and reports whether something changed.
 * The Describe methods tie the records to their data keys, from NumLVL down to the lists of one
 * face.
 */
#include "game/wardrobe/data/WardrobeCatalogue.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "game/progress/Progress.h"
#include "game/wardrobe/engine/ItemKind.h"

namespace game {
namespace {

// Null for a negative index or one past the end, which Rename treats as nothing to do. A saved
// wardrobe that the catalogue lacks is thus passed over without an error.
template <class Record>
const FormerNames* FormerNamesAt(const std::vector<Record>& records, int index) {
  return index >= 0 && index < std::ssize(records) ? &records[index].formerNames : nullptr;
}

/// Calls the visitor with the catalogue of that kind, by wardrobe; gives what it gives, or nothing for a kind that no
/// wardrobe lists.
template <class Catalogue, class Visitor>
auto ByKind(Catalogue& catalogue, OutfitType kind, Visitor visit) -> decltype(visit(catalogue.allFaces)) {
  // The vectors differ in record type, so a visitor has to be generic and still return one type
  // for them all; that type is deduced from allFaces.
  switch (kind) {
    case OutfitType::FACE:
      return visit(catalogue.allFaces);
    case OutfitType::HAIR:
      return visit(catalogue.allHair);
    case OutfitType::CLOTHES:
      return visit(catalogue.allDress);
    case OutfitType::JEWELRY:
      return visit(catalogue.allUkrasheniya);
    case OutfitType::ACCESSORY:
      return visit(catalogue.allAccessories);
  }
  // An empty optional for FindItems, and a null pointer for FindFormerNames.
  return {};
}

/// True when the name was a former one.
bool Rename(std::string& name, const FormerNames* former) {
  if (!former) return false;
  // One step per call: if the table maps A to B and B to C, a saved A becomes B. An item renamed
  // twice therefore needs its old names mapped straight to the newest one.
  const auto found = former->find(name);
  if (found == former->end()) return false;
  name = found->second;
  return true;
}

// A name that was not set counts as not renamed.
bool Rename(std::optional<std::string>& name, const FormerNames* former) { return name && Rename(*name, former); }

}  // namespace

ItemList NumLVL::Items(OutfitType kind, int wardrobe) {
  if (const auto items = FindItems(kind, wardrobe)) return *items;
  throw std::out_of_range(fmt::format("wardrobe {} has no catalogue of kind {}", wardrobe, static_cast<int>(kind)));
}

// An empty result has two causes: a kind that wardrobes do not list, or a wardrobe number for
// which ItemsAt finds no record.
std::optional<ItemList> NumLVL::FindItems(OutfitType kind, int wardrobe) {
  return ByKind(*this, kind, [&](auto& records) -> std::optional<ItemList> { return ItemsAt(records, wardrobe); });
}

// The pointer leads into this catalogue, so it must not be kept while the vectors change.
const FormerNames* NumLVL::FindFormerNames(OutfitType kind, int wardrobe) const {
  return ByKind(*this, kind, [&](const auto& records) { return FormerNamesAt(records, wardrobe); });
}

bool RenameFormerItems(HeroOutfit& worn, const NumLVL& catalogue) {
  bool isRenamed = false;
  for (auto& [wardrobe, outfit] : worn.Wardrobes) {
    for (const OutfitType kind : kOutfitTypes) {
      // The savedName of a kind is a pointer to member, which picks the right field of the outfit.
      // With |= the right side runs even after an earlier hit; a short-circuiting || would leave
      // the later names unchanged.
      isRenamed |= Rename(outfit.*KindOf(kind).savedName, catalogue.FindFormerNames(kind, wardrobe));
    }
  }
  return isRenamed;
}

bool RenameFormerItems(Progress& progress, const NumLVL& catalogue) {
  bool isRenamed = RenameFormerItems(progress.CurrentOutfit, catalogue);
  // These keep no wardrobe, and an outfit's name is its own across wardrobes.
  for (const AllDress& outfits : catalogue.allDress) {
    // A name passes through the tables of all wardrobes in turn, so a later table may rename the
    // result of an earlier one: A to B in the first and B to C in the second gives C.
    isRenamed |= Rename(progress.CurrentClothesName, &outfits.formerNames);
    isRenamed |= Rename(progress.ForcedClothesName, &outfits.formerNames);
    // The shop number stays as it is; the name chosen there is what gets replaced.
    for (auto& [shop, name] : progress.SelectedClothes) isRenamed |= Rename(name, &outfits.formerNames);
  }
  return isRenamed;
}

ItemList AllFace::Items() {
  return {allNameFace, allNameFaceEng, allNameFaceFile, buyedFace, PriceFace, &DostupnoFace, &NomerForInkFace};
}

// Stops after availability: wardrobe hair has no script numbers, so the last place is left at its
// default.
ItemList AllHair::Items() {
  return {allNameHair, allNameHairEng, allHairNameFile, buyedHair, priceHair, &dostupnostHair};
}

// Outfits have neither an availability list nor script numbers, and leave both last places out.
ItemList AllDress::Items() { return {allNameDress, allNameDressEng, allDressNameFile, buyedDress, priceDress}; }

ItemList AllUkrasheniya::Items() {
  // The nullptr holds the place of the missing availability list. Without it ZnachimostUkrasheniya
  // would slide from the seventh place into the sixth and be read as availability.
  return {allNameUkrasheniya,    allNameUkrasheniyaEng, allUkrasheniyaNameFile,
          buyedUkrasheniya,      priceUkrasheniya,      nullptr,
          &ZnachimostUkrasheniya};
}

ItemList AllAccessoriesInGame::Items() {
  return {allNameAccessoriesRu, allNameAccessoriesEng, allAccessoriesNameFile, buyedAccessories,
          priceAccessories,     &availableAccessories, &numForInkAccessories};
}

// Names are kept by language first and colour second, so langForEyesPlayers must have entries for
// both Russian and English; otherwise at throws, whichever language is wanted.
ItemList BuyWhatKindSkinForEyesPlayer::Items() {
  Texts& russian = langForEyesPlayers.at(LangIndex(Lang::RU)).LangNameEyesPlayer;
  Texts& english = langForEyesPlayers.at(LangIndex(Lang::EN)).LangNameEyesPlayer;
  return {
      russian, english, SpriteEyesPlayer, KuplenoEyesPlayer, CenaEyesPlayer, &DostupnoEyesPlayer, &numForInkEyesPlayer};
}

// Tells which face owns the colour with this key, not which colour it is; for that the face's own
// list has to be searched again. If the first face has colours a and b and the second c and d, key
// c gives 1. A key found in two faces goes to the earlier one.
std::optional<int> FindFaceWithEyes(std::vector<FaceWithEyes>& faces, std::string_view key) {
  for (int face = 0; face < std::ssize(faces); ++face) {
    if (faces[face].Items().Find(key)) return face;
  }
  return std::nullopt;
}

// Judges by the story number alone, without looking at the catalogue.
bool AlwaysHasEyeColors(int story) { return story == 8 || story == 10 || story == 12 || story == 20; }

void AllFace::Describe(engine::Schema<AllFace>& schema) {
  schema.Field("allNameFace", &AllFace::allNameFace);
  schema.Field("allNameFaceEng", &AllFace::allNameFaceEng);
  schema.Field("allNameFaceFile", &AllFace::allNameFaceFile).Address();
  schema.Field("buyedFace", &AllFace::buyedFace);
  schema.Field("PriceFace", &AllFace::PriceFace);
  schema.Field("DostupnoFace", &AllFace::DostupnoFace);
  // Parallel to the faces but not part of their ItemList, so code that copies faces to another
  // list must copy this number separately.
  schema.Field("NomerFace", &AllFace::NomerFace);
  schema.Field("NomerForInkFace", &AllFace::NomerForInkFace);
  // Not parallel to the arrays above: it maps an old name to the present one, and its size is
  // unrelated to the number of items.
  schema.Field("formerNames", &AllFace::formerNames);
}

void AllHair::Describe(engine::Schema<AllHair>& schema) {
  schema.Field("allNameHair", &AllHair::allNameHair);
  schema.Field("allNameHairEng", &AllHair::allNameHairEng);
  schema.Field("allHairNameFile", &AllHair::allHairNameFile).Address();
  schema.Field("buyedHair", &AllHair::buyedHair);
  schema.Field("priceHair", &AllHair::priceHair);
  schema.Field("dostupnostHair", &AllHair::dostupnostHair);
  schema.Field("numsForHairColor", &AllHair::numsForHairColor);
  schema.Field("formerNames", &AllHair::formerNames);
}

void AllDress::Describe(engine::Schema<AllDress>& schema) {
  schema.Field("allNameDress", &AllDress::allNameDress);
  schema.Field("allNameDressEng", &AllDress::allNameDressEng);
  schema.Field("allDressNameFile", &AllDress::allDressNameFile).Address();
  schema.Field("buyedDress", &AllDress::buyedDress);
  schema.Field("priceDress", &AllDress::priceDress);
  schema.Field("formerNames", &AllDress::formerNames);
}

void AllUkrasheniya::Describe(engine::Schema<AllUkrasheniya>& schema) {
  schema.Field("allNameUkrasheniya", &AllUkrasheniya::allNameUkrasheniya);
  schema.Field("allNameUkrasheniyaEng", &AllUkrasheniya::allNameUkrasheniyaEng);
  schema.Field("allUkrasheniyaNameFile", &AllUkrasheniya::allUkrasheniyaNameFile).Address();
  schema.Field("buyedUkrasheniya", &AllUkrasheniya::buyedUkrasheniya);
  schema.Field("priceUkrasheniya", &AllUkrasheniya::priceUkrasheniya);
  schema.Field("ZnachimostUkrasheniya", &AllUkrasheniya::ZnachimostUkrasheniya);
  schema.Field("formerNames", &AllUkrasheniya::formerNames);
}

void AllAccessoriesInGame::Describe(engine::Schema<AllAccessoriesInGame>& schema) {
  schema.Field("allNameAccessoriesRu", &AllAccessoriesInGame::allNameAccessoriesRu);
  schema.Field("allNameAccessoriesEng", &AllAccessoriesInGame::allNameAccessoriesEng);
  schema.Field("allAccessoriesNameFile", &AllAccessoriesInGame::allAccessoriesNameFile).Address();
  schema.Field("buyedAccessories", &AllAccessoriesInGame::buyedAccessories);
  schema.Field("priceAccessories", &AllAccessoriesInGame::priceAccessories);
  schema.Field("availableAccessories", &AllAccessoriesInGame::availableAccessories);
  schema.Field("numForInkAccessories", &AllAccessoriesInGame::numForInkAccessories);
  schema.Field("formerNames", &AllAccessoriesInGame::formerNames);
}

void LangForEyesPlayer::Describe(engine::Schema<LangForEyesPlayer>& schema) {
  schema.Field("LangNameEyesPlayer", &LangForEyesPlayer::LangNameEyesPlayer);
}

void BuyWhatKindSkinForEyesPlayer::Describe(engine::Schema<BuyWhatKindSkinForEyesPlayer>& schema) {
  // Indexed by language, with the colours inside each entry, while the lists below are indexed by
  // colour directly.
  schema.Field("langForEyesPlayers", &BuyWhatKindSkinForEyesPlayer::langForEyesPlayers);
  schema.Field("SpriteEyesPlayer", &BuyWhatKindSkinForEyesPlayer::SpriteEyesPlayer).Address();
  schema.Field("KuplenoEyesPlayer", &BuyWhatKindSkinForEyesPlayer::KuplenoEyesPlayer);
  schema.Field("DostupnoEyesPlayer", &BuyWhatKindSkinForEyesPlayer::DostupnoEyesPlayer);
  schema.Field("CenaEyesPlayer", &BuyWhatKindSkinForEyesPlayer::CenaEyesPlayer);
  schema.Field("numForInkEyesPlayer", &BuyWhatKindSkinForEyesPlayer::numForInkEyesPlayer);
  schema.Field("NomerEyesPlayerForEmocii", &BuyWhatKindSkinForEyesPlayer::NomerEyesPlayerForEmocii);
}

void AllEyesPlayer::Describe(engine::Schema<AllEyesPlayer>& schema) {
  schema.Field("AllForEyesPlayer", &AllEyesPlayer::AllForEyesPlayer);
}

void AllEmomciiSpisok::Describe(engine::Schema<AllEmomciiSpisok>& schema) {
  schema.Field("namePersonagEmociiFile", &AllEmomciiSpisok::namePersonagEmociiFile);
}

void AllEmomciiPlayer::Describe(engine::Schema<AllEmomciiPlayer>& schema) {
  schema.Field("allEmomciiSpisoks", &AllEmomciiPlayer::allEmomciiSpisoks);
}

void AllFaceDrugayaEyesFace::Describe(engine::Schema<AllFaceDrugayaEyesFace>& schema) {
  schema.Field("spriteDrugayaGG", &AllFaceDrugayaEyesFace::spriteDrugayaGG).Address();
}

void AllFaceDrugayaEyes::Describe(engine::Schema<AllFaceDrugayaEyes>& schema) {
  schema.Field("allFaceDrugayaEyesFace", &AllFaceDrugayaEyes::allFaceDrugayaEyesFace);
}

// A new kind of item needs its list here and also a case in ByKind, or lookups and renaming will
// pass it by.
void NumLVL::Describe(engine::Schema<NumLVL>& schema) {
  schema.Field("allFaces", &NumLVL::allFaces);
  // ByKind does not reach the eye colours; they are read straight from this list by wardrobe
  // number.
  schema.Field("allEyesPlayer", &NumLVL::allEyesPlayer);
  schema.Field("allHair", &NumLVL::allHair);
  schema.Field("allDress", &NumLVL::allDress);
  schema.Field("allUkrasheniya", &NumLVL::allUkrasheniya);
  schema.Field("allAccessories", &NumLVL::allAccessories);
  schema.Field("allEmomciiSpisoks", &NumLVL::allEmomciiSpisoks);
  schema.Field("allEmomciiPlayer", &NumLVL::allEmomciiPlayer);
  schema.Field("allFacesDrugaya", &NumLVL::allFacesDrugaya);
  schema.Field("allFaceDrugayaEyes", &NumLVL::allFaceDrugayaEyes);
  schema.Field("allEmomciiPlayerDrugaya", &NumLVL::allEmomciiPlayerDrugaya);
}

}  // namespace game
