#pragma once

#include <vector>

#include "game/wardrobe/data/ItemList.h"
#include "game/wardrobe/engine/Controls.h"
#include "game/wardrobe/shops/ShopPanel.h"

namespace game {

class SaveLoadService;

/// A face's names in one language, by eye colour.
struct LangBtnNameShopForEyesPlayer {
  static void Describe(engine::Schema<LangBtnNameShopForEyesPlayer>& schema);

  Texts LangNameEyesPlayer;
};

/// One face on offer, in all its eye colours.
struct NewBuyWhatKindSkinForEyesPlayer {
  static void Describe(engine::Schema<NewBuyWhatKindSkinForEyesPlayer>& schema);
  const std::string& Name(int eyes, Lang lang) const;
  /// What taking it costs now.
  int Cost() const { return KuplenoEyesPlayer == 1 ? 0 : CenaEyesPlayer; }

  std::vector<LangBtnNameShopForEyesPlayer> langNameForEyesPlayers;  ///< By language.
  Texts SpriteEyesPlayer;                                            ///< Addresses, by eye colour.
  int KuplenoEyesPlayer = 0;                                         ///< Bought.
  int DostupnoEyesPlayer = 0;                                        ///< Available.
  int CenaEyesPlayer = 0;                                            ///< Price.
  int numFaceForInk = 0;
  int NomerEyesPlayerForEmocii = 0;    ///< Its set of emotions.
  int NumFaceInAllListEyesPlayer = 0;  ///< Its id in the progress.
};

/// The faces offered to a hero with one face number.
struct ShopNumFaceForEyesPlayer {
  static void Describe(engine::Schema<ShopNumFaceForEyesPlayer>& schema);

  std::vector<NewBuyWhatKindSkinForEyesPlayer> buyWhatKindSkinForEyesPlayer;
};

/// One shop.
struct NewShopForFaceEyesPlayer {
  static void Describe(engine::Schema<NewShopForFaceEyesPlayer>& schema);

  std::vector<ShopNumFaceForEyesPlayer> shopEyesPlayer;  ///< By the hero's face number.
  Texts LangPodpisPokupkiEyes;                           ///< The title, by language.
  Texts LangNazvanieKnopkiShopEyes;                      ///< The buttons' caption, by language.
};

/// The shop of faces in a story with eye colours; the hero keeps hers. Unlike the other shops it has its own catalogue,
/// browses and buys by itself, and does not wait for the server.
class ShopFaceEyes : public ShopPanel {
 public:
  static void Describe(engine::Schema<ShopFaceEyes>& schema);

  /// Sets every price to 0.
  void MakeFree();

  void ChooseNextFace();
  void ChoosePreviousFace();
  /// Takes the shown face, which is the only way out.
  engine::Routine ExitShopFaceEyes();

 private:
  using Offer = NewBuyWhatKindSkinForEyesPlayer;

  void ReadShopNumber() override;
  void Fill() override;
  std::vector<Offer>& Offers();
  PriceButtons Buttons() const { return {FreeBuyButton, BuyButton, TxtPrice}; }
  void ShowArrows(bool areShown);
  void ShowNameAndPrice();
  engine::Routine Flip(bool right);
  void KupitFaceEyes();
  void RecordOwnership();
  void Close();

  std::vector<NewShopForFaceEyesPlayer> newShopForFaceEyesPlayers;  ///< By shop number.
  engine::Ref<engine::Text> NameWhatKindFaceShop;                   ///< The shown face's name.
  engine::Ref<engine::Text> TxtPrice;
  engine::Ref<engine::Node> BuyButton, FreeBuyButton, BtnLeftFace, BtnRightFace;

  engine::Inject<SaveLoadService> _saveLoadService;

  int numShop = 0;
  int numFaceFromInk = 0;  ///< The face that the hero came in with.
  int numEyesFromInk = 0;
  int numFace = 0;                                                  ///< The shown position.
  bool ProverkaPovtornogoNazhatiyanaKnopkuVneshnostPlayer = false;  ///< A purchase is under way, or done.
};

}  // namespace game
