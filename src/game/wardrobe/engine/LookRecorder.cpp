/*
 * Turns the item on show into a bought and a worn one, for the appearance choice, the in-story
 * wardrobe and the shops. `Buy` records the purchase in the progress, while `Apply` puts the item
 * into the worn look, marks it in the browsed lists and updates the story. Both find the item
 * through the inventory's current positions, so these must not move between the two calls. The
 * base class holds the catalogue lookup and the recording; the subclasses differ in the list they
 * browse and in what `Apply` passes on.
 */
#include "game/wardrobe/engine/LookRecorder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/data/AddAllInWardrobeConstructor.h"
#include "game/wardrobe/data/WardrobeService.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {

constexpr int kFirstStoryCountedByDescriptor = 24;
constexpr int kStoriesWithTwoWardrobes[] = {6, 7, 8, 9, 11, 21, 22, 23};
/// Its in-story wardrobe, unlike its shops, records in the first wardrobe only.
constexpr int kStoryWithSeparateWardrobes = 22;

}  // namespace

REGISTER_COMPONENT(PokupkaNaViboreVneshnosti);
REGISTER_COMPONENT(PokupkiVGarderobe);
REGISTER_COMPONENT(PokupkiVShop);

void LookRecorder::Describe(engine::Schema<LookRecorder>& schema) {
  schema.Field("inventoryScrypt", &LookRecorder::inventoryScrypt).Required();
  schema.Field("inkScript", &LookRecorder::inkScript).Required();
}

// From story 24 on the count comes from the wardrobe service, before that from the table: story 23
// gives 2, story 10 gives 1.
int LookRecorder::WardrobeLoopCount(const ProgressService& progress, int storyId) {
  if (storyId >= kFirstStoryCountedByDescriptor) return WardrobeService::GetWardrobeCountByStoryId(progress, storyId);
  return std::ranges::count(kStoriesWithTwoWardrobes, storyId) > 0 ? 2 : 1;
}

int LookRecorder::numGarderob() const { return WardrobeLoopCount(*_progressService, inkScript->LVL); }

ItemList LookRecorder::Browsed(OutfitType kind) const { return inventoryScrypt->Offered(kind); }

// A face with eye colours is recorded under every catalogue id that shares its key, any other item
// under the one id that `Find` yields. A key that the catalogue lacks records nothing.
void LookRecorder::Buy(OutfitType kind) {
  if (FaceWithEyes* face = ShownEyeColors(kind)) {
    for (const int item : IdsOfFace(*face)) RecordPurchased(kind, item);
  } else if (const auto item = inventoryScrypt->Catalogued(kind).Find(ShownKey(kind))) {
    RecordPurchased(kind, *item);
  }
}

// Eye colours have their own item list inside the face, indexed by `numEyes`; everything else is
// indexed by the kind's position in the browsed list. The key links that list to the catalogue,
// where the item may stand at another position.
std::string LookRecorder::ShownKey(OutfitType kind) const {
  if (FaceWithEyes* face = ShownEyeColors(kind)) return face->Items().Key(inventoryScrypt->numEyes);
  return Browsed(kind).Key(inventoryScrypt->Position(kind));
}

// An id is a face's index in the active wardrobe's catalogue. Only the keys at the current eye
// colour are compared: with `numEyes` 1 and the keys A, B, A there, a face with key A yields 0 and
// 2.
Numbers LookRecorder::IdsOfFace(FaceWithEyes& face) const {
  const int eyes = inventoryScrypt->numEyes;
  auto& faces = inventoryScrypt->Catalogue().allEyesPlayer.at(inkScript->SwitchGarderob).AllForEyesPlayer;
  Numbers ids;
  for (int id = 0; id < std::ssize(faces); ++id) {
    if (faces[id].Items().Key(eyes) == face.Items().Key(eyes)) ids.push_back(id);
  }
  return ids;
}

void LookRecorder::RecordPurchased(OutfitType kind, int item) const {
  WardrobeService::ApplyBuyed(*inkScript, *_progressService, kind, item, numGarderob());
}

