#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/wardrobe/data/HairCode.h"
#include "game/wardrobe/data/ShopCatalogue.h"
#include "game/wardrobe/engine/Controls.h"
#include "game/wardrobe/engine/FigureFade.h"
#include "game/wardrobe/engine/FigureSlot.h"

namespace engine {
class AudioSource;
class Canvas;
class Image;
class Sprite;
class TextInput;
}  // namespace engine

namespace game {

class DataForWardrobeInitializer;
class FaceBundle;
class ForOpisnayaHistory;
class IGameApiClient;
class IGameLogger;
class IL10nService;
class LookRecorder;
class MyInk;
class ProgressService;
class SaveLoadService;
class ShopFaceEyes;
struct Outfit;

/// The two panels with a tab for each kind of item.
enum class DressingPanel { AppearanceChoice, Wardrobe };

/// Which hair is being browsed: that of the open shop or the appearance choice, or the wardrobe's.
enum class HairSource { Offered, Listed };

/// What the buy button of a `DressingPanel` buys.
struct BuyAction {
  bool operator==(const BuyAction&) const = default;

  DressingPanel panel;
  OutfitType kind;
};

/// The controller of the appearance choice, the in-story wardrobe ("garderob") and the shops: what is on offer, what
/// is shown, what is worn, and paying for it. The panels fill its controls and call its handlers; docs/wardrobe.md
/// shows how. Each concern has its own source file, InventoryScrypt.<Concern>.cpp.
///
/// Recurring words: "spisok" list, "naryad" outfit, "pricheska" hairstyle, "ukrasheniya" jewellery, "vneshnost" look,
/// "predmet" gift, "cena" price, "platnaya" paid, "besplatnaya" free, "knopka" button, "vihod" exit.
class InventoryScrypt : public engine::Component {
  using NodeRef = engine::Ref<engine::Node>;
  using TextRef = engine::Ref<engine::Text>;
  using SlideRef = engine::Ref<HideGarferobShop>;
  using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;
  using Routine = engine::Routine;

 public:
  // The keys of the flippers, and of the shops.
  static constexpr int FLIP_FACE = 1;
  static constexpr int FLIP_HAIR = 2;
  static constexpr int FLIP_CLOTHE = 3;
  static constexpr int FLIP_JEWELRY = 4;
  static constexpr int FLIP_ACCESSORIES = 5;
  static constexpr int SHOP_NPC = 6;
  static constexpr int SHOP_ITEM = 7;
  static constexpr int SHOP_ROOM = 8;
  static constexpr bool FLIP_RIGHT = true;
  static constexpr bool FLIP_LEFT = false;

  /// Lets a pressed button spring back before anything happens.
  static constexpr engine::Seconds kPressDelay{0.25};

  static void Describe(engine::Schema<InventoryScrypt>& schema);

  // ---- Catalogues and the worn look (InventoryScrypt.cpp)

  /// Sets the wardrobe up for the story, and starts loading the hero.
  void Nachalo();

  /// This story's catalogues. Marks written into them last as long as the scene.
  NumLVL& Catalogue();
  MagazinDress& Shops();
  /// Null for a story that this scene does not carry.
  NumLVL* FindCatalogue(int storyId);
  const InputName& NameInput(int number);

  /// All items of the active wardrobe, by their ids in the progress.
  ItemList Catalogued(OutfitType kind);
  /// What the open shop, or the appearance choice, offers.
  ItemList Offered(OutfitType kind);
  /// What the in-story wardrobe lists.
  ItemList Listed(OutfitType kind);
  /// The shown face with its eye colours, in the appearance choice and in the wardrobe.
  FaceWithEyes& OfferedFaceWithEyes();
  FaceWithEyes& ListedFaceWithEyes();

  int& Position(OutfitType kind);
  std::string& WornName(OutfitType kind);
  /// The active wardrobe's look in the current slot.
  Outfit& WornOutfit();
  /// Makes an item the worn one here and in the slot; the figure is left alone.
  void SetWorn(OutfitType kind, const std::string& key);
  void CopyWornNamesIntoSlot();
  /// The same, and uploads the slot.
  void Savepersonazh();

  FigureSlot& Layer(FigureLayer layer);
  FigureSlot& Layer(OutfitType kind);

  /// Those of `AlwaysHasEyeColors`, those of `alsoStories`, and any with `isEyesColorChange`.
  bool HasEyeColors(std::initializer_list<int> alsoStories = {}) const;

