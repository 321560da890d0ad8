/*
 * Applies the story's lock variables to the hero's figure and to access to the wardrobe. `Check`
 * compares each variable with the value last applied and runs its action only on a difference. An
 * action puts a story item on a layer or takes it off, and may lock or unlock the wardrobe. Early
 * stories translate their outfit and hair values first. The actions share one lock flag, so the
 * last one to set it wins.
 */
#include "game/wardrobe/data/NonReplaceableThingsConstructor.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "game/progress/Slot.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {

constexpr int kFirstStoryWithPlainLocks = 8;
constexpr int kNeverApplied = -1;

/// The special values of the early stories' outfit lock. Higher ones count into the list, from its entry 3.
enum EarlyDressLock { kServed = -1, kOwnDress, kStoryDress, kAdoptShownDress, kKeepDress, kBackToKeptDress };
// Lock 5, the first above the special values, gives entry 5 - 2 = 3.
constexpr int kEarlyDressOffset = 2;

/// Entries of `NumLevel::GOnesmenyamayaOdejda`.
enum DressTemplate { kOwnTemplate, kStoryTemplate, kKeptTemplate };

// Value 5 shows entry 4 and locks, 7 shows entry 5 and leaves the wardrobe open, and 3, which has
// no row, shows entry 2 and locks.
struct EarlyHairLock {
  int value;
  int position;
  bool locksWardrobe;
};
/// Any other value locks, and is one above its position.
constexpr EarlyHairLock kEarlyHairLocks[] = {{1, 1, true}, {5, 4, true}, {6, 1, false}, {7, 5, false}};

}  // namespace

// The order matters when several variables change at once: `BlockWardrobe` runs last and so
// overrides what the items' locks decided. Without a dress template, only the early stories skip
// the outfit lock; hair needs its template in every story.
void NonReplaceableThingsConstructor::Check() {
  using Self = NonReplaceableThingsConstructor;
  const bool isEarly = _myInk.LVL < kFirstStoryWithPlainLocks;
  if (!isEarly || _myInk.templateDress) {
    OnChange(InkVar::kOutfitLock, _myInk.nemenyamauyaOdejda, isEarly ? &Self::BeforeEightStoryDress : &Self::Dress);
  }
  if (_myInk.templateHair) {
    OnChange(InkVar::kHairLock, _myInk.nemenyamauyaPricheska, isEarly ? &Self::BeforeEightStoryHair : &Self::Hair);
  }
  OnChange(InkVar::kAccessoryLock, _myInk.nemenyamauyaAccesuar, &Self::Accessuar);
  OnChange(InkVar::kThingLock, _myInk.nemenyamauyaThings, &Self::Thing);
  OnChange(InkVar::kJewelleryLock, _myInk.nemenyamauyaUkrasheniya, &Self::Decoration);
  OnChange(InkVar::kWardrobeLock, _myInk.blockWardrobe, &Self::BlockWardrobe);
}

void NonReplaceableThingsConstructor::OnChange(std::string_view variable, int& lastApplied, Action action) {
  engine::Guarded(&Owner(), [&] {
    if (Vars().Int(variable) == lastApplied) return;
    (this->*action)(Vars().Int(variable));
    // Stored after the action, which can therefore still see the previous value. An early outfit
    // lock of 3 resets its variable to -1, so -1 is stored, and a later 3 is applied again.
    lastApplied = Vars().Int(variable);  // The action may have changed it.
  });
}

// Zero brings the hero's own dress back, unless the story asks to keep the locked one; then both
// the dress and the lock stay.
void NonReplaceableThingsConstructor::Dress(int value) {
  if (value != 0) {
    Force(FigureLayer::Dress, _myInk.Level().NameNesmenyamayaOdejda, value);
    SetWardrobeLocked(true);
  } else if (Vars().IsZero(InkVar::kKeepLockedOutfit)) {
    Layer(FigureLayer::Dress).Restore(_myInk.Level().GOnesmenyamayaOdejda[kOwnTemplate]);
    SetWardrobeLocked(false);
  }
}

