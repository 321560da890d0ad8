/*
 * Holds what loading and browsing share: the binding to the scene, the way from a kind of item to
 * its widgets, and the way from a shelf position to a catalogue entry. `ShownItem` resolves the
 * current choice, `ShowName` and `LoadShownItem` act on it, and `Place` puts the loaded figure
 * under its parent. Load handles live in the `RemoteAssetHolder` and not in this component, so
 * `ReleaseItems` has to give them up when the wardrobe changes or the scene goes.
 */
#include "game/wardrobe/screens/PerenosInventory.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/progress/ProgressService.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/view/AllAnimationForHistory.h"
#include "game/wardrobe/engine/Controls.h"
#include "game/wardrobe/engine/HideGarferobShop.h"

namespace game {

REGISTER_COMPONENT(PerenosInventory);

// Nodes used without a null test are marked `Required`; `FGG` is not, and `GetFace` tests it
// before use.
void PerenosInventory::Describe(engine::Schema<PerenosInventory>& schema) {
  using Self = PerenosInventory;
  schema.Field("LVL", &Self::LVL);
  schema.Field("numLVL", &Self::numLVL);
  schema.Field("isAssetBundles", &Self::isAssetBundles);
  schema.Field("isHairColorChange", &Self::isHairColorChange);
  schema.Field("isEyesColorChange", &Self::isEyesColorChange);
  // The authored value is the hair colour first asked for; later `SelectHairGroup` writes the
  // colour really shown.
  schema.Field("numColor", &Self::numColor);

  schema.Field("personag", &Self::personag).Required();
  schema.Field("GOrawImage", &Self::GOrawImage).Required();
  schema.Field("parentFace", &Self::parentFace).Required();
  schema.Field("parentHair", &Self::parentHair).Required();
  schema.Field("parentDress", &Self::parentDress).Required();
  schema.Field("parentUkrasheniya", &Self::parentUkrasheniya).Required();
  schema.Field("parentAccessories", &Self::parentAccessories).Required();
  schema.Field("FGG", &Self::FGG);
  schema.Field("allAnimationForHistory", &Self::allAnimationForHistory).Required();

  schema.Field("txtWhatFaceMakiyazh", &Self::txtWhatFaceMakiyazh);
  schema.Field("txtWhathair", &Self::txtWhathair);
  schema.Field("txtWhatDress", &Self::txtWhatDress);
  schema.Field("txtWhatUkrasheniya", &Self::txtWhatUkrasheniya);
  schema.Field("txtWhatAccessories", &Self::txtWhatAccessories);
  schema.Field("KolichestvoFaceGarderob", &Self::KolichestvoFaceGarderob);
  schema.Field("KolichestvoHairGarderob", &Self::KolichestvoHairGarderob);
  schema.Field("KolichestvoDressGarderob", &Self::KolichestvoDressGarderob);
  schema.Field("KolichestvoUkrasheniyaGarderob", &Self::KolichestvoUkrasheniyaGarderob);
  schema.Field("KolichestvoAccessoriesWardrob", &Self::KolichestvoAccessoriesWardrob);

  schema.Field("panelWhatChooseGarderobGame", &Self::panelWhatChooseGarderobGame);
  schema.Field("btnImageActiveGarderobGame", &Self::btnImageActiveGarderobGame);
  schema.Field("GarderobBtnSpriteOnGarderobGame", &Self::GarderobBtnSpriteOnGarderobGame);
  schema.Field("GarderobBtnSpriteOfGarderobGame", &Self::GarderobBtnSpriteOfGarderobGame);
  schema.Field("StrelkaLeft", &Self::StrelkaLeft);
  schema.Field("StrelkaRight", &Self::StrelkaRight);
  schema.Field("ParentForBtnChooseColorEyes", &Self::ParentForBtnChooseColorEyes);
  schema.Field("goBtnColorHairOnWardrobe", &Self::goBtnColorHairOnWardrobe);
  // From here to the frames, the scene's names drop the underscore of the private members.
  schema.Field("eyeColorButtons", &Self::_eyeColorButtons);
  schema.Field("wardrobeButtons", &Self::_wardrobeButtons);
  schema.Field("hairColorFrame", &Self::_hairColorFrame);
  schema.Field("eyeColorFrame", &Self::_eyeColorFrame);
  schema.Field("wardrobeFrame", &Self::_wardrobeFrame);
  schema.Field("BtnHide", &Self::BtnHide).Required();

  schema.Field("OblozhkaZagruzki", &Self::OblozhkaZagruzki).Required();
  schema.Field("ParentMaskForCover", &Self::ParentMaskForCover).Required();
  schema.Field("textProcentZagruzki", &Self::textProcentZagruzki).Required();
  schema.Field("sliderZagruzka", &Self::sliderZagruzka).Required();
  schema.Field("CanvasSetting", &Self::CanvasSetting).Required();
  schema.Field("CanvasGarderobGame", &Self::CanvasGarderobGame).Required();
  schema.Field("zatemnenie", &Self::zatemnenie).Required();
  schema.Field("zatemnenieVihod", &Self::zatemnenieVihod).Required();
  schema.Field("localizationInGarderob", &Self::localizationInGarderob).Required();
  schema.Field("audioSource", &Self::audioSource).Required();

  // Strings by which the scene's buttons find their methods; renaming a method must leave its
  // string alone.
  schema.Handler("WhatChooseBodyGarderobGame", &Self::WhatChooseBodyGarderobGame);
  schema.Handler("motanieVlevoGarderobGame", &Self::motanieVlevoGarderobGame);
  schema.Handler("motanieVpravoGarderobGame", &Self::motanieVpravoGarderobGame);
  schema.Handler("chooseColorHairInWardrobe", &Self::chooseColorHairInWardrobe);
  schema.Handler("ChooseEyeWardrobes", &Self::ChooseEyeWardrobes);
  schema.Handler("GetFace", &Self::GetFace);
  schema.Handler("PomenyatGarderob", &Self::PomenyatGarderob);
  schema.Handler("VihodGotovoVMainMenu", &Self::VihodGotovoVMainMenu);
  schema.Handler("VihodVMainMenu", &Self::VihodVMainMenu);
}

// The one place that ties a kind to its parent, instance, captions and load handle. `Display`
// refers to the members, so an assignment through it, as in `Place`, changes the component itself.
PerenosInventory::Display PerenosInventory::DisplayOf(OutfitType kind) {
  // `OnCreate` finds the holder, so nothing may ask for a display before that.
  RemoteAssetHolder& holder = *_holder;
  switch (kind) {
    case OutfitType::FACE:
      return {parentFace, templateFace, txtWhatFaceMakiyazh, KolichestvoFaceGarderob, holder.spriteFaceAddress};
    case OutfitType::HAIR:
      return {parentHair, templateHair, txtWhathair, KolichestvoHairGarderob, holder.spriteHairAddress};
    case OutfitType::CLOTHES:
      return {parentDress, templateDress, txtWhatDress, KolichestvoDressGarderob, holder.spriteDressAddress};
    case OutfitType::JEWELRY:
      return {parentUkrasheniya, templateUkrasheniya, txtWhatUkrasheniya, KolichestvoUkrasheniyaGarderob,
              holder.spriteUkrasheniyaAddress};
    case OutfitType::ACCESSORY:
      return {parentAccessories, templateAccessories, txtWhatAccessories, KolichestvoAccessoriesWardrob,
              holder.accessoriesAddress};
  }
  // Reached by a value outside the five kinds; there is no display to return for it.
  throw std::invalid_argument("not a kind of item");
}

// The index has two meanings. With ids 2 and 5, position 1 and `numEyes` 3, a face with eye
// colours gives entry 3 of face 5's own list, while other kinds give entry 5 of the catalogue. An
// empty shelf makes `at` throw, so callers check for one first.
PerenosInventory::Item PerenosInventory::ShownItem(OutfitType kind) {
  const Shelf& shelf = _shelves[kind];
  const int id = shelf.ids.at(shelf.position);
  if (IsInEyeColors(kind)) return {FacesWithEyes().at(id).Items(), numEyes};
  return {Catalogued(kind), id};
}

// Looks the list up anew at each call, so it follows `numberGarderob` when the wardrobe changes.
ItemList PerenosInventory::Catalogued(OutfitType kind) { return numLVL.at(LVL).Items(kind, numberGarderob); }

std::vector<FaceWithEyes>& PerenosInventory::FacesWithEyes() {
  return numLVL.at(LVL).allEyesPlayer.at(numberGarderob).AllForEyesPlayer;
}

// Some stories have eye colours whatever the authored flag says.
bool PerenosInventory::HasEyeColors() const { return isEyesColorChange || AlwaysHasEyeColors(LVL); }

void PerenosInventory::ShowName(OutfitType kind) {
  const Item item = ShownItem(kind);
  SetCaption(DisplayOf(kind).name, item.list.Name(item.index, _l10nService->CurrentLang()));
}

// The latest load of a kind wins, and a failed one leaves the figure as it is.
engine::Task<> PerenosInventory::LoadShownItem(OutfitType kind) {
  // Taken before the wait, because the player can move the shelf on while the load runs.
  const Item item = ShownItem(kind);
  const auto loaded = co_await LoadInto<engine::Template>(DisplayOf(kind).handle, item.list.Address(item.index));
  if (loaded) Place(kind, loaded);
}

void PerenosInventory::Place(OutfitType kind, const TemplatePtr& item) {
  const Display display = DisplayOf(kind);
  // The former figure is removed first, so a parent holds one item at a time. `LoadShownItem`
  // calls this after a successful load, which keeps the old figure up until then.
  display.parent->DestroyChildren();
  display.instance = engine::Instantiate(item, display.parent);
}

// Keeps the colour when the hairstyle comes in it.
void PerenosInventory::SelectHairGroup() {
  // The variants are the owned colours of the one style in `numHairForChoose`, so that must be set
  // before the call.
  const HairCodes variants = VariantsOf(listHairWithNumColor, numHairForChoose);
  const auto chosen = OfferHairColors(variants, numColor, goBtnColorHairOnWardrobe, _hairColorFrame);
  // Without a choice, as when no hair is owned, colour and position stay as they were.
  if (!chosen) return;
  numColor = chosen->color;
  // `GroupOwnedHair` stored the shelf position in each code, so it can be used directly: position
  // 4 means the fifth id on the hair shelf.
  _shelves[OutfitType::HAIR].position = chosen->position;
}

void PerenosInventory::ReleaseItems() {
  for (const OutfitType kind : kOutfitTypes) DisplayOf(kind).handle.Release();
  // The handle of the face's bundle download is kept apart from the five handles by kind and needs
  // its own release.
  _holder->TxtspriteFaceAddress.Release();
  asBundleNpc.reset();
}

void PerenosInventory::OnDestroy() {
  // The holder is missing if the component goes before `OnCreate` has run; `DisplayOf` would then
  // dereference null.
  if (_holder) ReleaseItems();
}

REGISTER_COMPONENT(LocalizationInGarderob);

void LocalizationInGarderob::Describe(engine::Schema<LocalizationInGarderob>& schema) {
  schema.Field("perenosInventory", &LocalizationInGarderob::perenosInventory).Required();
}

void LocalizationInGarderob::OnStart() {
  // Set before the base class starts, so that the book is there when its `OnStart` runs. The story
  // number comes from the wardrobe component, whose `OnStart` enables this one.
  book = _progressService->GetCurrentSlot(perenosInventory->LVL).Book;
  LanguageRefresher::OnStart();
}

}  // namespace game