  /// Writes the emeralds into every panel's wallet.
  void ShowBalance() const;
  /// Names the shown item of that kind on every panel.
  void ShowCaption(OutfitType kind, const std::string& text);
  void ShowWornCaption(OutfitType kind);
  /// The name of the item at the kind's position, or "current ..." when that is the worn one.
  void ShowNameOrWornCaption(OutfitType kind, const ItemList& items);
  /// The caption of the worn jewellery.
  std::string SetDecorationText() const;

  engine::Ref<MyInk> inkOldpricheska;  ///< The story controller.
  engine::Ref<ShopFaceEyes> shopFaceEyes;
  engine::Ref<LookRecorder> pokupkaNaViboreVneshnosti, pokupkiVGarderobe, pokupkiVShop;
  std::shared_ptr<DataForWardrobeInitializer> DataForWardrobe;

  std::map<int, NumLVL> NumspisokLVL;          ///< By story; a scene carries only its own.
  std::map<int, MagazinDress> AllMagazinShop;  ///< The same.
  std::vector<NpcOutfitInfo> NpcOutfitInfos;
  std::vector<NpcOutfitInfo> ActorDefaultOutfits;
  bool isEyesColorChange = false;
  bool isHairColorChange = false;
  bool isAssetBundles = false;  ///< The hero's faces come from `asBundleNpc`, as in the oldest stories.
  std::shared_ptr<FaceBundle> asBundleNpc;
  bool isFreeChoise = false;  ///< The server has made this story's choices free.
  int RestartBook = 0;

  // The worn items, by their Russian names.
  std::string FaceNow, HairNow, DressNow, UkrasheniyaNow, AccessoriesNow;
  std::string _currentFace, _currentHairstyle, _currentOutfit, _currentUkrashenia, _currentAccessories;  // Captions.

  // The shown items' positions in the list being browsed.
  int numFace = 0, numEyes = 0, numHair = 0, NumDress = 0, numUkrasheniya = 0, numAccessories = 0;
  int numVneshnostNPC = 0, numPredmet = 0, numRoom = 0;
  int proverka = 0;      ///< The number of the open shop or appearance choice.
  int proverkaRoom = 0;  ///< The number of the open room shop.

  // ---- The in-story wardrobe's lists, which `AddAllInWardrobeConstructor` fills

  int AllByuedAvailable = 0;  ///< 1 lists only what is bought.
  Texts spisokFaceRu, spisokFaceEng, spisokFaceFileName;
  Numbers spisokBuyedFace, spisokPriceFace, spisokDostupnoFace, spisokForInkNumFace;
  Numbers spisokNomerFace;                       ///< Sets of emotions.
  std::vector<FaceWithEyes*> ListForEyesPlayer;  ///< Points into the catalogue.
  Texts namespisokPrichesok, namespisokPrichesokEng, FilenamespisokHair;
  Numbers spisokBuydHair, spisokCenHair, spisokDostupnostHair;
  HairCodes listHairWithNumColor;
  Texts namespisokNaryadov, namespisokNaryadovEng, FilenamespisokNaryadov;
  Numbers spisokBuydDress, spisokCenDress;
  Texts namespisokUkrasheniya, namespisokUkrasheniyaEng, FilenamespisokUkrasheniya;
  Numbers spisokBuydUkrasheniya, spisokCenUkrasheniya, spisokNumUkrasheniya;
  Texts listAccessoriesRu, listAccessoriesEng, listAccessoriesFileName;
  Numbers listBuyedAccessories, listPriceAccessories, listAvailableAccessories, listForInkNumAccessories;

  // ---- Browsing (InventoryScrypt.Browsing.cpp)

  /// Takes an arrow press, unless another came just before or a purchase is under way.
  bool AcceptArrowPress();
  /// A purchase or an exit is under way.
  bool IsBrowsingHeld() const { return _browsingHolds > 0; }
  /// The arrows of the shop with that key, of the appearance choice and of the wardrobe.
  void FlipShop(int shop, bool right);
  void FlipAppearance(OutfitType kind, bool right);
  void FlipWardrobe(OutfitType kind, bool right);
  FigureFade Fade() const;
  /// Fades the figure out for a change of that kind of item. Wait for that, then call `Preview`.
  Routine BeginFlip(OutfitType kind, bool right);
  /// In the middle of a flip, the shown item and the price on its label do not match.
  Routine FinishFlip();
  /// Loads an item onto the figure, and fades that back in whatever comes of the load.
  engine::Task<> Preview(FigureLayer layer, std::string address);
  engine::Task<> Preview(OutfitType kind, std::string address);
  /// Loads a gift's picture, and yields whether it is shown.
  engine::Task<bool> Predmety_Choose(std::string address);

