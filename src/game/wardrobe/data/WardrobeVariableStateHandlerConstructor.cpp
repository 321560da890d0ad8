#include "game/wardrobe/data/WardrobeVariableStateHandlerConstructor.h"

#include "engine/base/Log.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/data/AddAllInWardrobeConstructor.h"
#include "game/wardrobe/data/SwitchWardrobeConstructor.h"
#include "game/wardrobe/data/WardrobeService.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/shops/PutOnFromInk.h"

namespace game {
namespace {

constexpr std::string_view kYes = "-2";
constexpr std::string_view kNo = "-1";

/// The script asks by writing an index, and reads the answer after the next line.
template <class Test>
void Answer(const InkVariables& vars, std::string_view question, Test test) {
  const std::string asked = vars.Text(question);
  if (asked != kYes && asked != kNo) vars.Set(question, test(vars.Int(question)) ? kYes : kNo);
}

/// The address in a command that reads "1-address".
std::optional<std::string> RequestedAddress(const InkVariables& vars, std::string_view command) {
  if (!vars.Has(command)) return std::nullopt;
  const InkFields fields = vars.Fields(command, "-");
  return fields.Text(0) == "1" ? std::optional(fields.Text(1)) : std::nullopt;
}

}  // namespace

void WardrobeVariableStateHandlerConstructor::Run() {
  using Self = WardrobeVariableStateHandlerConstructor;
  const auto run = [this](std::initializer_list<void (Self::*)()> steps) {
    for (const auto step : steps) engine::Guarded(&Owner(), [&] { (this->*step)(); });
  };
  if (!WardrobeService::UsesIndexedWardrobe(_myInk)) run({&Self::SwitchWardrobe, &Self::GiveThingInWardrobe});
  run({&Self::ResetFragments, &Self::DestroyDecoration, &Self::CheckBuyDress, &Self::CheckRoulletNpc,
       &Self::PutOnClothe, &Self::PutOnHairs});
  engine::Guarded(&Owner(), [this] { _indexedHandler.Run(); });
}

void WardrobeVariableStateHandlerConstructor::SwitchWardrobe() {
  const int wardrobe = _myInk.SwitchGarderob = Vars().Int(InkVar::kLegacyWardrobe);
  if (wardrobe == _myInk.KakoyGarderobSeychas) return;

  _myInk.CurrentSlot().Progress->CurrentWardrobe = wardrobe;
  if (_myInk.vNSwitchWardrobeConstructor) {
    _myInk.vNSwitchWardrobeConstructor->SwitchWardrobe(wardrobe);
  } else if (_myInk.nNVNSwitchWardrobeConstructor) {
    _myInk.nNVNSwitchWardrobeConstructor->SwitchWardrobe(wardrobe);
  } else {
    _myInk.SwitchWardrobeConstructor->SwitchWardrobe(_myInk.LVL, wardrobe);
  }
  _myInk.KakoyGarderobSeychas = wardrobe;
}

void WardrobeVariableStateHandlerConstructor::GiveThingInWardrobe() {
  if (!Vars().Has(InkVar::kLegacyOutfitGrant)) return;
  const std::string grant = Vars().Text(InkVar::kLegacyOutfitGrant);
  if (grant == WardrobeService::DEFAULT_OUTFIT_STRING) return;

  Vars().Set(InkVar::kLegacyOutfitGrant, WardrobeService::DEFAULT_OUTFIT_STRING);
  try {
    _wardrobeService->AddOutfit(WardrobeService::CreateOutfitsInfo(grant));
  } catch (const std::invalid_argument& error) {
    engine::LogWarning("[Wardrobe] Nothing granted for {}: {}", grant, error.what());
  }
  _myInk.AddAllInWardrobeConstructor->AddAllInWardrobe();
}

void WardrobeVariableStateHandlerConstructor::ResetFragments() {
  if (!Vars().Is(InkVar::kResetFragments, 1)) return;
  _myInk.CurrentSlot().Progress->MiniGameFragmentsData = Progress().MiniGameFragmentsData;
  _myInk.SaveFilejson();
  Vars().Set(InkVar::kResetFragments, 0);
}

// The request stands until there is something to take.
void WardrobeVariableStateHandlerConstructor::DestroyDecoration() {
  constexpr auto kKind = OutfitType::JEWELRY;
  if (!Vars().Is(InkVar::kTakeOffJewellery, 1)) return;
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  const ItemList jewelry = inventory.Catalogued(kKind);
  const std::string shown = inventory.Layer(kKind).ShownAddress();

  for (int item = 0; item < jewelry.Count(); ++item) {
    if (jewelry.Address(item) != shown || jewelry.Key(item) == kNoJewelry) continue;
    if (_progressService->Available(_myInk.LVL, _myInk.SwitchGarderob).RemoveJewelry(item)) {
      _progressService->RemoveBuyedJewelry(_myInk.LVL, _myInk.SwitchGarderob, item);
    }
    inventory.SetWorn(kKind, jewelry.Key(0));
    inventory.Layer(kKind).Wear(jewelry.Address(0));
    Vars().Set(InkVar::kTakeOffJewellery, "0");
  }
}

void WardrobeVariableStateHandlerConstructor::CheckBuyDress() {
  Answer(Vars(), InkVar::kOwnsOutfitQuestion, [this](int item) {
    StoryData& data = *_progressService->GetStoryDataInfo(_myInk.LVL).Data;
    return data.PurchasedHeroOutfits.GetWardrobe(_myInk.SwitchGarderob).HasClothes(item) ||
           data.GlobalHeroOutfits.GetWardrobe(_myInk.SwitchGarderob).HasClothes(item);
  });
}

void WardrobeVariableStateHandlerConstructor::CheckRoulletNpc() {
  Answer(Vars(), InkVar::kOwnsNpcLookQuestion,
         [this](int look) { return _progressService->GetStoryDataInfo(_myInk.LVL).Data->HasRouletteNPC(look); });
}

void WardrobeVariableStateHandlerConstructor::PutOnClothe() {
  if (const auto address = RequestedAddress(Vars(), InkVar::kPutOnOutfit))
    _myInk.PutOnClothesFromInkConstructor->PutOnClothes(*address);
}

void WardrobeVariableStateHandlerConstructor::PutOnHairs() {
  if (const auto address = RequestedAddress(Vars(), InkVar::kPutOnHair))
    _myInk.PutOnHairFromInkConstructor->PutOnHair(*address);
}

}  // namespace game
