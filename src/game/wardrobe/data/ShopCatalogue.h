#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/progress/NpcOutfitInfo.h"
#include "game/wardrobe/data/WardrobeCatalogue.h"

/// What a story's shops offer; generated from story.yaml. The arrays of a record are parallel. An item of the hero's
/// is the same as the wardrobe catalogue's item with its Russian name. An empty title or caption means the usual one.
namespace game {

/// An outfit shop ("naryad": outfit).
struct NumNaryad {
  static void Describe(engine::Schema<NumNaryad>& schema);
  ItemList Items();

  Texts namenaryadRu, namenaryadEng, spisokNaryadovFile;
  Numbers numNaryadBuy, priceNaryad;
  Numbers dostupnostNaryad;                                                     ///< Available.
  Numbers numOdejda;                                                            ///< Numbers in the script.
  std::string NazvanieMagazinaNaryadovRU, NazvanieMagazinaNaryadovEng;          ///< Title.
  std::string PodpisKnopkiMagazinaNaryadovRU, PodpisKnopkiMagazinaNaryadovEng;  ///< Button caption.
};

/// A hair shop.
struct NumHair {
  static void Describe(engine::Schema<NumHair>& schema);
  ItemList Items();

  Texts namehairRu, namehairEng, spisokHairNameFile;
  Numbers numHairBuy, priceHair;
  Numbers dostupnostHair;         ///< Available.
  Numbers numHair, numHairColor;  ///< Numbers in the script; the colours may be left out.
  Texts numsForHairColor;         ///< `HairCode`s.
  std::string NazvanieMagazinaPrichesokRU, NazvanieMagazinaPrichesokEng;          ///< Title.
  std::string PodpisKnopkiMagazinaPrichesokRU, PodpisKnopkiMagazinaPrichesokEng;  ///< Button caption.
};

/// A jewellery shop.
struct NumUkrasheniya {
  static void Describe(engine::Schema<NumUkrasheniya>& schema);
  ItemList Items();

  Texts nameukrasheniyaRu, nameukrasheniyaEng, spisokUkrasheniyaNameFile;
  Numbers numUkrasheniyaBuy, priceUkrasheniya;
  Numbers dostupnostUkrasheniya;  ///< Available.
  Numbers numUkrasheniya;         ///< Numbers in the script; may be left out.
  std::string podpisNazvaniyaPlashkiUkrasheniya, podpisNazvaniyaPlashkiUkrasheniyaEng;  ///< Title.
  std::string podpisKnopki, podpisKnopkiEng;                                            ///< Button caption.
};

/// An accessory shop.
struct BuyAccessories {
  static void Describe(engine::Schema<BuyAccessories>& schema);
  ItemList Items();

  Texts nameAccessoriesRu, nameAccessoriesEng, SpriteAccessories;
  Numbers BuyedAccessories, PriceAccessories, AvailableAccessories, numForInkAccessories;
  std::string NameShopAccessoriesOnRussian, NameShopAccessoriesOnEnglish;
  std::string NamePurchaseButtonInShopAccessoriesRU, NamePurchaseButtonInShopAccessoriesEng;
};

/// A shop of the hero's faces ("vneshnost": appearance).
struct PokupkaVneshnostPlayer {
  static void Describe(engine::Schema<PokupkaVneshnostPlayer>& schema);
  ItemList Items();

  Texts nameVneshnostPlayerRu, nameVneshnostPlayerEng, SpriteVneshnostPlayer;
  Numbers KuplenoVneshnostPlayer;   ///< Bought.
  Numbers CenaVneshnostPlayer;      ///< Prices.
  Numbers DostupnoVneshnostPlayer;  ///< Available.
  Numbers numForInkVneshnostPlayer;
  Numbers NomerVneshnostPlayer;                                                 ///< Sets of emotions.
  std::string PodpisPokupkiPlayerRussian, PodpisPokupkiPlayerEnglish;           ///< Title.
  std::string NazvanieKnopkiMagazinaPlayerRU, NazvanieKnopkiMagazinaPlayerEng;  ///< Button caption.
};

/// The eye colours of the faces of a `PokupkaVneshnostPlayer`.
struct ShopEyesPlayer {
  static void Describe(engine::Schema<ShopEyesPlayer>& schema);