  bool povtornoenazhatieNaknopkuStrelki = false;  ///< An arrow was pressed just now.
  NodeRef personag;                               ///< The hero's figure.
  NodeRef PeronagViborVneshnosti;                 ///< The character's, in the shop of looks.

  // ---- Hair in colours (InventoryScrypt.HairColors.cpp)

  /// Shows the colour buttons of the hairstyle `numHairForChoose`, and settles `numColor` and `numHair` on its
  /// variant in `numColor` or else on its first. False when it has none.
  bool SelectHairGroup(HairSource source);
  /// Starts on the first hairstyle of the open shop or the appearance choice, in that colour if it comes in it.
  void SelectFirstOfferedHair(int color);
  HairCodes HairCodesOf(HairSource source);
  void chooseColorHairInShop(int numColorBtn);
  void chooseColorHairInWardrobe(int numColorBtn);

  bool isHairShop = false;   ///< The hair shop is open, not the appearance choice.
  int numHairForChoose = 0;  ///< The shown hairstyle: a `HairCode::group`.
  int numColor = 0;
  int vsegoNomerov = 0;    ///< The highest group.
  NodeRef hairColorFrame;  ///< Moved onto the chosen colour's button.
  /// By colour number.
  std::vector<NodeRef> goBtnColorHairOnViborVneshnisti, goBtnColorHairOnWardrobe, goBtnColorHairOnShop;

  // ---- Tabs (InventoryScrypt.Tabs.cpp). They are numbered in the order of `kOutfitTypes`.

  /// Opens a tab of the appearance choice, and of the wardrobe.
  void WhatChooseBody(int numpanel);
  void WhatChooseBodyGarderobGame(int numpanel);
  /// The left and right arrows of the appearance choice, and of the wardrobe: they run the bound actions.
  void motanieVlevoGarderob();
  void motanieVpravoGarderob();
  void motanieVlevoGarderobGame();
  void motanieVpravoGarderobGame();
  ArrowPair Arrows(DressingPanel panel) const;
  PriceButtons Buttons(DressingPanel panel) const;
  /// Shows what the item at the kind's position costs, if that kind's tab is still the open one.
  void ShowTabPrice(DressingPanel panel, OutfitType kind);

  int ChooseWardrobPanel = 0;  ///< The wardrobe's open tab.
  std::function<void()> BtnLeftGarderobi, BtnRightGarderobi, BtnLeftGarderobiGame, BtnRightGarderobiGame;
  std::optional<BuyAction> NaznachitMetodNaKnopkuKupitVibrat;  ///< Bound to the buy button of both panels.

  // ---- Buying on those two panels (InventoryScrypt.Buying.cpp)

  /// The buy button.
  void ZapuskNuzhnogoMetoda();
  /// Repeats the last attempt to pay.
  void ZapuskLastMetod();

  // Set while a purchase of that kind is under way. The jewellery's also guards the exit of its shop.
  bool ProverkaPovtornogoNazhatiyanaKupitFace = false;
  bool ProverkaPovtornogoNazhatiyanaKupitHair = false;
  bool ProverkaPovtornogoNazhatiyanaKupitDress = false;
  bool ProverkaPovtornogoNazhatiyanaKupitUkrasheniya = false;
  bool ProverkaPovtornogoNazhatiyanaKupitAccessories = false;

  // ---- Leaving a shop with the shown item (InventoryScrypt.Shops.cpp)

  ShopControls Controls(int shop) const;
  /// The one of the guards below that belongs to a shop.
  bool& ExitGuard(int shop);
  /// Pays what the shop's price label says.
  void ExitShop(int shop);
  /// Takes the shown gift.
  void VihodPredmet();
  /// Leaves the make-up panel with the shown look if that is owned or free, and otherwise with the worn one.
  Routine ExitMakeUp();
  /// Confirms the typed name.
  void vvodImeni();
  void UnlockMenu();
  /// Forgets the open shop, and starts `HideParicle`.
  void ResumeStory();
  /// Hands the scene back to the story, once the panel has slid out.
  Routine HideParicle();
  /// Takes the hero's picture for the in-story phone, in a story that has one.
  void MakeAScreenShotFaceGG();

