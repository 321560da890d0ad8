#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/LoadHandle.h"
#include "game/core/l10n/LocalizationInHistory.h"
#include "game/wardrobe/data/HairCode.h"
#include "game/wardrobe/data/WardrobeCatalogue.h"
#include "game/wardrobe/engine/FigureFade.h"

namespace engine {
class AudioSource;

class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class AllAnimationForHistory;
class FaceBundle;
class HideGarferobShop;
class LocalizationInGarderob;
class ProgressService;
class RemoteAssetHolder;
struct Holdings;
struct Outfit;

/// The wardrobe scene, which the story page opens: the hero in the items that the player owns, carried over
/// ("perenos") from the current save slot. It only shows them; nothing that is picked here is stored.
class PerenosInventory : public engine::Component {
  using NodeRef = engine::Ref<engine::Node>;
  using TextRef = engine::Ref<engine::Text>;
  using TemplatePtr = std::shared_ptr<engine::Template>;
  using Routine = engine::Routine;

 public:
  static void Describe(engine::Schema<PerenosInventory>& schema);

  /// Opens a tab; they are numbered in the order of `kOutfitTypes`.
  void WhatChooseBodyGarderobGame(int numpanel);
  /// The left and the right arrow.
  void motanieVlevoGarderobGame() { Flip(false); }
  void motanieVpravoGarderobGame() { Flip(true); }
  void chooseColorHairInWardrobe(int numColorBtn);
  void ChooseEyeWardrobes(int num);
  /// Shows the default face, `FGG`, if the scene has one.
  void GetFace();
  /// Changes to another of the story's wardrobes.
  void PomenyatGarderob(int numGard);
  /// "Done" and "back", which both lead to the story page.
  void VihodGotovoVMainMenu();
  void VihodVMainMenu();

  int LVL = 0;  ///< The story's number.
  /// What was last placed of each kind.
  NodeRef templateFace, templateHair, templateDress, templateUkrasheniya, templateAccessories;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  enum class Phase { Loading, Browsing, Leaving };

  /// The owned items of one kind.
  struct Shelf {
    Numbers ids;  ///< Positions in the catalogue.
    int position = 0;
  };
  /// Where one kind is shown.
  struct Display {
    NodeRef& parent;
    NodeRef& instance;
    TextRef& name;
    TextRef& count;
    engine::LoadHandle& handle;
  };
  /// One entry of the catalogue; for a face with eye colours, one colour of it.
  struct Item {
    ItemList list;
    int index;
  };

  // ---- The figure (PerenosInventory.cpp)

  Display DisplayOf(OutfitType kind);
  Item ShownItem(OutfitType kind);
  ItemList Catalogued(OutfitType kind);
  std::vector<FaceWithEyes>& FacesWithEyes();
  bool HasEyeColors() const;
  bool IsInEyeColors(OutfitType kind) const { return kind == OutfitType::FACE && HasEyeColors(); }
  bool IsInColorGroups(OutfitType kind) const { return kind == OutfitType::HAIR && isHairColorChange; }

  void ShowName(OutfitType kind);
  engine::Task<> LoadShownItem(OutfitType kind);
  void Place(OutfitType kind, const TemplatePtr& item);
  void SelectHairGroup();
  void ReleaseItems();

  // ---- Loading (PerenosInventory.Loading.cpp)

  void ShowCover();
  /// Dresses the hero one kind after another, starting with the face, and reveals her.
  Routine PeredachaFaceVSpisok();
  engine::Task<> RunStage(OutfitType kind, int stage);
  void FillShelf(OutfitType kind);
  void FillFacesWithEyes(const Holdings& holdings, const Outfit& worn);
  void ShowCount(OutfitType kind);
  engine::Task<> LoadFaceFromBundleFile();
  engine::Task<> ShowProgress(engine::LoadHandle load, int stage);
  Routine Zaderzhka();  ///< Swaps the loading screen for the wardrobe, behind a darkening.
  Routine DarkenFor(engine::Seconds time);
  void ApplySoundPreference();

  // ---- Browsing and leaving (PerenosInventory.Browsing.cpp)