  std::vector<FaceWithEyes> buyWhatKindSkinForEyesPlayer;
};

/// A shop of one character's looks.
struct PokupkaVneshnostNPC {
  static void Describe(engine::Schema<PokupkaVneshnostNPC>& schema);
  const std::string& Name(int position, Lang lang) const;

  Texts nameVneshnostRu, nameVneshnostEng, SpriteVneshnost;
  Numbers CenaVneshnostNPC;                                               ///< Prices; an owned look costs 0.
  Numbers numVneshnostNPC;                                                ///< Numbers in the script.
  std::vector<LanguageNameinInkNPC> LanguageNameNpcInInks;                ///< The speaker's name in each look.
  std::string PodpisPokupkiNPCRussian, PodpisPokupkiNPCEnglish;           ///< Title.
  std::string NazvanieKnopkiMagazinaNPCRU, NazvanieKnopkiMagazinaNPCEng;  ///< Button caption.
};

/// A room shop.
struct NumRoom {
  static void Describe(engine::Schema<NumRoom>& schema);
  const std::string& Name(int position, Lang lang) const;

  Texts nameRoomRu, nameRoomEng;
  Numbers numRoomBuy;                       ///< Prices.
  Numbers numberofRoomAsLocation;           ///< Positions among the chapter's locations.
  Numbers numRoom;                          ///< Numbers in the script.
  std::string NamePlashka, NamePlashkaEng;  ///< Title.
};

/// A choice of gifts ("predmet": item).
struct NumPredmety {
  static void Describe(engine::Schema<NumPredmety>& schema);
  const std::string& Name(int position, Lang lang) const;

  Texts namePredmetRu, namePredmetEng;
  Texts spisokPredmetovFile;                          ///< Pictures.
  Numbers numPredmet;                                 ///< Numbers in the script.
  std::string OpisaniePredmeta, OpisaniePredmetaEng;  ///< Title.
  std::string TextNaKnopku, TextNaKnopkuEng;          ///< Button caption.
};

struct NumInputName {
  static void Describe(engine::Schema<NumInputName>& schema);

  Texts variablesStateNameInInk;
};

/// A name that the player types.
struct InputName {
  static void Describe(engine::Schema<InputName>& schema);

  std::string variablesStateNameInInk;        ///< The Ink variable of the speaker's name.
  std::string variablesStateNameInTextInInk;  ///< The one used inside lines.
  std::string UzelInInk;                      ///< The knot that asks for it.
  NumInputName NumberFromInk;                 ///< The variables of each of the character's looks.
  Texts standartName;                         ///< The usual name, by language.
  Texts LanguagePodpis;                       ///< The caption, by language.
};

/// One character's looks from the fortune wheel.
struct NpcWardrobeRoulette {
  static void Describe(engine::Schema<NpcWardrobeRoulette>& schema);

  Texts nameLookNpcRu, nameLookNpcEng, filelookNPC, standartNameNPC;
  std::string whatInShopNpc;  ///< The numbers of the character's look shops, joined by "-".
  std::vector<LanguageNameinInkNPC> LanguageNameNpcInInks;
};

/// One story's shops ("magazin"). Each list is indexed by the shop number that the script gives.
struct MagazinDress {
  static void Describe(engine::Schema<MagazinDress>& schema);

  /// Throws when there is no such shop.
  ItemList Items(OutfitType kind, int shop);
  std::optional<ItemList> FindItems(OutfitType kind, int shop);

  // The appearance choice takes one entry of each of these.
  std::vector<PokupkaVneshnostPlayer> ShopVneshnostPlayer;
  std::vector<ShopEyesPlayer> shopEyesPlayer;
  std::vector<NumHair> ShopHair;
  std::vector<NumNaryad> ShopDress;
  std::vector<NumUkrasheniya> ShopUkrasheniya;
  std::vector<BuyAccessories> ShopAccessories;  ///< May be empty.

  std::vector<PokupkaVneshnostNPC> ShopVneshnostNPC;
  std::vector<NumRoom> ShopRoom;
  std::vector<NumPredmety> ShopPredmeti;
  std::vector<InputName> inputName;
  std::vector<NpcWardrobeRoulette> FromRoulette;
};

}  // namespace game
