/*
 * Rebuilds the lists of items that the wardrobe offers for the current story and wardrobe number.
 * `EntriesToList` filters the catalogue by the player's progress, and `Fill` writes the result
 * into the inventory's list and points its position at the worn item. The methods for each kind
 * add what that kind needs, such as face numbers, hair colours, captions or a stand-by entry.
 * Results go into the shared `InventoryScrypt` and `_myInk`, so each rebuild clears its lists
 * before filling them.
 */
#include "game/wardrobe/data/AddAllInWardrobeConstructor.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/core/IL10nService.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/data/WardrobeKeys.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/engine/ItemKind.h"

namespace game {
namespace {
constexpr int kFurtherStoryWithEyeColors = 24;
}

void AddAllInWardrobeConstructor::AddAllInWardrobe() {
  // Faces with eye colours fill a list of their own, so one of the two methods runs and not both.
  if (_myInk.inventoryScrypt->HasEyeColors({kFurtherStoryWithEyeColors})) {
    GetFacesEyes();
  } else {
    GetFaces();
  }
  GetHairs();
  GetClothes();
  GetJewelry();
  GetAccessories();
}

void AddAllInWardrobeConstructor::Rebuild(OutfitType kind) {
  switch (kind) {
    case OutfitType::FACE:
      return GetFaces();
    case OutfitType::HAIR:
      return GetHairs();
    case OutfitType::CLOTHES:
      return GetClothes();
    case OutfitType::JEWELRY:
      return GetJewelry();
    case OutfitType::ACCESSORY:
      return GetAccessories();
  }
}

std::vector<AddAllInWardrobeConstructor::Entry> AddAllInWardrobeConstructor::EntriesToList(OutfitType kind,
                                                                                           int count) const {
  const int story = _myInk.LVL;
  const int wardrobe = _myInk.SwitchGarderob;
  const Wardrobe& available = _progressService->Available(story, wardrobe);
  const Wardrobe& purchased = _progressService->Purchased(story, wardrobe);
  const Wardrobe& rewards = _progressService->GetStoryDataInfo(story).Data->GlobalHeroOutfits.GetWardrobe(wardrobe);
  const bool onlyBought = _myInk.inventoryScrypt->AllByuedAvailable == 1;

  std::vector<Entry> entries;
  for (int item = 0; item < count; ++item) {
    const bool isReward = rewards.Has(kind, item);
    const bool isBought = isReward || purchased.Has(kind, item);
    // A reward is listed and counts as bought even if it is neither available nor purchased. Other
    // items must be available, and a purchase alone does not list them; with `onlyBought` they
    // must be purchased as well.
    if ((isReward || available.Has(kind, item)) && (isBought || !onlyBought)) entries.push_back({item, isBought});
  }
  return entries;
}

std::vector<AddAllInWardrobeConstructor::Entry> AddAllInWardrobeConstructor::Fill(OutfitType kind) {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  const ItemList listed = inventory.Listed(kind);
  // Without this a rebuild would append the same items a second time.
  listed.Clear();
  const ItemList catalogue = inventory.Catalogued(kind);
  const std::string worn = (inventory.WornOutfit().*KindOf(kind).savedName).value_or("");
  const std::vector<Entry> entries = EntriesToList(kind, catalogue.Count());
  for (const Entry entry : entries) Append(kind, entry);
  // The position counts within the list, not the catalogue: if items 0, 2 and 5 pass, item 5 is at
  // position 2. A worn item that is not listed falls back to 0.
  inventory.Position(kind) = listed.FindLast(worn).value_or(0);
  return entries;
}

void AddAllInWardrobeConstructor::Append(OutfitType kind, Entry entry) {
  const ItemList catalogue = _myInk.inventoryScrypt->Catalogued(kind);
  _myInk.inventoryScrypt->Listed(kind).Append(catalogue, entry.item, entry.isBought);
}

void AddAllInWardrobeConstructor::GetFaces() {
  engine::Log(engine::LogLevel::Debug, "Getting faces");
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  const AllFace& faces = inventory.Catalogue().allFaces.at(_myInk.SwitchGarderob);
  inventory.spisokNomerFace.clear();
  // `NomerFace` is indexed by catalogue item, while `spisokNomerFace` follows the order of the
  // list.
  for (const Entry entry : Fill(OutfitType::FACE)) inventory.spisokNomerFace.push_back(faces.NomerFace.at(entry.item));
  _myInk.numberFace = inventory.numFace;
}

void AddAllInWardrobeConstructor::GetFacesEyes() {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  auto& faces = inventory.Catalogue().allEyesPlayer.at(_myInk.SwitchGarderob).AllForEyesPlayer;
  const std::string worn = inventory.WornOutfit().FaceName.value_or("");

  inventory.ListForEyesPlayer.clear();
  inventory.numFace = 0;
  for (const auto [item, isBought] : EntriesToList(OutfitType::FACE, static_cast<int>(faces.size()))) {
    const ItemList colors = faces[item].Items();
    // Owning a face includes its first colour; the others are not touched here.
    if (isBought) colors.MarkOwned(0);
    // The size before the push is the position this face is about to take, so the test has to come
    // first. If no face holds the worn name, the position stays 0.
    if (colors.Find(worn)) inventory.numFace = static_cast<int>(inventory.ListForEyesPlayer.size());
    // The list points into the catalogue, so the catalogue's faces must stay in place while it is
    // in use.
    inventory.ListForEyesPlayer.push_back(&faces[item]);
  }
  _myInk.numberFace = inventory.numFace;
  SetCaption(inventory.txtWhatFaceGarderob, _l10nService->Message(KindOf(OutfitType::FACE).wornCaptionKey));
}

void AddAllInWardrobeConstructor::GetHairs() {
  const std::vector<Entry> entries = Fill(OutfitType::HAIR);
  // The entries must be in the order in which `Fill` listed them, because `ArrangeHairColors`
  // numbers its codes by that order.
  if (_myInk.inventoryScrypt->isHairColorChange) ArrangeHairColors(entries);
}

void AddAllInWardrobeConstructor::ArrangeHairColors(const std::vector<Entry>& entries) {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  const AllHair& hair = inventory.Catalogue().allHair.at(_myInk.SwitchGarderob);
  HairCodes& codes = inventory.listHairWithNumColor;
  codes.clear();
  listNumsHairs.clear();
  inventory.numColor = Vars().Int(InkVar::kHairColor);
  std::optional<int> wornColor;

  for (const Entry entry : entries) {
    HairCode code = HairCode::Parse(hair.numsForHairColor.at(entry.item));
    // The position within the filtered list, taken before the push; `entry.item` remains the
    // catalogue's index.
    code.position = static_cast<int>(codes.size());
    codes.push_back(code);
    listNumsHairs.push_back(code.group);
    // `wornColor` stays empty when the worn style did not pass the filter, and the colour from the
    // story variable is then kept for the selection below.
    if (inventory.WornOutfit().Hair == hair.allNameHair.at(entry.item)) {
      inventory.numHairForChoose = code.group;
      wornColor = code.color;
    }
  }

  // Group numbers may have gaps: three codes in groups 0, 3 and 7 give 8, so that the highest
  // group is still in range.
  inventory.vsegoNomerov = codes.empty() ? 0 : std::max(static_cast<int>(codes.size()), HighestGroup(codes) + 1);
  // A colour that the worn style is not listed in, such as one taken out, keeps the worn variant on: the style's
  // first would be saved over the worn name.
  if (wornColor && !FindVariant(codes, inventory.numHairForChoose, inventory.numColor)) inventory.numColor = *wornColor;
  // Runs once group and colour are settled. If no group can be selected, both colour and style go
  // back to 0.
  if (!inventory.SelectHairGroup(HairSource::Listed)) inventory.numColor = inventory.numHair = 0;
}

void AddAllInWardrobeConstructor::GetClothes() { Fill(OutfitType::CLOTHES); }

void AddAllInWardrobeConstructor::GetJewelry() {
  constexpr auto kKind = OutfitType::JEWELRY;
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  const std::size_t count = Fill(kKind).size();
  // Catalogue item 0 stands in, as bought, when nothing passes the filter, because the position is
  // 0 and would otherwise point into an empty list. The opacity and captions are left as they are.
  if (count == 0) return Append(kKind, {.item = 0, .isBought = true});

  // With a single entry this element is hidden and the caption is the one for no jewelry; from two
  // entries on it shows, with the usual caption.
  SetOpacity(inventory.KolichestvoUkrasheniyaGarderob, count == 1 ? 0 : 1);
  if (count == 1) {
    inventory.ShowCaption(kKind, _l10nService->Message(kNoJewelryCaptionKey));
  } else {
    SetCaption(inventory.txtWhatUkrasheniyaGarderob, _l10nService->Message(KindOf(kKind).wornCaptionKey));
  }
}

void AddAllInWardrobeConstructor::GetAccessories() {
  if (Fill(OutfitType::ACCESSORY).empty()) Append(OutfitType::ACCESSORY, {.item = 0, .isBought = true});
}

}  // namespace game