  // Set by an exit. The panel clears its own when it opens.
  bool ProverkaPovtornogoNazhatiyanaKnopkuVneshnostPlayer = false;
  bool ProverkaPovtornogoNazhatiyanaKnopkuHair = false;
  bool ProverkaPovtornogoNazhatiyanaKnopkuDress = false;
  bool ProverkaPovtornogoNazhatiyanaKnopkuAccessories = false;
  bool ProverkaPovtornogoNazhatiyanaKnopkuVneshnostNPC = false;
  bool ProverkaPovtornogoNazhatiyanaKnopkuRoom = false;
  bool proverkaVihodPredmet = false;
  bool vvelyImya = false;  ///< The name has been confirmed.

  // ---- Leaving the appearance choice (InventoryScrypt.Appearance.cpp)

  void VihodGarderob();

  bool proverkaVihodGarderob = false;  ///< It is being left.

  // ---- Opening and leaving the in-story wardrobe (InventoryScrypt.Wardrobe.cpp, InventoryScrypt.Music.cpp)

  void OpenGarderob();
  /// "Done": wears whatever is shown and owned or free.
  void VihodGarderobGame();
  /// "Back": puts the worn look on again.
  void VihodGarderobGameBezVibora();
  /// Points `numFace` and `numEyes` at the listed face of that name. False when there is none.
  bool MoveToWornFaceWithEyes(const std::string& key);

  bool povtornoeNazhatieOpenGarderob = false;      ///< It has been opened since the menu was.
  bool vozmozhnostTapnutGotovoInGarderob = false;  ///< "Done" is refused.
  bool proverkaVihodizGarderobaBezVibora = false;  ///< "Back" is refused.
  engine::Ref<engine::AudioSource> audioSourceGarderob;

  // ---- Controls (InventoryScrypt.Fields.cpp). A scene may leave out those of a panel that it never opens.

  engine::Ref<engine::Canvas> canvas;

  // The appearance choice: tab pages, tab icons with their two pictures, captions, arrows, buttons, wallet, slide.
  std::vector<NodeRef> panelWhatChoose;
  std::vector<engine::Ref<engine::Image>> btnImageActive;
  Sprites GarderobBtnSpriteOn, GarderobBtnSpriteOf;
  TextRef txtWhatFace, txtWhathair, txtWhatDress, txtWhatmakeUp, txtWhatUkrasheniya, txtWhatAccessories;
  NodeRef BtnPrevoiuseMainGarderob, BtnNextMainGarderob, FreeBtnGarderob, PlatnayaKnopkaGarderob;
  TextRef cenaNaPlatnoiKnopkeGarderob, TextKolvoAlmazov;
  SlideRef hideGarderob;

  // The in-story wardrobe, likewise; "kolichestvo" is a tab's count.
  std::vector<NodeRef> panelWhatChooseGarderobGame;
  std::vector<engine::Ref<engine::Image>> btnImageActiveGarderobGame;
  Sprites GarderobBtnSpriteOnGarderobGame, GarderobBtnSpriteOfGarderobGame;
  TextRef txtWhatFaceGarderob, txtGarderobOnlyHairGarderob, txtWhatDressGarderob, txtWhatUkrasheniyaGarderob;
  TextRef txtWhatAccessoriesInWardrob, KolichestvoFaceGarderob, KolichestvoUkrasheniyaGarderob;
  NodeRef BtnLeftGameGard, BtnRightGameGard, BtnFreeInWardrobInGame, BtnPlatnayaVGarderobGame;
  TextRef cenaVGArderobeGame, textKoshelekGame, TextKolvoAlmazovKoshelekGarderobGAme;
  SlideRef hideGarderobGame, showGarderobGarderobGame, hideGarferobShop;

  // Each shop: arrows, free and paid button; caption, price and wallet; slide.
  NodeRef BtnPreviousShopVneshnostPlayer, BtnNextShopVneshnostPlayer;
  NodeRef BesplatnayaKnopkaViborVneshnostiPlayer, platnayaKnopkaViborVneshnostiPlayer;
  TextRef txtWhatVneshnostPlayer, textPriceViborVneshnostiPlayer, RichTexttxtHowBriliantViborVneshnostiPlayer;
  SlideRef hideGarderobVneshnostPlayer;

