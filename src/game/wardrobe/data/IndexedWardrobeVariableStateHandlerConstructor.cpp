/*
 * Reads two ink variables and acts on them: one names the wardrobe to use, the other lists outfits
 * to grant. The switch is served first, so that the grant is then compared with the wardrobe just
 * chosen.
 */
#include "game/wardrobe/data/IndexedWardrobeVariableStateHandlerConstructor.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/progress/Slot.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/data/AddAllInWardrobeConstructor.h"
#include "game/wardrobe/data/SwitchWardrobeConstructor.h"
#include "game/wardrobe/data/WardrobeService.h"

namespace game {

void IndexedWardrobeVariableStateHandlerConstructor::Run() {
  if (!WardrobeService::UsesIndexedWardrobe(_myInk)) return;
  if (!Vars().Has(InkVar::kIndexedWardrobe)) {
    engine::LogError("[Wardrobe] Indexed wardrobe story but SwitchWardrobeIndex is missing in ink.");
    return;
  }
  HandleSwitch();
  HandleAdd();
}

void IndexedWardrobeVariableStateHandlerConstructor::HandleSwitch() {
  const int wardrobe = Vars().Int(InkVar::kIndexedWardrobe);
  const int count = _wardrobeService->GetWardrobeCount(_myInk, _myInk.LVL);
  // With three wardrobes, 0 to 2 pass. Another value changes nothing here, and the grant is still
  // served.
  if (wardrobe < 0 || wardrobe >= count) {
    engine::LogWarning("[Wardrobe] SwitchWardrobeIndex={} out of range (0..{})", wardrobe, count - 1);
    return;
  }
  _myInk.SwitchGarderob = wardrobe;
  if (wardrobe == _myInk.KakoyGarderobSeychas) return;

  // Needs both the old and the new index, so `KakoyGarderobSeychas` may change only after it. The
  // save comes last, when progress and screen agree on the wardrobe.
  _wardrobeService->PrepareOutfitOnWardrobeSwitch(_myInk, _myInk.LVL, _myInk.KakoyGarderobSeychas, wardrobe);
  _myInk.CurrentSlot().Progress->CurrentWardrobe = wardrobe;
  _myInk.SwitchWardrobeConstructor->SwitchWardrobe(_myInk.LVL, wardrobe);
  _myInk.KakoyGarderobSeychas = wardrobe;
  _myInk.SaveFilejson();
}

void IndexedWardrobeVariableStateHandlerConstructor::HandleAdd() {
  if (!Vars().Has(InkVar::kIndexedOutfitGrant)) return;
  const std::string grant = Vars().Text(InkVar::kIndexedOutfitGrant);
  if (grant == WardrobeService::DEFAULT_OUTFIT_STRING) return;

  const std::vector<WardrobeOutfitInfo> outfits = WardrobeService::ParseOutfitData(grant);
  _wardrobeService->AddOutfitsFromInk(_myInk, outfits);
  // The default text means no grant. Without this reset, the next `Run` would grant the same
  // outfits again.
  Vars().Set(InkVar::kIndexedOutfitGrant, WardrobeService::DEFAULT_OUTFIT_STRING);

  // Clothes belong to one wardrobe, while other kinds always count: clothes for wardrobe 1 leave
  // the lists alone while 0 is active.
  const auto concernsActiveWardrobe = [this](const WardrobeOutfitInfo& outfit) {
    return outfit.OutfitType != static_cast<int>(OutfitType::CLOTHES) || outfit.WardrobeId == _myInk.SwitchGarderob;
  };
  if (std::ranges::any_of(outfits, concernsActiveWardrobe)) _myInk.AddAllInWardrobeConstructor->AddAllInWardrobe();
}

}  // namespace game
