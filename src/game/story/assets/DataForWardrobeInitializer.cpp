/*
 * Sets the worn items in the inventory when a chapter starts, either from the slot's outfit or
 * from the first catalogue items. The constructor fills a map of restores keyed by start mode and
 * runs the matching one at once. The restore of typed names sits in the same map but waits for
 * LoadInputNameNpcData, which is called later in the start.
 */
#include "game/story/assets/DataForWardrobeInitializer.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "game/progress/HeroOutfits.h"
#include "game/story/assets/LoadDataForNpcInputName.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryKeys.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/engine/ItemKind.h"

namespace game {
namespace {

// Shares the key space of `data` with the StartMode numbers, so it must differ from each mode
// registered there.
constexpr int kTypedNames = 4;

/// The hero wears what the slot says.
class LoadDataFromSlot : public IDataForWardrobeInitializer {
 public:
  // The name is kept as a view, so it must outlive the object; the string literals passed by the
  // subclasses do.
  explicit LoadDataFromSlot(std::string_view startName) : _startName(startName) {}

  void Init(MyInk& myInk) override {
    InventoryScrypt& inventory = *myInk.inventoryScrypt;
    const Outfit& worn = inventory.WornOutfit();
    inventory.numFace = worn.Face;
    for (const OutfitType kind : kOutfitTypes) {
      // KindOf yields a pointer to the outfit's member for this kind, so one loop serves all
      // kinds. A kind with nothing saved becomes an empty name.
      inventory.WornName(kind) = (worn.*KindOf(kind).savedName).value_or("");
      inventory.ShowWornCaption(kind);
    }
    engine::LogInfo("LOAD DATA {}", _startName);
  }

 private:
  std::string_view _startName;
};

// This and the next two restore in the same way and differ only in the word they log.
struct LoadDataForContinues : LoadDataFromSlot {
  LoadDataForContinues() : LoadDataFromSlot("CONTINUES") {}
};

struct LoadDataForRestartChapter : LoadDataFromSlot {
  LoadDataForRestartChapter() : LoadDataFromSlot("RESTART CHAPTER") {}
};

struct LoadDataForRestartBook : LoadDataFromSlot {
  LoadDataForRestartBook() : LoadDataFromSlot("RESTART BOOK") {}
};

/// The hero starts over with the first item of each catalogue, and with no outfit chosen.
class LoadDataForRestartStory : public IDataForWardrobeInitializer {
 public:
  void Init(MyInk& myInk) override {
    InventoryScrypt& inventory = *myInk.inventoryScrypt;
    inventory.numFace = 0;
    for (const OutfitType kind : kOutfitTypes) {
      inventory.WornName(kind) = kind == OutfitType::CLOTHES ? "" : inventory.Catalogued(kind).Key(0);
    }
    inventory.ShowWornCaption(OutfitType::CLOTHES);

    // The restart request is cleared in memory and in the preferences alike; were it left in the
    // preferences, it would outlast this run.
    inventory.RestartBook = 0;
    engine::Prefs().SetInt(pref::kRestartBook, 0);
    engine::Prefs().Save();
    inventory.Savepersonazh();
    engine::LogInfo("LOAD DATA RESTART STORY");
  }
};

}  // namespace

DataForWardrobeInitializer::DataForWardrobeInitializer(MyInk& myInk, int id) : _myInk(myInk) {
  const auto idOf = [](StartMode mode) { return static_cast<int>(mode); };
  data[idOf(StartMode::Continue)] = std::make_unique<LoadDataForContinues>();
  data[idOf(StartMode::RestartStory)] = std::make_unique<LoadDataForRestartStory>();
  data[idOf(StartMode::RestartChapter)] = std::make_unique<LoadDataForRestartChapter>();
  data[idOf(StartMode::RestartBook)] = std::make_unique<LoadDataForRestartBook>();
  // Runs before the typed names are registered, so no `id` can select them here.
  data.at(data.contains(id) ? id : idOf(StartMode::Continue))->Init(myInk);
  data[kTypedNames] = std::make_unique<LoadDataForNpcInputName>();
}

void DataForWardrobeInitializer::LoadInputNameNpcData() { data.at(kTypedNames)->Init(_myInk); }

}  // namespace game