  NodeRef BtnPreviouseHair, BtnNextHair, BtnBesplatnayaHair, btnHairGotovo;
  TextRef txtGarderobOnlyHair, textPriceHair, RichTexttHowBriliantHair;
  SlideRef hideGarderobHair;

  NodeRef BtnPreviousDress, BtnNextDress, BtnBesplatnoDress, btnDressGotovo;
  TextRef txtGarderobOnlyDress, textPriceDress, RichTexttxtHowBriliant;
  SlideRef hideGarderobDress;

  NodeRef BtnPreviousShopUkrasheniya, BtnNextShopUkrasheniya;
  NodeRef besplatnayaKnopkaShopUkrasheniya, BtnPlatnayaGotovoShopUkrasheniya;
  TextRef txtGarderobOnlyUkrasheniya, textPriceShopUkrasheniya, RichTextHowBriliantUkrasheniya;
  SlideRef hideGarderobUkrasheniya, hideMakeUp;

  NodeRef BtnPreviousAccessories, BtnNextAccessories, BtnBesplatnayaAccessories, BtnPlatnayaAccessories;
  TextRef txtWhatAccessoriesInShop, textPriceAccessories, RichTexttHowBriliantAccessories;
  SlideRef hideShopAccessories;

  NodeRef BtnPreviousVneshnostNPC, BtnNextDressVneshnostNPC;
  NodeRef BesplatnayaKnopkaViborVneshnostiNPC, platnayaKnopkaViborVneshnostiNPC;
  TextRef txtWhatVneshnostNPC, textPriceViborVneshnostiNPC, RichTexttxtHowBriliantViborVneshnostiNPC;
  SlideRef hideGarderobVneshnostNPC;

  NodeRef BtnPrevRoom, BtnNextRoom, BtnRoomFree, BtnBuyRoom;
  TextRef txtWhatRoom, textPriceRoom, RichTextHowBriliantRoom;
  SlideRef hideGarderobRoom;
  TextRef NazvaniePlashkiRoom;                ///< Its title.
  NodeRef panelZatemnenie, CanvasZatemnenit;  ///< The darkening between two rooms.

  NodeRef BtnPreviousePredmet, BtnNextPredmet;
  TextRef txtWhatPredmet, txtWhatOpisaniePredmet, txtOnBtnGotovotPredmet;
  SlideRef hideVzyatPredmet;
  NodeRef Predmeti;  ///< Slides with the gift's picture.
  engine::Ref<engine::Image> ImagePredmeta;

  engine::Ref<engine::TextInput> enterName;

  // ---- The start of a chapter

  std::string DressVostanovlyaemaya;         ///< The outfit to restore.
  bool proverkaFaceNow = false;              ///< The worn face is among the listed ones.
  bool perviZapuskDressVostAddress = false;  ///< `remoteAssetHolder` holds the restored outfit.

  // ---- Leaving the end screen (InventoryScrypt.ChapterEnd.cpp)

  /// Goes back to the story page.
  Routine NextSeria();
  /// "Continue the story": opens the next chapter, for a key.
  Routine ProdolzhitIstoriu();
  /// Tells the story page where the script stands.
  void SaveStoryData() const;
  /// Starts the chapter over through the loading scene.
  Routine StartPromezhutochnayaScena();
  /// Deletes every preference.
  void deliteAll();

 private:
  /// From settling a look to putting it on the figure, behind the darkening.
  static constexpr engine::Seconds kRedressDelay{2.85};

  static void DescribeDressingPanels(engine::Schema<InventoryScrypt>& schema);
  static void DescribeShops(engine::Schema<InventoryScrypt>& schema);
  static void DescribeShopHandlers(engine::Schema<InventoryScrypt>& schema);
  static void DescribeChapterEnd(engine::Schema<InventoryScrypt>& schema);

  MyInk& Story() const;
  Lang Language() const;
  void NewStart();
  std::optional<int> CatalogueIdOfFace(const std::string& key);
  engine::Task<> GetFreeChoise();
  void RememberWornClothes();

  template <int Shop, bool Right>
  void ShopArrow() {
    FlipShop(Shop, Right);
  }
  template <bool Right>
  void MakeUpArrow() {
    FlipWardrobe(OutfitType::JEWELRY, Right);
  }
  template <int Shop>
  void ShopExit() {
    ExitShop(Shop);
  }

