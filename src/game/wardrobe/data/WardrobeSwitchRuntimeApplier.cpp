/*
 * Brings the running scene in line with a wardrobe that has just become active. It waits for the
 * story's assets, copies the saved outfit into InventoryScrypt, rebuilds the wardrobe lists and
 * then puts the matching pictures on the hero's layers. The script is told of the new look through
 * those variables that it declares. The face takes one of three paths: by eye colour, by saved
 * position in an indexed story, or by name. Stories already downloaded are remembered in a shared
 * set, so later switches skip the wait.
 */
#include "game/wardrobe/data/WardrobeSwitchRuntimeApplier.h"

#include <set>

#include "engine/Engine.h"
#include "game/core/ReplyText.h"
#include "game/core/assets/Loader.h"
#include "game/progress/HeroOutfits.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/data/AddAllInWardrobeConstructor.h"
#include "game/wardrobe/data/WardrobeService.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/engine/ItemKind.h"

namespace game {
namespace {

using Applier = WardrobeSwitchRuntimeApplier;

// A type of its own, because engine::Get finds the shared object by type.
struct BulkLoadedStoryIds : std::set<int> {};

engine::Task<> EnsureStoryHistoryAssetsBulkLoadedAsync(int storyId) {
  if (Applier::IsStoryHistoryAssetsBulkLoaded(storyId)) co_return;
  RetryingLoader loader;
  // The loader lives in the coroutine, which keeps it alive from frame to frame until it is done.
  loader.DownloadAllAwaitable(fmt::format("ForAllLoadInHistory{}", storyId));
  while (!loader.IsDone()) co_await engine::NextFrame();
  // Marked only after the wait, so a download that is abandoned midway is started again by the
  // next switch.
  Applier::MarkStoryHistoryAssetsBulkLoaded(storyId);
}

// Scripts differ in the variables they declare; one that is missing is passed over.
template <class Value>
void SetIfDeclared(const MyInk& myInk, std::string_view variable, const Value& value) {
  if (myInk.Vars().Has(variable)) myInk.Vars().Set(variable, value);
}

void PutOn(MyInk& myInk, OutfitType kind, const std::string& address) {
  SetIfDeclared(myInk, KindOf(kind).addressVariable, address);
  myInk.inventoryScrypt->Layer(kind).Wear(address);
}

void SyncInventoryState(InventoryScrypt& inventory) {
  const Outfit& outfit = inventory.WornOutfit();
  inventory.numFace = outfit.Face;
  inventory.numEyes = outfit.Eyes;
  for (const OutfitType kind : kOutfitTypes) {
    // The name is set before its caption is shown. An outfit without a saved name gives an empty
    // one, which matches no item later.
    inventory.WornName(kind) = (outfit.*KindOf(kind).savedName).value_or("");
    inventory.ShowWornCaption(kind);
  }
}

/// A worn name that the wardrobe does not have leaves its layer as it is.
void ApplyItem(MyInk& myInk, OutfitType kind) {
  InventoryScrypt& inventory = *myInk.inventoryScrypt;
  const ItemList catalogue = inventory.Catalogued(kind);
  for (int item = 0; item < catalogue.Count(); ++item) {
    // The first match ends the search. Names are compared through ClothesNamesMatch, so
    // differences that CleanReply removes do not count.
    if (Applier::ClothesNamesMatch(inventory.WornName(kind), catalogue.Key(item)))
      return PutOn(myInk, kind, catalogue.Address(item));
  }
}

void ApplyEyesSprite(MyInk& myInk) {
  InventoryScrypt& inventory = *myInk.inventoryScrypt;
  if (inventory.ListForEyesPlayer.empty()) return;
  // The face is settled before the colour, because the colour is checked against that face's own
  // list. Either falls back to 0 when out of range.
  if (inventory.numFace < 0 || inventory.numFace >= std::ssize(inventory.ListForEyesPlayer)) inventory.numFace = 0;
  FaceWithEyes& face = inventory.ListedFaceWithEyes();
  if (!face.Items().Holds(inventory.numEyes)) inventory.numEyes = 0;

  // The corrected colour goes back into the worn outfit, so progress and picture agree.
  inventory.WornOutfit().Eyes = inventory.numEyes;
  myInk.numberFace = inventory.numFace;
  myInk.NumberEmocii = face.NomerEyesPlayerForEmocii.at(inventory.numEyes);
  SetIfDeclared(myInk, InkVar::kEyes, inventory.numEyes);
  PutOn(myInk, OutfitType::FACE, face.SpriteEyesPlayer.at(inventory.numEyes));
}

// The position must be valid in both arrays, and the list must carry script numbers.
void TellStoryOfFace(MyInk& myInk, const ItemList& faces, const Numbers& emotionSets, int position) {
  myInk.NumberEmocii = emotionSets.at(position);
  SetIfDeclared(myInk, InkVar::kFace, faces.inkNumbers->at(position));
  SetIfDeclared(myInk, InkVar::kFaceAddress, faces.Address(position));
}

void ApplyFaceSprite(MyInk& myInk) {
  InventoryScrypt& inventory = *myInk.inventoryScrypt;
  const ItemList faces = inventory.Listed(OutfitType::FACE);
  const auto worn = faces.Find(inventory.FaceNow);
  inventory.proverkaFaceNow = worn.has_value();
  if (faces.Count() == 0) return;

  // When the worn name is not found, the script and the emotions are set for face 0, but the layer
  // below keeps its picture.
  myInk.numberFace = inventory.numFace = worn.value_or(0);
  TellStoryOfFace(myInk, faces, inventory.spisokNomerFace, inventory.numFace);
  if (worn) inventory.Layer(OutfitType::FACE).Wear(faces.Address(*worn));
}

void ApplyIndexedFaceSprite(MyInk& myInk) {
  InventoryScrypt& inventory = *myInk.inventoryScrypt;
  // Taken from the catalogue by the active wardrobe, so SwitchGarderob must already hold the new
  // index.
  AllFace& record = inventory.Catalogue().allFaces.at(myInk.SwitchGarderob);
  const ItemList faces = record.Items();
  const int worn = inventory.WornOutfit().Face;
  // This flag still goes by name and the current list, while the face itself goes by its saved
  // position.
  inventory.proverkaFaceNow = inventory.Listed(OutfitType::FACE).Find(inventory.FaceNow).has_value();

  myInk.numberFace = inventory.numFace = faces.Holds(worn) ? worn : 0;
  TellStoryOfFace(myInk, faces, record.NomerFace, inventory.numFace);
  // A position that the record lacks has become 0 above, so a picture is put on in either case.
  // The record must hold at least one face.
  inventory.Layer(OutfitType::FACE).Wear(faces.Address(inventory.numFace));
}

void ApplyCharacterSprites(MyInk& myInk) {
  for (const OutfitType kind : kOutfitTypes) {
    if (kind != OutfitType::FACE) ApplyItem(myInk, kind);
  }
  InventoryScrypt& inventory = *myInk.inventoryScrypt;
  // Eye colours come before the indexed test, since an indexed story may have them too. A
  // catalogue with eye colours is enough, whatever HasEyeColors says.
  if (inventory.HasEyeColors() || !inventory.Catalogue().allEyesPlayer.empty()) {
    ApplyEyesSprite(myInk);
  } else if (WardrobeService::UsesIndexedWardrobe(myInk)) {
    ApplyIndexedFaceSprite(myInk);
  } else {
    ApplyFaceSprite(myInk);
  }
}

}  // namespace

engine::Task<> Applier::ApplyAfterSwitchAsync(engine::Ref<MyInk> myInk, int storyId, int wardrobe) {
  co_await EnsureStoryHistoryAssetsBulkLoadedAsync(storyId);
  // The scene may have gone while the assets were loading, so the reference is tested again before
  // use.
  if (!myInk) co_return;
  myInk->SwitchGarderob = wardrobe;
  // Comes before the sprites, which look items up by the names and numbers set here.
  SyncInventoryState(*myInk->inventoryScrypt);
  myInk->AddAllInWardrobeConstructor->AddAllInWardrobe();
  ApplyCharacterSprites(*myInk);
  myInk->SetWardrobeBackgroundActive(wardrobe, false);
}

void Applier::MarkStoryHistoryAssetsBulkLoaded(int storyId) { engine::Get<BulkLoadedStoryIds>().insert(storyId); }

bool Applier::IsStoryHistoryAssetsBulkLoaded(int storyId) {
  return engine::Get<BulkLoadedStoryIds>().contains(storyId);
}

bool Applier::ClothesNamesMatch(std::string_view savedName, std::string_view catalogueName) {
  // Two empty names do not match; otherwise a nameless catalogue entry would be put on when
  // nothing is worn.
  return !savedName.empty() && !catalogueName.empty() && CleanReply(savedName) == CleanReply(catalogueName);
}

}  // namespace game
