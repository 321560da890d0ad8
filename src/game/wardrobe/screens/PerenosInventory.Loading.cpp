/*
 * Fills the wardrobe scene behind its loading screen and then reveals it. `OnStart` picks the
 * saved wardrobe and starts the stages, one for each kind of item, which run in turn: fill the
 * shelf from the player's progress, show count and name, load the item worn. When the stages are
 * over, `Zaderzhka` swaps the screens in the dark and opens the scene to input. A change of
 * wardrobe enters at `PeredachaFaceVSpisok` again, so the stages must work on a scene already in
 * use.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/home/NameSpaceMain.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/StoryKeys.h"
#include "game/wardrobe/engine/Controls.h"
#include "game/wardrobe/engine/FaceBundle.h"
#include "game/wardrobe/engine/ItemKind.h"
#include "game/wardrobe/screens/OwnedItems.h"
#include "game/wardrobe/screens/PerenosInventory.h"

namespace game {
namespace {

// The position in this list is the stage number from which the progress is worked out. The face
// comes first, and `LoadFaceFromBundleFile` relies on that by reporting stage 0.
constexpr std::array kStages = {OutfitType::FACE, OutfitType::CLOTHES, OutfitType::HAIR, OutfitType::JEWELRY,
                                OutfitType::ACCESSORY};
// Five stages give 20 percent each.
constexpr float kPercentPerStage = 100.0f / kStages.size();
constexpr auto kStageDelay = 0.1s;
constexpr auto kRevealDelay = 0.21s;
constexpr auto kDarkBeforeReveal = 0.61s;
constexpr auto kDarkeningAfterReveal = 2s;

constexpr engine::Vec3 kCoverScale{1.2f, 1.2f, 1};

// The hero of this story has no choice of eyes in her second wardrobe.
constexpr int kStoryWithFixedEyes = 10;
// Wardrobes count from 0, so 1 is the second.
constexpr int kWardrobeWithFixedEyes = 1;

/// The last position whose item passes the test, or else the first.
int LastOrFirst(const Numbers& ids, const std::function<bool(int id)>& isWorn) {
  // The cast comes before the subtraction, so an empty list starts at -1 and yields 0. Position 0
  // needs no test, being the fallback. From the end, an item listed twice is found in its later,
  // granted place.
  for (int position = static_cast<int>(ids.size()) - 1; position > 0; --position) {
    if (isWorn(ids[position])) return position;
  }
  return 0;
}

}  // namespace

void PerenosInventory::OnCreate() {
  _holder = RemoteAssetHolder::Find();
  // The music is held back until `ApplySoundPreference` has read the player's choice.
  audioSource->Pause();
  GOrawImage->SetActive(false);
  textProcentZagruzki->SetText(PercentText(0, _l10nService->CurrentLang()));
}

void PerenosInventory::OnStart() {
  localizationInGarderob->SetEnabled(true);
  // Must be set before the stages start, as every lookup in the catalogue uses it.
  numberGarderob = _progressService->GetCurrentSlot(LVL).Progress->CurrentWardrobe;
  if (LVL == kStoryWithFixedEyes) SetShown(ParentForBtnChooseColorEyes, numberGarderob != kWardrobeWithFixedEyes);
  ShowCover();
  PeredachaFaceVSpisok();
}

void PerenosInventory::ShowCover() {
  const auto cover = engine::Get<NameSpaceMain>().CachedCover(LVL);
  // Without a cached cover the loading screen simply goes without one.
  if (!cover) return;
  const auto copy = engine::Instantiate(cover, ParentMaskForCover);
  copy->SetScale(kCoverScale);
  copy->SetLayerOfTree(ParentMaskForCover->GetLayer());
}

engine::Routine PerenosInventory::PeredachaFaceVSpisok() {
  MoveFrame(_wardrobeFrame, _wardrobeButtons, numberGarderob);
  for (int stage = 0; stage < std::ssize(kStages); ++stage) {
    co_await engine::Wait(kStageDelay);
    try {
      co_await RunStage(kStages[stage], stage);
    } catch (const std::exception& error) {
      // The exits are behind the loading screen, so it must end whatever happens.
      engine::LogError("The wardrobe of story {} skips a kind of item: {}", LVL, error.what());
      // Drops a half-filled shelf. The tabs and arrows then find an empty one, which they treat as
      // nothing to flip.
      _shelves.erase(kStages[stage]);
    }
  }
  Fade().In();
  WhatChooseBodyGarderobGame(0);
  // Not awaited; the reveal goes on by itself.
  Zaderzhka();
}

engine::Task<> PerenosInventory::RunStage(OutfitType kind, int stage) {
  FillShelf(kind);
  ShowCount(kind);
  // Has to come before `ShowName` and the loads, because `ShownItem` throws on an empty shelf.
  if (_shelves[kind].ids.empty()) {
    engine::LogWarning("Wardrobe {} of story {} has no item of kind {}", numberGarderob, LVL, static_cast<int>(kind));
    SetCaption(DisplayOf(kind).name, _l10nService->Message("DressingNothingYet"));
    co_return;
  }
  ShowName(kind);

  if (kind == OutfitType::FACE) {
    if (isAssetBundles) co_return co_await LoadFaceFromBundleFile();
    // Fetches the files under the story's label first, for story 3 "ForLoadForCharacter3", so the
    // bar follows the download and not the face alone.
    co_await ShowProgress(engine::Library().Download(fmt::format("ForLoadForCharacter{}", LVL)), stage);
    co_return co_await LoadShownItem(kind);
  }
  // Started before the progress is polled, because the handle polled is the one this load is
  // given.
  auto placing = LoadShownItem(kind);
  co_await ShowProgress(DisplayOf(kind).handle, stage);
  co_await placing;
}

void PerenosInventory::FillShelf(OutfitType kind) {
  StoryData& story = *_progressService->GetStoryDataInfo(LVL).Data;
  Progress& progress = *_progressService->GetCurrentSlot(LVL).Progress;
  // Copies, because asking for a wardrobe adds it, and this scene leaves the progress as it is.
  HeroOutfits purchased = story.PurchasedHeroOutfits, granted = story.GlobalHeroOutfits;
  HeroOutfits available = progress.AvailableHeroOutfits;
  HeroOutfit renamed = progress.CurrentOutfit;
  // Done on the copy, so that former names match the catalogue's keys below while the save keeps
  // them.
  RenameFormerItems(renamed, numLVL.at(LVL));
  const Outfit worn = renamed.GetWardrobe(numberGarderob);
  // Refers into the copies above, so it may not outlive this call.
  const Holdings holdings{purchased.GetWardrobe(numberGarderob), granted.GetWardrobe(numberGarderob),
                          available.GetWardrobe(numberGarderob)};
  if (IsInEyeColors(kind)) return FillFacesWithEyes(holdings, worn);

  const ItemList items = Catalogued(kind);
  // Faces carry no `firstGranted`, which matters just for grouping hair.
  const OwnedItems owned = kind == OutfitType::FACE ? OwnedItems{ListOwnedFaces(items.prices, holdings)}
                                                    : ListOwnedItems(kind, items.prices, holdings);
  Shelf& shelf = _shelves[kind];
  shelf.ids = owned.ids;
  // Entry 0 stands in, owned or not, so this shelf always has something to show.
  if (kind == OutfitType::ACCESSORY && shelf.ids.empty()) shelf.ids = {0};
  shelf.position = LastOrFirst(shelf.ids, [&](int id) { return worn.*KindOf(kind).savedName == items.Key(id); });
  if (!IsInColorGroups(kind)) return;

  // The worn hair decides the style, but not the colour.
  const Texts& codes = numLVL.at(LVL).allHair.at(numberGarderob).numsForHairColor;
  listHairWithNumColor = GroupOwnedHair(owned, HairCode::ParseAll(codes));
  // Set before `SelectHairGroup`, which offers the colours of this style and may move the shelf to
  // another variant.
  if (!shelf.ids.empty()) numHairForChoose = listHairWithNumColor.at(shelf.position).group;
  SelectHairGroup();
}

void PerenosInventory::FillFacesWithEyes(const Holdings& holdings, const Outfit& worn) {
  std::vector<FaceWithEyes>& faces = FacesWithEyes();
  Numbers prices;
  // The price of the first colour stands for the whole face, so a face is owned in all its colours
  // or not at all.
  for (const FaceWithEyes& face : faces) prices.push_back(face.CenaEyesPlayer.at(0));

  Shelf& shelf = _shelves[OutfitType::FACE];
  shelf.ids = ListOwnedFaces(prices, holdings);
  const std::string wornName = worn.FaceName.value_or("");
  // The worn name may be that of any colour, so the face's whole list is searched.
  const auto isWorn = [&](int id) { return faces[id].Items().Find(wornName).has_value(); };
  shelf.position = LastOrFirst(shelf.ids, isWorn);
  // A face that the lists lack shows in the first colour, as in the story; its saved colour waits in the save.
  numEyes = std::ranges::any_of(shelf.ids, isWorn) ? worn.Eyes : 0;
  MoveFrame(_eyeColorFrame, _eyeColorButtons, numEyes);
}

void PerenosInventory::ShowCount(OutfitType kind) {
  // Hair in colours counts by style: five owned variants in two groups show 2.
  const int count =
      IsInColorGroups(kind) ? CountGroups(listHairWithNumColor) : static_cast<int>(_shelves[kind].ids.size());
  if (kind == OutfitType::JEWELRY || kind == OutfitType::ACCESSORY) {
    return ShowCountOfSeveral(DisplayOf(kind).count, count);
  }
  SetCaption(DisplayOf(kind).count, std::to_string(count));
}

engine::Task<> PerenosInventory::LoadFaceFromBundleFile() {
  // The local copy keeps the bundle alive across the waits, even if `ReleaseItems` resets the
  // member meanwhile.
  const auto bundle = asBundleNpc = std::make_shared<FaceBundle>(LVL);
  _holder->TxtspriteFaceAddress = bundle->Download();
  co_await ShowProgress(bundle->Download(), 0);
  const Item face = ShownItem(OutfitType::FACE);
  if (const auto loaded = co_await bundle->Load(face.list.Address(face.index))) Place(OutfitType::FACE, loaded);
}

engine::Task<> PerenosInventory::ShowProgress(engine::LoadHandle load, int stage) {
  // The test comes last so that a load already finished still moves the bar to the end of its
  // stage. In stage 2, half loaded, the bar shows (2 + 0.5) * 20 = 50.
  do {
    co_await engine::NextFrame();
    const float percent = (static_cast<float>(stage) + load.Progress()) * kPercentPerStage;
    textProcentZagruzki->SetText(PercentText(percent, _l10nService->CurrentLang()));
    sliderZagruzka->SetValue(percent);
  } while (!load.IsDone());
}

engine::Routine PerenosInventory::Zaderzhka() {
  co_await engine::Wait(kRevealDelay);
  Restart(DarkenFor(kDarkBeforeReveal + kDarkeningAfterReveal));
  // The darkening lasts 2.61 s in all; the screens are swapped 0.61 s into it, out of the player's
  // sight.
  co_await engine::Wait(kDarkBeforeReveal);

  ApplySoundPreference();
  for (const NodeRef& node : {OblozhkaZagruzki, ParentMaskForCover}) node->SetActive(false);
  for (const NodeRef& node : {CanvasSetting, CanvasGarderobGame, GOrawImage}) node->SetActive(true);
  // An exit pressed during loading has set `Leaving`, which must not be turned back into
  // `Browsing`.
  if (_phase == Phase::Loading) _phase = Phase::Browsing;
}

// A run that ended during a later one would lift its darkness too early, so the callers start it
// through `Restart`.
engine::Routine PerenosInventory::DarkenFor(engine::Seconds time) {
  zatemnenie->SetActive(true);
  co_await engine::Wait(time);
  zatemnenie->SetActive(false);
}

void PerenosInventory::ApplySoundPreference() {
  // A value other than 0 or 1 leaves the music and the volume as they are.
  const int soundOff = engine::Prefs().GetInt(pref::kSoundOff);
  if (soundOff == 1) {
    audioSource->Pause();
    engine::Get<engine::AudioMixer>().SetMasterVolume(0);
  } else if (soundOff == 0) {
    engine::Get<engine::AudioMixer>().SetMasterVolume(1);
    // After a change of wardrobe the music may already be playing, and goes on undisturbed.
    if (!audioSource->IsPlaying()) audioSource->Play();
  }
}

}  // namespace game