void LookRecorder::RecordAvailable(OutfitType kind, const Numbers& items) const {
  for (const int item : items)
    WardrobeService::ApplyAvailable(*inkScript, *_progressService, kind, item, numGarderob());
}

// Covers the whole offer, not just the item taken, so what the player passed over is recorded as
// available too.
void LookRecorder::MakeOffersAvailable(OutfitType kind) const {
  if (ShownEyeColors(kind)) {
    ShopEyesPlayer& shop = inventoryScrypt->Shops().shopEyesPlayer.at(inventoryScrypt->proverka);
    for (FaceWithEyes& face : shop.buyWhatKindSkinForEyesPlayer) RecordAvailable(kind, IdsOfFace(face));
    return;
  }
  const ItemList catalogue = inventoryScrypt->Catalogued(kind);
  const ItemList offers = inventoryScrypt->Offered(kind);
  for (const std::string& key : offers.namesRu) RecordAvailable(kind, catalogue.FindAll(key));
}

void LookRecorder::WearEyesOf(const FaceWithEyes& face) const {
  const int eyes = inventoryScrypt->numEyes;
  inkScript->Vars().Set(InkVar::kEyes, eyes);
  // `numEyes` also picks the emotion set, so it has to be a valid index into this list; `at`
  // throws otherwise.
  inkScript->NumberEmocii = face.NomerEyesPlayerForEmocii.at(eyes);
  inventoryScrypt->WornOutfit().Eyes = eyes;
}

// ---- The appearance choice

FaceWithEyes* PokupkaNaViboreVneshnosti::ShownEyeColors(OutfitType kind) const {
  // Null sends the callers to the flat item lists; only a face in a story with eye colours takes
  // the other path.
  return kind == OutfitType::FACE && inventoryScrypt->HasEyeColors() ? &inventoryScrypt->OfferedFaceWithEyes()
                                                                     : nullptr;
}

void PokupkaNaViboreVneshnosti::Apply(OutfitType kind) {
  InventoryScrypt& inventory = *inventoryScrypt;
  const ItemList offers = inventory.Offered(kind);
  const int position = inventory.Position(kind);
  inventory.SetWorn(kind, ShownKey(kind));
  offers.MarkOwned(position);
  offers.available->at(position) = 1;
  MakeOffersAvailable(kind);

  if (kind == OutfitType::FACE) ApplyFace();
  if (kind == OutfitType::HAIR) {
    const Numbers& colors = inventory.Shops().ShopHair.at(inventory.proverka).numHairColor;
    if (!colors.empty()) inkScript->Vars().Set(InkVar::kHairColor, colors.at(position));
  }
  if (kind != OutfitType::JEWELRY) inventory.ShowWornCaption(kind);
}

void PokupkaNaViboreVneshnosti::ApplyFace() {
  InventoryScrypt& inventory = *inventoryScrypt;
  const PokupkaVneshnostPlayer& shop = inventory.Shops().ShopVneshnostPlayer.at(inventory.proverka);
  inkScript->NumberEmocii = shop.NomerVneshnostPlayer.at(inventory.numFace);
  // Comes last because it replaces the shop's emotion set with that of the eye colour. The test is
  // on the catalogue, not on `HasEyeColors`, so eye data alone is enough.
  if (!inventory.Catalogue().allEyesPlayer.empty()) WearEyesOf(inventory.OfferedFaceWithEyes());
}

// ---- The in-story wardrobe

ItemList PokupkiVGarderobe::Browsed(OutfitType kind) const { return inventoryScrypt->Listed(kind); }

FaceWithEyes* PokupkiVGarderobe::ShownEyeColors(OutfitType kind) const {
  return kind == OutfitType::FACE && inventoryScrypt->HasEyeColors() ? &inventoryScrypt->ListedFaceWithEyes() : nullptr;
}

int PokupkiVGarderobe::numGarderob() const {
  // Story 22 is in the two-wardrobe table, so the base would return 2 here.
  return inkScript->LVL == kStoryWithSeparateWardrobes ? 1 : LookRecorder::numGarderob();
}