  Routine Disactive();
  Routine DisactiveRoom();
  Routine HoldBrowsingWhileLeaving();

  Routine BrowseOfferedMakeUp(bool right);

  const std::vector<NodeRef>& HairColorButtons(HairSource source) const;
  Routine StepHairGroup(HairSource source, bool right);
  Routine PickHairColor(HairSource source, int color);
  void ShowHairVariant(HairSource source);

  void ShowListedTabCaption(OutfitType kind);
  void RunArrowAction(std::function<void()> action) const;

  struct Payment {
    std::function<engine::Task<bool>()> pay;
    std::function<void(bool isPaid)> finish;  ///< Runs however the attempt ends.
    bool waitsForFlip = true;
  };
  /// Runs `Lastmethods` against the stored balance.
  Routine PovtorProverkiSeti(engine::Seconds delay);
  bool& BuyGuard(OutfitType kind);
  engine::Task<bool> BuyShownItem(BuyAction action);
  bool IsStillOnShow(BuyAction action) const;
  bool IsShownItemBought(BuyAction action);

  engine::Task<bool> TakeShownItem(int shop);
  engine::Task<bool> TakeHeroItem(OutfitType kind);
  engine::Task<bool> TakeHair();
  engine::Task<bool> TakeNpcLook();
  engine::Task<bool> TakeRoom();
  int ShopPrice(OutfitType kind);
  void WearOffer(OutfitType kind);
  void TellStoryOfNumber(OutfitType kind, const ItemList& items);
  void EnableMenuButtons();
  Routine HideParicle2();
  Routine VikluchitSpriteVneshnostNPC();
  Routine zaderzhkaVihodPredmet();

  using LookAddresses = std::map<OutfitType, std::string>;
  Routine zaderzhkaVigodGarderob();
  std::string SettleOffered(OutfitType kind);
  void TellStoryOfFaceWithEyes(FaceWithEyes& face);
  void ZaderzhkaposleVihodaGarderob(const LookAddresses& look);

  Routine zaderzhkaOpenGarderb();
  Routine zaderzhkaVihodGarderobGame();
  void RefuseFurtherExits();
  bool SettleListed(OutfitType kind);
  bool MoveToWorn(OutfitType kind);
  std::string ListedAddress(OutfitType kind);
  void ReturnToStory();
  Routine prisvoitDressHAir(LookAddresses look);
  Routine PrisvoitStariiVeshi();
  void FinishRedressing();
  Routine zapuskMotanieaftergarderobGame();

  void StartWardrobeMusic();
  Routine zapuskMusicingame();
  Routine HandMusicOver(bool toWardrobe);

  // The steps that yield false have failed, and can be repeated.
  void ZapuskMainMenu();              ///< Closes the chapter.
  engine::Task<bool> loadLocation();  ///< Opens the story page.
  bool MayOpenNextChapter() const;
  bool NextChapterIsReleased() const;
  void ZapuskProdolzhitIstoriu(std::chrono::system_clock::time_point serverNow);  ///< Opens the chapter in the slot.
  void SpendKey(std::chrono::system_clock::time_point serverNow);
  void ReturnKey();
  engine::Task<bool> GoToScene2();
  engine::Task<bool> ConzapuskLVL();  ///< Opens the loading scene.
  engine::Task<bool> LoadCover(const char* logWhenCached, const char* logWhenNot) const;
  void FailLeaving(std::function<void()> retry);
  void OnFocus(bool focused) override;
  void SavepersonazhOnFocus();

  engine::Ref<ForOpisnayaHistory> opisnayaHistory;  ///< The story catalogue.
  bool _isLeavingEndScreen = false;
  bool spisatKey = false;  ///< The next chapter's key has been taken.

  engine::Inject<IGameApiClient> _apiClient;
  engine::Inject<IGameLogger> _logger;
  engine::Inject<IL10nService> _l10NService;
  engine::Inject<ProgressService> _progressService;
  engine::Inject<SaveLoadService> _saveLoadService;

  std::map<FigureLayer, std::shared_ptr<FigureSlot>> _layers;
  Payment Lastmethods;
  int _browsingHolds = 0;  ///< Purchases and exits under way: the shown item must not change under them.
};

}  // namespace game