  void Flip(bool forward);
  Routine Disactive();  ///< Locks the arrows for a moment.
  Routine FlipItem(OutfitType kind, bool forward);
  void StepShelf(OutfitType kind, bool forward);
  Routine startChooseHairInWardrobe(int color);
  Routine ChangeItem(OutfitType kind);
  FigureFade Fade() const;
  Routine zapuskSleduushiiGarderob(int wardrobe);      ///< Loads the next wardrobe.
  Routine zapuskvihodMainMenu(engine::Seconds delay);  ///< Leaves.

  engine::Inject<IL10nService> _l10nService;
  engine::Inject<ProgressService> _progressService;
  engine::Ref<RemoteAssetHolder> _holder;

  std::map<int, NumLVL> numLVL;  ///< Catalogues by story; a scene carries only its own.
  bool isAssetBundles = false;   ///< The face comes from a bundle file, as in the oldest stories.
  bool isHairColorChange = false;
  bool isEyesColorChange = false;

  NodeRef personag;    ///< The figure.
  NodeRef GOrawImage;  ///< The picture through which it is shown.
  NodeRef parentFace, parentHair, parentDress, parentUkrasheniya, parentAccessories;
  TemplatePtr FGG;
  engine::Ref<AllAnimationForHistory> allAnimationForHistory;

  // The name of each kind's shown item, and how many ("kolichestvo") there are.
  TextRef txtWhatFaceMakiyazh, txtWhathair, txtWhatDress, txtWhatUkrasheniya, txtWhatAccessories;
  TextRef KolichestvoFaceGarderob, KolichestvoHairGarderob, KolichestvoDressGarderob;
  TextRef KolichestvoUkrasheniyaGarderob, KolichestvoAccessoriesWardrob;
  // The tabs: pages, plates, and each plate's two pictures.
  std::vector<NodeRef> panelWhatChooseGarderobGame;
  std::vector<engine::Ref<engine::Image>> btnImageActiveGarderobGame;
  std::vector<std::shared_ptr<engine::Sprite>> GarderobBtnSpriteOnGarderobGame, GarderobBtnSpriteOfGarderobGame;
  NodeRef StrelkaLeft, StrelkaRight;  ///< The arrows.
  NodeRef ParentForBtnChooseColorEyes;
  // Rows of buttons, each with the frame that marks the chosen one.
  std::vector<NodeRef> goBtnColorHairOnWardrobe, _eyeColorButtons, _wardrobeButtons;
  NodeRef _hairColorFrame, _eyeColorFrame, _wardrobeFrame;
  engine::Ref<HideGarferobShop> BtnHide;

  NodeRef OblozhkaZagruzki;  ///< The loading screen.
  NodeRef ParentMaskForCover;
  TextRef textProcentZagruzki;
  engine::Ref<engine::Slider> sliderZagruzka;
  NodeRef CanvasSetting, CanvasGarderobGame;
  NodeRef zatemnenie, zatemnenieVihod;  ///< The darkening, and that of the exit.
  engine::Ref<LocalizationInGarderob> localizationInGarderob;
  engine::Ref<engine::AudioSource> audioSource;

  Phase _phase = Phase::Loading;
  int numberGarderob = 0;  ///< The wardrobe on show.
  std::map<OutfitType, Shelf> _shelves;
  std::optional<OutfitType> _flippedKind;  ///< What the arrows change.
  int numEyes = 0;
  HairCodes listHairWithNumColor;
  int numHairForChoose = 0;  ///< The shown hairstyle: a `HairCode::group`.
  int numColor = 0;
  bool povtornoenazhatieNaknopkuStrelki = false;  ///< An arrow was pressed just now.
  std::shared_ptr<FaceBundle> asBundleNpc;
};

/// Brings the wardrobe scene's texts into the current language.
class LocalizationInGarderob : public LanguageRefresher {
 public:
  static void Describe(engine::Schema<LocalizationInGarderob>& schema);

  int book = 0;  ///< Of the current save slot.

 protected:
  void OnStart() override;

 private:
  engine::Inject<ProgressService> _progressService;
  engine::Ref<PerenosInventory> perenosInventory;
};

}  // namespace game
