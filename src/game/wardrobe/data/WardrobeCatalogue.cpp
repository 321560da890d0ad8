#include "game/wardrobe/data/WardrobeCatalogue.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"

namespace game {

ItemList NumLVL::Items(OutfitType kind, int wardrobe) {
  if (const auto items = FindItems(kind, wardrobe)) return *items;
  throw std::out_of_range(fmt::format("wardrobe {} has no catalogue of kind {}", wardrobe, static_cast<int>(kind)));
}

std::optional<ItemList> NumLVL::FindItems(OutfitType kind, int wardrobe) {
  switch (kind) {
    case OutfitType::FACE:
      return ItemsAt(allFaces, wardrobe);
    case OutfitType::HAIR:
      return ItemsAt(allHair, wardrobe);
    case OutfitType::CLOTHES:
      return ItemsAt(allDress, wardrobe);
    case OutfitType::JEWELRY:
      return ItemsAt(allUkrasheniya, wardrobe);
    case OutfitType::ACCESSORY:
      return ItemsAt(allAccessories, wardrobe);
  }
  return std::nullopt;
}

ItemList AllFace::Items() {
  return {allNameFace, allNameFaceEng, allNameFaceFile, buyedFace, PriceFace, &DostupnoFace, &NomerForInkFace};
}

ItemList AllHair::Items() {
  return {allNameHair, allNameHairEng, allHairNameFile, buyedHair, priceHair, &dostupnostHair};
}

ItemList AllDress::Items() { return {allNameDress, allNameDressEng, allDressNameFile, buyedDress, priceDress}; }

ItemList AllUkrasheniya::Items() {
  return {allNameUkrasheniya,    allNameUkrasheniyaEng, allUkrasheniyaNameFile,
          buyedUkrasheniya,      priceUkrasheniya,      nullptr,
          &ZnachimostUkrasheniya};
}

ItemList AllAccessoriesInGame::Items() {
  return {allNameAccessoriesRu, allNameAccessoriesEng, allAccessoriesNameFile, buyedAccessories,
          priceAccessories,     &availableAccessories, &numForInkAccessories};
}

ItemList BuyWhatKindSkinForEyesPlayer::Items() {
  Texts& russian = langForEyesPlayers.at(LangIndex(Lang::RU)).LangNameEyesPlayer;
  Texts& english = langForEyesPlayers.at(LangIndex(Lang::EN)).LangNameEyesPlayer;
  return {
      russian, english, SpriteEyesPlayer, KuplenoEyesPlayer, CenaEyesPlayer, &DostupnoEyesPlayer, &numForInkEyesPlayer};
}

std::optional<int> FindFaceWithEyes(std::vector<FaceWithEyes>& faces, std::string_view key) {
  for (int face = 0; face < std::ssize(faces); ++face) {
    if (faces[face].Items().Find(key)) return face;
  }
  return std::nullopt;
}

bool AlwaysHasEyeColors(int story) { return story == 8 || story == 10 || story == 12 || story == 20; }

void AllFace::Describe(engine::Schema<AllFace>& schema) {
  schema.Field("allNameFace", &AllFace::allNameFace);
  schema.Field("allNameFaceEng", &AllFace::allNameFaceEng);
  schema.Field("allNameFaceFile", &AllFace::allNameFaceFile).Address();
  schema.Field("buyedFace", &AllFace::buyedFace);
  schema.Field("PriceFace", &AllFace::PriceFace);
  schema.Field("DostupnoFace", &AllFace::DostupnoFace);
  schema.Field("NomerFace", &AllFace::NomerFace);
  schema.Field("NomerForInkFace", &AllFace::NomerForInkFace);
}

void AllHair::Describe(engine::Schema<AllHair>& schema) {
  schema.Field("allNameHair", &AllHair::allNameHair);
  schema.Field("allNameHairEng", &AllHair::allNameHairEng);
  schema.Field("allHairNameFile", &AllHair::allHairNameFile).Address();
  schema.Field("buyedHair", &AllHair::buyedHair);
  schema.Field("priceHair", &AllHair::priceHair);
  schema.Field("dostupnostHair", &AllHair::dostupnostHair);
  schema.Field("numsForHairColor", &AllHair::numsForHairColor);
}

void AllDress::Describe(engine::Schema<AllDress>& schema) {
  schema.Field("allNameDress", &AllDress::allNameDress);
  schema.Field("allNameDressEng", &AllDress::allNameDressEng);
  schema.Field("allDressNameFile", &AllDress::allDressNameFile).Address();
  schema.Field("buyedDress", &AllDress::buyedDress);
  schema.Field("priceDress", &AllDress::priceDress);
}

void AllUkrasheniya::Describe(engine::Schema<AllUkrasheniya>& schema) {
  schema.Field("allNameUkrasheniya", &AllUkrasheniya::allNameUkrasheniya);
  schema.Field("allNameUkrasheniyaEng", &AllUkrasheniya::allNameUkrasheniyaEng);
  schema.Field("allUkrasheniyaNameFile", &AllUkrasheniya::allUkrasheniyaNameFile).Address();
  schema.Field("buyedUkrasheniya", &AllUkrasheniya::buyedUkrasheniya);
  schema.Field("priceUkrasheniya", &AllUkrasheniya::priceUkrasheniya);
  schema.Field("ZnachimostUkrasheniya", &AllUkrasheniya::ZnachimostUkrasheniya);
}

void AllAccessoriesInGame::Describe(engine::Schema<AllAccessoriesInGame>& schema) {
  schema.Field("allNameAccessoriesRu", &AllAccessoriesInGame::allNameAccessoriesRu);
  schema.Field("allNameAccessoriesEng", &AllAccessoriesInGame::allNameAccessoriesEng);
  schema.Field("allAccessoriesNameFile", &AllAccessoriesInGame::allAccessoriesNameFile).Address();
  schema.Field("buyedAccessories", &AllAccessoriesInGame::buyedAccessories);
  schema.Field("priceAccessories", &AllAccessoriesInGame::priceAccessories);
  schema.Field("availableAccessories", &AllAccessoriesInGame::availableAccessories);
  schema.Field("numForInkAccessories", &AllAccessoriesInGame::numForInkAccessories);
}

void LangForEyesPlayer::Describe(engine::Schema<LangForEyesPlayer>& schema) {
  schema.Field("LangNameEyesPlayer", &LangForEyesPlayer::LangNameEyesPlayer);
}

void BuyWhatKindSkinForEyesPlayer::Describe(engine::Schema<BuyWhatKindSkinForEyesPlayer>& schema) {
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

void NumLVL::Describe(engine::Schema<NumLVL>& schema) {
  schema.Field("allFaces", &NumLVL::allFaces);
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
