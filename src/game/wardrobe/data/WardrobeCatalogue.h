#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/OutfitType.h"
#include "game/wardrobe/data/ItemList.h"

namespace engine {
template <class T>
class Schema;
}

/// Everything that a story's hero can wear; generated from story.yaml. The arrays of a record are parallel, and an
/// item's position is its id in the player's progress. Names without "Eng" are Russian, and "File" means an address.
namespace game {

struct HeroOutfit;
struct Progress;

/// The names that a save may hold for items renamed since, each with the item's name today.
using FormerNames = std::map<std::string, std::string>;

struct AllFace {
  static void Describe(engine::Schema<AllFace>& schema);
  ItemList Items();

  Texts allNameFace, allNameFaceEng, allNameFaceFile;
  Numbers buyedFace, PriceFace;
  Numbers DostupnoFace;     ///< Available.
  Numbers NomerFace;        ///< The face's set of emotions.
  Numbers NomerForInkFace;  ///< Its number in the script.
  FormerNames formerNames;  ///< With eye colours, those of the faces in each colour.
};

struct AllHair {
  static void Describe(engine::Schema<AllHair>& schema);
  ItemList Items();

  Texts allNameHair, allNameHairEng, allHairNameFile;
  Numbers buyedHair, priceHair;
  Numbers dostupnostHair;  ///< Available.
  Texts numsForHairColor;  ///< `HairCode`s, when the hair comes in colours.
  FormerNames formerNames;
};

struct AllDress {
  static void Describe(engine::Schema<AllDress>& schema);
  ItemList Items();

  Texts allNameDress, allNameDressEng, allDressNameFile;
  Numbers buyedDress, priceDress;
  FormerNames formerNames;
};

/// Jewellery. The first entry is "none".
struct AllUkrasheniya {
  static void Describe(engine::Schema<AllUkrasheniya>& schema);
  ItemList Items();

  Texts allNameUkrasheniya, allNameUkrasheniyaEng, allUkrasheniyaNameFile;
  Numbers buyedUkrasheniya, priceUkrasheniya;
  Numbers ZnachimostUkrasheniya;  ///< Its number in the script.
  FormerNames formerNames;
};

/// The first entry is "none".
struct AllAccessoriesInGame {
  static void Describe(engine::Schema<AllAccessoriesInGame>& schema);
  ItemList Items();

  Texts allNameAccessoriesRu, allNameAccessoriesEng, allAccessoriesNameFile;
  Numbers buyedAccessories, priceAccessories, availableAccessories, numForInkAccessories;
  FormerNames formerNames;
};

/// A face's names in one language, by eye colour.
struct LangForEyesPlayer {
  static void Describe(engine::Schema<LangForEyesPlayer>& schema);

  Texts LangNameEyesPlayer;
};

/// One face in all its eye colours, by colour. The first colour carries the price and the bought flag of the face.
struct BuyWhatKindSkinForEyesPlayer {
  static void Describe(engine::Schema<BuyWhatKindSkinForEyesPlayer>& schema);
  /// One item for each eye colour.
  ItemList Items();

  std::vector<LangForEyesPlayer> langForEyesPlayers;  ///< By language.
  Texts SpriteEyesPlayer;                             ///< Addresses.
  Numbers KuplenoEyesPlayer;                          ///< Bought.
  Numbers DostupnoEyesPlayer;                         ///< Available.
  Numbers CenaEyesPlayer;                             ///< Prices.
  Numbers numForInkEyesPlayer;                        ///< The face's number in the script.
  Numbers NomerEyesPlayerForEmocii;                   ///< Its set of emotions.
};

using FaceWithEyes = BuyWhatKindSkinForEyesPlayer;

/// The face that has this name in one of its eye colours.
std::optional<int> FindFaceWithEyes(std::vector<FaceWithEyes>& faces, std::string_view key);
/// The stories that had eye colours before scenes had a flag for them.
bool AlwaysHasEyeColors(int story);

struct AllEyesPlayer {
  static void Describe(engine::Schema<AllEyesPlayer>& schema);

  std::vector<FaceWithEyes> AllForEyesPlayer;
};

/// The addresses of one set of emotion overlays.
struct AllEmomciiSpisok {
  static void Describe(engine::Schema<AllEmomciiSpisok>& schema);

  Texts namePersonagEmociiFile;
};

/// The hero's sets of emotion overlays.
struct AllEmomciiPlayer {
  static void Describe(engine::Schema<AllEmomciiPlayer>& schema);

  std::vector<AllEmomciiSpisok> allEmomciiSpisoks;
};

/// One face of a variant of the hero ("drugaya": other): its addresses by eye colour.
struct AllFaceDrugayaEyesFace {
  static void Describe(engine::Schema<AllFaceDrugayaEyesFace>& schema);

  Texts spriteDrugayaGG;
};

/// The faces of one variant of the hero.
struct AllFaceDrugayaEyes {
  static void Describe(engine::Schema<AllFaceDrugayaEyes>& schema);

  std::vector<AllFaceDrugayaEyesFace> allFaceDrugayaEyesFace;
};

/// One story's catalogue.
struct NumLVL {
  static void Describe(engine::Schema<NumLVL>& schema);

  /// Throws when the wardrobe has no list of that kind.
  ItemList Items(OutfitType kind, int wardrobe);
  std::optional<ItemList> FindItems(OutfitType kind, int wardrobe);
  /// Null when the wardrobe has no list of that kind.
  const FormerNames* FindFormerNames(OutfitType kind, int wardrobe) const;

  // By wardrobe.
  std::vector<AllFace> allFaces;
  std::vector<AllEyesPlayer> allEyesPlayer;  ///< Empty unless the faces come in eye colours.
  std::vector<AllHair> allHair;
  std::vector<AllDress> allDress;
  std::vector<AllUkrasheniya> allUkrasheniya;
  std::vector<AllAccessoriesInGame> allAccessories;

  std::vector<AllEmomciiSpisok> allEmomciiSpisoks;
  std::vector<AllEmomciiPlayer> allEmomciiPlayer;

  // By variant of the hero, such as the hero as a child.
  std::vector<AllFace> allFacesDrugaya;
  std::vector<AllFaceDrugayaEyes> allFaceDrugayaEyes;
  std::vector<AllEmomciiPlayer> allEmomciiPlayerDrugaya;
};

/// A save wears items by the names they had when it was written. Gives every worn item of the progress that has been
/// renamed since, in each wardrobe, its name of today, so that the game finds it and saves it so from now on. A name
/// that no item has, or had, stays as the save holds it. True when a name changed.
bool RenameFormerItems(Progress& progress, const NumLVL& catalogue);
/// The same for the worn items alone, as what only shows the hero needs.
bool RenameFormerItems(HeroOutfit& worn, const NumLVL& catalogue);

/// The worn name that stands for no jewellery.
inline constexpr std::string_view kNoJewelry = "Без украшений";

}  // namespace game