void NonReplaceableThingsConstructor::BeforeEightStoryDress(int value) {
  auto& templates = _myInk.Level().GOnesmenyamayaOdejda;
  switch (value) {
    case kServed:
      return;
    case kOwnDress:
      if (Vars().Is(InkVar::kKeepLockedOutfit, 1)) SetShown(_myInk.DlyaViboraOdejdiIzMAgazina, true);
      return Dress(value);
    case kStoryDress:
      Layer(FigureLayer::Dress).Place(templates[kStoryTemplate]);
      return SetWardrobeLocked(true);
    case kAdoptShownDress:
      // The dress now worn becomes the template that a later 0 restores.
      templates[kOwnTemplate] = Layer(FigureLayer::Dress).Shown();
      return SetWardrobeLocked(true);
    case kKeepDress:
      // Only remembers the dress, as a template and by name; the figure doesn't change.
      // `RestoreKeptDress` finds it again by the name.
      templates[kKeptTemplate] = templates[kOwnTemplate];
      _myInk.CurrentSlot().Progress->ForcedClothesName = _myInk.inventoryScrypt->DressNow;
      break;
    case kBackToKeptDress:
      RestoreKeptDress();
      break;
    default:
      return Dress(value - kEarlyDressOffset);
  }
  // Reached by the two one-time commands, 3 and 4. Marking them served keeps the next `Check` from
  // repeating them, and the wardrobe opens.
  Vars().Set(InkVar::kOutfitLock, std::to_string(kServed));
  SetWardrobeLocked(false);
}

void NonReplaceableThingsConstructor::RestoreKeptDress() {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  const ItemList clothes = inventory.Listed(OutfitType::CLOTHES);
  // No kept name becomes an empty key, which finds nothing, so the hero stays as dressed. Of
  // several items with the name, the last is worn.
  const auto kept = clothes.FindLast(_myInk.CurrentSlot().Progress->ForcedClothesName.value_or(""));
  if (!kept) return;
  inventory.DressNow = clothes.Key(*kept);
  inventory.Savepersonazh();
  Layer(FigureLayer::Dress).Wear(clothes.Address(*kept));
}

void NonReplaceableThingsConstructor::Hair(int value) {
  if (value != 0) {
    Force(FigureLayer::Hair, _myInk.Level().NameNesmenyamayaPricheska, value);
    SetWardrobeLocked(true);
    return;
  }
  Layer(FigureLayer::Hair).Restore(_myInk.Level().GOnesmenyamayaPricheska.front());
  // The field still holds the previous value here. If no hair lock was ever applied, the wardrobe
  // stays as it is, so a lock that the outfit set earlier in the same `Check` survives.
  if (_myInk.nemenyamauyaPricheska != kNeverApplied) SetWardrobeLocked(false);
}

void NonReplaceableThingsConstructor::BeforeEightStoryHair(int value) {
  if (value == 0) return Hair(value);
  const auto* special = std::ranges::find(kEarlyHairLocks, value, &EarlyHairLock::value);
  const EarlyHairLock lock = special != std::end(kEarlyHairLocks) ? *special : EarlyHairLock{value, value - 1, true};
  Force(FigureLayer::Hair, _myInk.Level().NameNesmenyamayaPricheska, lock.position);
  SetWardrobeLocked(lock.locksWardrobe);
}

// Has a layer of its own and leaves the wardrobe's lock alone, unlike the other items.
void NonReplaceableThingsConstructor::Accessuar(int value) {
  if (value == 0) return Layer(FigureLayer::LockedAccessory).Clear();
  Force(FigureLayer::LockedAccessory, _myInk.Level().NameNesmenyamayaAccesuar, value);
}

// Zero is forced too: entry 0 of the list is shown, or the layer is cleared if that entry is
// empty. `Decoration` works the same way.
void NonReplaceableThingsConstructor::Thing(int value) {
  Force(FigureLayer::Accessory, _myInk.Level().NameNesmenyamayaThings, value);
  SetWardrobeLocked(value != 0);
}

void NonReplaceableThingsConstructor::Decoration(int value) {
  Force(FigureLayer::Jewelry, _myInk.Level().NameNesmenyamayaUkrasheniya, value);
  SetWardrobeLocked(value != 0);
}

void NonReplaceableThingsConstructor::BlockWardrobe(int value) { SetWardrobeLocked(value != 0); }

FigureSlot& NonReplaceableThingsConstructor::Layer(FigureLayer layer) const {
  return _myInk.inventoryScrypt->Layer(layer);
}

// A position outside the list is logged and leaves the layer as it was, but the caller still sets
// the lock. An empty address is a valid entry and means wearing nothing there.
void NonReplaceableThingsConstructor::Force(FigureLayer layer, const Texts& addresses, int position) {
  if (position < 0 || position >= std::ssize(addresses)) {
    engine::LogWarning("[Wardrobe] There is no locked item {}", position);
  } else if (addresses[position].empty()) {
    Layer(layer).Clear();
  } else {
    Layer(layer).Show(addresses[position]);
  }
}

// Keeps flag, icon and button in step, so locks should change only through here. The button may be
// absent.
void NonReplaceableThingsConstructor::SetWardrobeLocked(bool isLocked) {
  _myInk.otkluchitGarderob = isLocked;
  _myInk.ShowWardrobeIcon(!isLocked);
  if (_myInk.ButtonGarderob) _myInk.ButtonGarderob->Get<engine::Button>()->SetInteractable(!isLocked);
}

}  // namespace game
