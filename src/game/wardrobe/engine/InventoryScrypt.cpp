/*
 * Prepares the wardrobe for the current story and gives the other methods their shared lookups.
 * NewStart reads preferences, asks the server about free choices and loads the character.
 * Story().LVL selects the catalogue and the shops, KindOf maps an outfit kind to the members that
 * hold its position, worn name and captions, and Layer finds the part of the figure it is drawn
 * on. SetWorn and Savepersonazh carry what is worn into the save slot.
 */
#include "game/wardrobe/engine/InventoryScrypt.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "game/core/IL10nService.h"
#include "game/core/ReplyText.h"
#include "game/economy/CurrencyEndpoint.h"
#include "game/progress/SaveLoadService.h"
#include "game/progress/Slot.h"
#include "game/server/IGameApiClient.h"
#include "game/server/ServerTrouble.h"
#include "game/story/assets/DataForWardrobeInitializer.h"
#include "game/story/assets/LoadAssetsOnStartStory.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryKeys.h"
#include "game/wardrobe/data/AllChoiseFree.h"
#include "game/wardrobe/data/WardrobeKeys.h"
#include "game/wardrobe/engine/FaceBundle.h"
#include "game/wardrobe/engine/ItemKind.h"

namespace game {

void InventoryScrypt::ShowBalance() const {
  for (const TextRef& wallet : {TextKolvoAlmazov, textKoshelekGame, TextKolvoAlmazovKoshelekGarderobGAme,
                                RichTexttxtHowBriliantViborVneshnostiPlayer, RichTexttHowBriliantHair,
                                RichTexttxtHowBriliant, RichTextHowBriliantUkrasheniya, RichTexttHowBriliantAccessories,
                                RichTexttxtHowBriliantViborVneshnostiNPC, RichTextHowBriliantRoom}) {
    SetCaption(wallet, std::to_string(Story().briliant));
  }
}

void InventoryScrypt::Nachalo() {
  audioSourceGarderob->Stop();
  NewStart();
}

void InventoryScrypt::NewStart() {
  AllByuedAvailable = engine::Prefs().GetInt(pref::BoughtOnlyFilter(Story().LVL));
  // Not awaited, so the start does not hang on the server's reply.
  GetFreeChoise();
  for (const OutfitType kind : kOutfitTypes)
    this->*KindOf(kind).wornCaption = _l10NService->Message(KindOf(kind).wornCaptionKey);
  RestartBook = engine::Prefs().GetInt(pref::kRestartBook);
  if (isAssetBundles) asBundleNpc = std::make_shared<FaceBundle>(Story().LVL);
  // The next save writes the items renamed since under their names of today.
  RenameFormerItems(*Story().CurrentSlot().Progress, Catalogue());
  DataForWardrobe = std::make_shared<DataForWardrobeInitializer>(Story(), Story().nachaloContinius);
  Story().LoadAssetsOnStartStory->LoadCharacter();
}

engine::Task<> InventoryScrypt::GetFreeChoise() {
  std::string reply;
  try {
    reply = co_await _apiClient->Currency().GetFreeChoise(Story().LVL);
  } catch (const std::exception& failure) {
    engine::Get<ServerTroubles>().Withdraw(failure);  // No window tells it: the prices stay as they are.
    co_return;
  }
  // Text that is no number gives an empty result, which also differs from 1, so just a plain 1
  // makes the choices free.
  if (engine::TryParseInt(CleanReply(reply)) != 1) co_return;
  isFreeChoise = true;
  Story().AllChoiseFree->ChoiseFree();
}

MyInk& InventoryScrypt::Story() const { return *inkOldpricheska; }

Lang InventoryScrypt::Language() const { return _l10NService->CurrentLang(); }

// Throws when the story has no catalogue; FindCatalogue returns null instead, for callers that
// must cope with that.
NumLVL& InventoryScrypt::Catalogue() { return NumspisokLVL.at(Story().LVL); }

MagazinDress& InventoryScrypt::Shops() { return AllMagazinShop.at(Story().LVL); }

NumLVL* InventoryScrypt::FindCatalogue(int storyId) {
  const auto found = NumspisokLVL.find(storyId);
  return found == NumspisokLVL.end() ? nullptr : &found->second;
}

const InputName& InventoryScrypt::NameInput(int number) { return Shops().inputName.at(number); }

ItemList InventoryScrypt::Catalogued(OutfitType kind) { return Catalogue().Items(kind, Story().SwitchGarderob); }

ItemList InventoryScrypt::Offered(OutfitType kind) { return Shops().Items(kind, proverka); }

// Bundles the parallel lists of one kind, matched by index: an item's names, file name, ownership
// and price share one position, so a change to one list must keep the others in step.
ItemList InventoryScrypt::Listed(OutfitType kind) {
  switch (kind) {
    case OutfitType::FACE:
      return {spisokFaceRu,    spisokFaceEng,       spisokFaceFileName,  spisokBuyedFace,
              spisokPriceFace, &spisokDostupnoFace, &spisokForInkNumFace};
    case OutfitType::HAIR:
      return {namespisokPrichesok, namespisokPrichesokEng, FilenamespisokHair,
              spisokBuydHair,      spisokCenHair,          &spisokDostupnostHair};
    case OutfitType::CLOTHES:
      return {namespisokNaryadov, namespisokNaryadovEng, FilenamespisokNaryadov, spisokBuydDress, spisokCenDress};
    // The nullptr stands in the place of the availability list, so that the ink numbers land in
    // their own.
    case OutfitType::JEWELRY:
      return {namespisokUkrasheniya, namespisokUkrasheniyaEng, FilenamespisokUkrasheniya,
              spisokBuydUkrasheniya, spisokCenUkrasheniya,     nullptr,
              &spisokNumUkrasheniya};
    case OutfitType::ACCESSORY:
      return {listAccessoriesRu,    listAccessoriesEng,        listAccessoriesFileName,  listBuyedAccessories,
              listPriceAccessories, &listAvailableAccessories, &listForInkNumAccessories};
  }
  throw std::invalid_argument("not a kind of item");
}

// Needs both proverka and numFace to be in range, or at throws.
FaceWithEyes& InventoryScrypt::OfferedFaceWithEyes() {
  return Shops().shopEyesPlayer.at(proverka).buyWhatKindSkinForEyesPlayer.at(numFace);
}

FaceWithEyes& InventoryScrypt::ListedFaceWithEyes() { return *ListForEyesPlayer.at(numFace); }

int& InventoryScrypt::Position(OutfitType kind) { return this->*KindOf(kind).position; }

std::string& InventoryScrypt::WornName(OutfitType kind) { return this->*KindOf(kind).wornName; }

Outfit& InventoryScrypt::WornOutfit() {
  return Story().CurrentSlot().Progress->CurrentOutfit.GetWardrobe(Story().SwitchGarderob);
}

void InventoryScrypt::SetWorn(OutfitType kind, const std::string& key) {
  Outfit& outfit = WornOutfit();
  outfit.*KindOf(kind).savedName = WornName(kind) = key;
  // A change of wardrobe carries the face over by this index.
  if (kind == OutfitType::FACE) outfit.Face = CatalogueIdOfFace(key).value_or(outfit.Face);
}

// With two entries in allEyesPlayer, wardrobe 1 is searched there and wardrobe 2 in the ordinary
// faces. An unknown key gives no id, and SetWorn then keeps the old one.
std::optional<int> InventoryScrypt::CatalogueIdOfFace(const std::string& key) {
  const int wardrobe = Story().SwitchGarderob;
  if (wardrobe < std::ssize(Catalogue().allEyesPlayer)) {
    return FindFaceWithEyes(Catalogue().allEyesPlayer.at(wardrobe).AllForEyesPlayer, key);
  }
  const auto faces = Catalogue().FindItems(OutfitType::FACE, wardrobe);
  return faces ? faces->Find(key) : std::nullopt;
}

void InventoryScrypt::CopyWornNamesIntoSlot() {
  Outfit& outfit = WornOutfit();
  for (const OutfitType kind : kOutfitTypes) {
    // The face is left out because SetWorn writes its name together with its index.
    if (kind != OutfitType::FACE) outfit.*KindOf(kind).savedName = WornName(kind);
  }
}

// Worn names are copied into the slot first, or the writes below would store the old ones. The
// save is started without waiting for its result.
void InventoryScrypt::Savepersonazh() {
  CopyWornNamesIntoSlot();
  Story().SaveFilejson();
  Story().GetproverkaTelefonaInGame();
  _saveLoadService->MarkCurrentSlotDirty(Story().LVL);
  _saveLoadService->Save();
}

void InventoryScrypt::RememberWornClothes() {
  Progress& progress = *Story().CurrentSlot().Progress;
  progress.CurrentClothesName = progress.ForcedClothesName = DressNow;
}

// Creates the slot on first use, and later calls get the same one. The shared pointer keeps the
// slot in place when _layers grows, so the returned reference stays valid.
FigureSlot& InventoryScrypt::Layer(FigureLayer layer) {
  std::shared_ptr<FigureSlot>& slot = _layers[layer];
  if (!slot) slot = std::make_shared<FigureSlot>(inkOldpricheska, layer);
  return *slot;
}

FigureSlot& InventoryScrypt::Layer(OutfitType kind) { return Layer(KindOf(kind).layer); }

// One yes of three is enough: the flag, the story's own rule, or its number among those the caller
// adds.
bool InventoryScrypt::HasEyeColors(std::initializer_list<int> alsoStories) const {
  const int story = Story().LVL;
  return isEyesColorChange || AlwaysHasEyeColors(story) || std::ranges::count(alsoStories, story) > 0;
}

void InventoryScrypt::ShowCaption(OutfitType kind, const std::string& text) {
  for (const auto label : KindOf(kind).captions) SetCaption(this->*label, text);
}

// Jewellery builds its text at the time of the call, because having none on counts as worn and has
// its own message.
void InventoryScrypt::ShowWornCaption(OutfitType kind) {
  ShowCaption(kind, kind == OutfitType::JEWELRY ? SetDecorationText() : this->*KindOf(kind).wornCaption);
}

void InventoryScrypt::ShowNameOrWornCaption(OutfitType kind, const ItemList& items) {
  // Compares keys rather than shown names, so the language makes no difference.
  if (items.Key(Position(kind)) == WornName(kind)) {
    ShowWornCaption(kind);
  } else {
    ShowCaption(kind, items.Name(Position(kind), Language()));
  }
}

std::string InventoryScrypt::SetDecorationText() const {
  return _l10NService->Message(UkrasheniyaNow == kNoJewelry ? kNoJewelryCaptionKey
                                                            : KindOf(OutfitType::JEWELRY).wornCaptionKey);
}

}  // namespace game