void PokupkiVGarderobe::Buy(OutfitType kind) {
  if (kind == OutfitType::ACCESSORY) {
    // The base records a single id; this records each one that `FindAll` yields for the
    // accessory's name.
    for (const int item : inventoryScrypt->Catalogued(kind).FindAll(ShownKey(kind))) RecordPurchased(kind, item);
  } else {
    LookRecorder::Buy(kind);
  }
}

void PokupkiVGarderobe::Apply(OutfitType kind) {
  InventoryScrypt& inventory = *inventoryScrypt;
  inventory.SetWorn(kind, ShownKey(kind));
  if (FaceWithEyes* face = ShownEyeColors(kind)) {
    ApplyFaceEyes(*face);
  } else {
    inventory.Listed(kind).MarkOwned(inventory.Position(kind));
    if (kind == OutfitType::FACE) ApplyFace();
  }
  // Needs the `SetWorn` above, since it looks the hairstyle up by `HairNow`.
  if (kind == OutfitType::HAIR) TellStoryOfHairColor();
  if (kind != OutfitType::ACCESSORY) inventory.ShowWornCaption(kind);
}

void PokupkiVGarderobe::TellStoryOfHairColor() const {
  AllHair& hair = inventoryScrypt->Catalogue().allHair.at(inkScript->SwitchGarderob);
  const auto item = hair.Items().Find(inventoryScrypt->HairNow);
  if (!item || hair.numsForHairColor.empty()) return;
  const std::string& code = hair.numsForHairColor.at(*item);
  // With `isHairColorChange` the story gets only the colour part of the code, otherwise the whole
  // code; both go out as text.
  inkScript->Vars().Set(InkVar::kHairColor,
                        inventoryScrypt->isHairColorChange ? std::to_string(HairCode::Parse(code).color) : code);
}

void PokupkiVGarderobe::ApplyFace() {
  InventoryScrypt& inventory = *inventoryScrypt;
  inkScript->numberFace = inkScript->NumberEmocii = inventory.spisokNomerFace.at(inventory.numFace);
  inkScript->Vars().Set(InkVar::kFace, inventory.spisokForInkNumFace.at(inventory.numFace));
  if (!inventory.Catalogue().allEyesPlayer.empty()) WearEyesOf(inventory.ListedFaceWithEyes());
}

void PokupkiVGarderobe::ApplyFaceEyes(FaceWithEyes& face) {
  const int eyes = inventoryScrypt->numEyes;
  face.Items().MarkOwned(eyes);
  inkScript->numberFace = face.numForInkEyesPlayer.at(eyes);
  inkScript->Vars().Set(InkVar::kFace, inkScript->numberFace);
  WearEyesOf(face);
}

// ---- The shops

void PokupkiVShop::Apply(OutfitType kind) {
  InventoryScrypt& inventory = *inventoryScrypt;
  const ItemList offers = inventory.Offered(kind);
  const int position = inventory.Position(kind);
  inventory.SetWorn(kind, ShownKey(kind));
  // `offers` is const, yet its lists can be written, as it refers to them and holds no copies; the
  // marks outlast this call.
  offers.bought.at(position) = offers.available->at(position) = 1;
  MakeOffersAvailable(kind);
  if (kind != OutfitType::ACCESSORY) inventory.ShowWornCaption(kind);

  if (kind == OutfitType::FACE) {
    ApplyFace();
  } else {
    // Refills the in-story wardrobe's lists of this kind, after the item has been worn and marked;
    // for a face, `ApplyFace` ends with the same step.
    inkScript->AddAllInWardrobeConstructor->Rebuild(kind);
  }
}

void PokupkiVShop::ApplyFace() {
  InventoryScrypt& inventory = *inventoryScrypt;
  const PokupkaVneshnostPlayer& shop = inventory.Shops().ShopVneshnostPlayer.at(inventory.proverka);
  inkScript->Vars().Set(InkVar::kFace, shop.numForInkVneshnostPlayer.at(inventory.numFace));
  inkScript->Vars().Set(InkVar::kFaceAddress, shop.SpriteVneshnostPlayer.at(inventory.numFace));
  inkScript->NumberEmocii = shop.NomerVneshnostPlayer.at(inventory.numFace);

  inkScript->AddAllInWardrobeConstructor->GetFaces();
}

}  // namespace game
