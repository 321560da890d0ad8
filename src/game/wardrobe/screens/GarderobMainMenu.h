#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/wardrobe/screens/MainMenuAvailability.h"

namespace engine {
class Animator;
class BundleFile;
class Data;
class Image;
struct Reader;
class ScrollView;
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// The older wardrobe of the main menu, for the one story `LVL`: the hero as four layers of pictures from the story's
/// bundle file, stepped through and bought for emeralds per category, with the emerald and key shop. Its captions
/// are Russian whatever the language, as they always were.
class GarderobMainMenu : public engine::Component {
 public:
  static void Describe(engine::Schema<GarderobMainMenu>& schema);
  /// Refuses a catalogue whose categories cannot be stored apart, or whose arrays differ in length.
  void AfterRead(const engine::Data& data, const engine::Reader& reader);

  /// 0 face, 1 hair, 2 outfit, 3 jewellery.
  enum Category { kFace, kHair, kDress, kJewellery, kCategoryCount };

  // Stepping through a category.
  void ChooseNextFaceGame() { Browse(kFace, true); }
  void ChoosePreviousFaceGame() { Browse(kFace, false); }
  void ChooseNextHairGameGarderob() { Browse(kHair, true); }
  void ChoosePreviousHairGameGarderob() { Browse(kHair, false); }
  void ChooseNextDressGameGarderob() { Browse(kDress, true); }
  void ChoosePrevoiusDressGameGarderob() { Browse(kDress, false); }
  void ChooseNextMackup() { Browse(kJewellery, true); }
  void ChoosePreviousMackup() { Browse(kJewellery, false); }
  /// "Turn left" and "turn right": the arrows of the bound category.
  void motanieVlevoGarderob();
  void motanieVpravoGarderob();

  // Buying the entry under a category's cursor.
  void kupitFace() { Buy(kFace); }
  void kupitHair() { Buy(kHair); }
  void kupitDress() { Buy(kDress); }
  void kupitUkrasheniya() { Buy(kJewellery); }
  /// "Run the method needed": buys in the bound category.
  void ZapuskNuzhnogoMetoda();
  /// "What shall we change": the category tabs.
  void WhatBudemMenyat(int nomerPaneli);

  // The shop.
  engine::Routine OtkritShop() { return OpenShop(false); }
  engine::Routine OpenShopKeys() { return OpenShop(true); }
  engine::Routine ExitShop();

  /// "Purchase made": credits emeralds with a count-up in the shop.
  void pokupkaSovershena(int CenaPokupki) { izmenitIzumrudiVezde(CenaPokupki); }
  /// "Change the emeralds everywhere".
  void izmenitIzumrudiVezde(int num);
  void SaveBriliant();
  void PlashkaBriliant() { SaveBriliant(); }

  /// "Exit to the main menu".
  engine::Routine VihodVMainMenu();
  void CleanCache();
  /// "Loading of the emotions": fetches the story's bundle file, and reopens it once it has arrived.
  engine::Task<> zagruzkaEmocii();

  int LVL = 1;
  std::vector<NumLVLGarderob> AllGarderob;

  // What a test reads.
  int Balance() const { return Briliant; }
  int Cursor(Category category) const { return _listed.at(category).cursor; }
  int ListedCount(Category category) const { return static_cast<int>(_listed.at(category).names.size()); }
  const std::string& CurrentName(Category category) const;

 protected:
  void OnCreate() override;

 private:
  /// A category's listed entries, parallel lists built from its catalogue record.
  struct Listed {
    Texts names;
    Texts files;
    Numbers owned;
    Numbers prices;
    int cursor = 0;
  };
  /// How the categories differ on the screen.
  struct Row;
  static const std::array<Row, kCategoryCount> kRows;

  engine::Routine LoadAssetbundleStart();
  void OpenBundle();
  void LoadAvailabilities();
  void BuildLists();
  void BuildList(Category category);
  void Bind(Category category) { _bound = category; }
  void Browse(Category category, bool forward);
  engine::Routine StepTo(Category category, bool forward);
  engine::Routine Disactive();
  void ShowAtCursor(Category category);
  void Buy(Category category);
  engine::Routine IzmenenieIzumrudov();
  engine::Routine OpenShop(bool onKeys);
  engine::Routine ReleaseShopDimming();
  engine::Routine GoToVihod();

