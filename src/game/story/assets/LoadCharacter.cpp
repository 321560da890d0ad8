/*
 * Picks the hero's face from the save or the story, waits for the story's bulk download, puts the
 * face on and passes on to the dress. The choice also updates the worn outfit, the emotion number
 * and the script's face variables, so script and wardrobe agree on the same face. Faces come in
 * two forms, plain or with eye colours, and each has its own search.
 */
#include "game/story/assets/LoadCharacter.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/progress/Slot.h"
#include "game/story/assets/DataForWardrobeInitializer.h"
#include "game/story/assets/ScriptPromezhutochnoiSceni.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/CreateGG.h"
#include "game/story/view/EmotionOverlays.h"
#include "game/story/view/NameMatching.h"
#include "game/wardrobe/data/AddAllInWardrobeConstructor.h"
#include "game/wardrobe/data/WardrobeSwitchRuntimeApplier.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {
constexpr auto kFaceChoiceDelay = 0.1s;
}

engine::Task<bool> LoadCharacter::Load() {
  co_await engine::Wait(kFaceChoiceDelay);
  // True once the slot has at least one face available in the current wardrobe. Without one, the
  // first face is used and no typed names are restored.
  const bool lookIsChosen =
      !_myInk.CurrentSlot().Progress->AvailableHeroOutfits.GetWardrobe(_myInk.SwitchGarderob).Faces.empty();
  const std::string address = lookIsChosen ? ViborFacemakiyazh() : FirstFaceAddress(_myInk);
  // The address is settled before the download but worn only after it. A failed download returns
  // before the dress is asked for, which ends the chain.
  if (!co_await DownloadStory()) co_return false;

  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  if (!co_await inventory.Layer(FigureLayer::Face).Wear(address)) co_return false;
  if (const auto emotions = _myInk.templateFace->Get<ArrayEmociiGG>()) _myInk.parentEmocii = emotions->parentEmocii;
  Loaders().LoadDress();
  if (lookIsChosen) engine::Guarded(&_myInk, [&] { inventory.DataForWardrobe->LoadInputNameNpcData(); });
  co_return true;
}

std::string LoadCharacter::ViborFacemakiyazh() {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  if (inventory.Catalogue().allEyesPlayer.empty()) {
    _myInk.AddAllInWardrobeConstructor->GetFaces();
  } else {
    _myInk.AddAllInWardrobeConstructor->GetFacesEyes();
  }
  // Read before the choice, because the variable is filled below when it is empty. On a first
  // start the name therefore comes from `FaceNow`; once the variable is set, it comes from the
  // saved outfit.
  const bool storyNamesFace = !Vars().Text(InkVar::kFaceAddress).empty();
  const std::string wornName = storyNamesFace ? inventory.WornOutfit().FaceName.value_or("") : inventory.FaceNow;
  const std::string address = inventory.HasEyeColors() ? ChooseFaceWithEyes(wornName) : ChooseFace(wornName);
  _myInk.numberFace = inventory.numFace;
  if (!storyNamesFace) Vars().Set(InkVar::kFaceAddress, address);
  return address;
}

// Searches the whole list without stopping, so the last match wins: matches at 2 and 5 give face
// 5. With no match, face 0 is shown.
std::string LoadCharacter::ChooseFace(const std::string& wornName) {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  inventory.numFace = 0;
  bool isFound = false;
  for (int index = 0; index < std::ssize(inventory.spisokFaceRu); ++index) {
    if (!NamesEntry(wornName, inventory.spisokFaceRu[index])) continue;
    inventory.numFace = index;
    inventory.proverkaFaceNow = isFound = true;
  }
  // A name that the list lacks stays in the save, under the first face shown, until the player chooses.
  if (isFound || wornName.empty()) inventory.SetWorn(OutfitType::FACE, inventory.spisokFaceRu.at(inventory.numFace));
  // The emotion, script and file name lists run parallel to `spisokFaceRu`, so one index serves
  // them all, and a list that is too short throws.
  _myInk.NumberEmocii = inventory.spisokNomerFace.at(inventory.numFace);
  Vars().Set(InkVar::kFace, inventory.spisokForInkNumFace.at(inventory.numFace));
  return inventory.spisokFaceFileName.at(inventory.numFace);
}

// Looks for the name among the eye colours of each face, so one match settles both numbers: a hit
// on colour 1 of face 2 gives numFace 2 and numEyes 1. Here too the last match wins.
std::string LoadCharacter::ChooseFaceWithEyes(const std::string& wornName) {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  inventory.numEyes = 0;
  bool isFound = false;
  for (int index = 0; index < std::ssize(inventory.ListForEyesPlayer); ++index) {
    const ItemList colors = inventory.ListForEyesPlayer[index]->Items();
    for (int eyes = 0; eyes < colors.Count(); ++eyes) {
      if (!NamesEntry(wornName, colors.Key(eyes))) continue;
      inventory.numFace = index;
      inventory.numEyes = eyes;
      inventory.SetWorn(OutfitType::FACE, colors.Key(eyes));
      isFound = true;
    }
  }
  engine::LogInfo("numEyes: {}---_inventoryScrypt.numFace: {}", inventory.numEyes, inventory.numFace);
  const FaceWithEyes& face = *inventory.ListForEyesPlayer.at(inventory.numFace);
  Vars().Set(InkVar::kEyes, inventory.numEyes);
  // Without its name, the saved eye colour stays too, under the first face shown, until the player chooses.
  if (isFound) inventory.WornOutfit().Eyes = inventory.numEyes;
  // Both lists belong to the chosen face and are indexed by eye colour, not by face.
  _myInk.NumberEmocii = face.NomerEyesPlayerForEmocii.at(inventory.numEyes);
  return face.SpriteEyesPlayer.at(inventory.numEyes);
}

// Fetches everything labelled for this story, so LVL 7 asks for "ForAllLoadInHistory7". The loop
// waits a frame before it looks, so progress is reported at least once, even for a download that
// is done at once.
engine::Task<bool> LoadCharacter::DownloadStory() {
  const auto loadingScene = _myInk.remoteAssetHolder->scriptPromezhutochnoi;
  const engine::LoadHandle download = engine::Library().Download(fmt::format("ForAllLoadInHistory{}", _myInk.LVL));
  do {
    co_await engine::NextFrame();
    if (loadingScene) loadingScene->ShowStage(LoadingStage::WholeStory, download.Progress());
  } while (!download.IsDone());

  if (!download.Succeeded()) {
    engine::LogWarning("The story's assets did not arrive: {}", download.Error());
    co_return false;
  }
  // Marked only after success, so a failed download is not taken for a loaded story.
  WardrobeSwitchRuntimeApplier::MarkStoryHistoryAssetsBulkLoaded(_myInk.LVL);
  co_return true;
}

}  // namespace game