  std::shared_ptr<engine::Sprite> Picture(const std::string& name) const;
  static std::optional<AvailabilityArrays> RecordOf(NumLVLGarderob& story, Category category);
  AvailabilityArrays Record(Category category);
  int LoadStart(Category category);
  std::string& Current(Category category);
  engine::Text& Caption(Category category);
  NumLVLGarderob& Catalogue();
  std::filesystem::path BundlePath();

  // Balances and story.
  int Briliant = 0;
  int Keys = 0;
  engine::Ref<engine::Text> textKoshelekBriliant;  ///< The wallet.
  std::unique_ptr<engine::BundleFile> asBundleNpc;
  int KonechnieIzumrudi = 0;  ///< Where the count-up of emeralds ends.

  // The figure and buying.
  engine::Ref<engine::Animator> personag;
  engine::Ref<engine::Image> playerFace;
  engine::Ref<engine::Image> playerHair;
  engine::Ref<engine::Image> playerDress;
  engine::Ref<engine::Image> playerUkrasheniya;
  bool povtornoenazhatieNaknopkuStrelki = false;  ///< The arrows rest after a press.
  engine::Ref<engine::Node> PlatnayaKnopka;       ///< The paid button.
  engine::Ref<engine::Text> cena;                 ///< The price that a purchase charges.
  engine::Ref<engine::Node> PanelNehvatkaIzumrudov;

  // Each category's current entry, caption and count.
  std::string FaceNow;
  std::string HairNow;
  std::string DressNow;
  std::string UkrasheniyaNow;
  engine::Ref<engine::Text> txtWhatFace;
  engine::Ref<engine::Text> txtWhatHair;
  engine::Ref<engine::Text> txtWhatDress;
  engine::Ref<engine::Text> txtWhatUkrasheniya;
  engine::Ref<engine::Text> kolvoFace;
  engine::Ref<engine::Text> kolvoHair;
  engine::Ref<engine::Text> kolvoDress;
  engine::Ref<engine::Text> kolvoUkrasheniya;
  std::array<Listed, kCategoryCount> _listed;
  std::optional<Category> _bound;

  // The tabs.
  std::vector<engine::Ref<engine::Node>> panelWhatChooseGarderobGame;
  std::vector<engine::Ref<engine::Image>> btnImageActiveGarderobGame;
  std::vector<std::string> FileNameImageActivGarderob;
  std::string FileNameImageOffGarderob;

  // The shop.
  engine::Ref<engine::Node> CanvasZatemnenieShop;
  engine::Ref<engine::Node> PanelShop;
  engine::Ref<engine::Node> PamelNehvatkaIzumrudov;
  engine::Ref<engine::Animator> BtnPereitiVmagazin;
  engine::Ref<engine::Animator> BtnOtkritKluchiNaPaneli;
  engine::Ref<engine::Animator> OknoDlyaIzumrudov;
  engine::Ref<engine::Animator> OknoDlyaKluchei;
  engine::Ref<engine::Animator> BtnExitShop;
  engine::Ref<engine::Text> TextKolichestvoIzumrudov;
  engine::Ref<engine::Text> TextKolichestvoKeys;
  engine::Ref<engine::Node> PanelShopIzumrudi;
  engine::Ref<engine::Node> PanelShopKluchi;
  engine::Ref<engine::ScrollView> scrollRectShop;

  engine::Ref<engine::Node> Zatemnenie;  ///< The exit's darkening.
  bool _isCounting = false;
};

/// "Changing the plaque's size": places a plaque of the main-menu wardrobe for its story.
class IzmenenieRazmeraPlasheMAinMenuGarderob : public engine::Component {
 public:
  static void Describe(engine::Schema<IzmenenieRazmeraPlasheMAinMenuGarderob>& schema);

  /// "Plaque coordinates".
  struct KoordinatePlashki {
    static void Describe(engine::Schema<KoordinatePlashki>& schema);
    float posX = 0;
    float posY = 0;
    float Shirina = 0;  ///< Width.
    float Visota = 0;   ///< Height.
  };

 protected:
  void OnEnable() override;

 private:
  std::vector<KoordinatePlashki> koordinaty;  ///< By story number.
  engine::Ref<engine::Node> plashkaTransform;
  engine::Ref<GarderobMainMenu> garderobMain;
};

/// Adds the console word that downloads the main-menu wardrobe's bundle file and opens the wardrobe.
void AddMainMenuWardrobeCommand();

}  // namespace game
