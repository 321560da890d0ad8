/*
 * Turns one story of the old save into a main slot, story data and checkpoints. `Convert` and
 * `Repair` both go through `FillMainSlot`, but only `Convert` goes on to rebuild the story data.
 * The Ink state gives a slot its position, and the layout's subclass supplies inventories and
 * outfits through the virtual readers. Inventories are lists of flags, which become sets of item
 * indexes before they are stored. Wheel prizes leave those sets for the story's global outfits, so
 * a conversion changes the slot and the story together.
 */
#include "game/progress/migration/OldSaveConverter.h"

#include "engine/base/Strings.h"
#include "game/progress/ProgressService.h"
#include "game/progress/migration/MigrationService.h"
#include "game/progress/migration/OldSaveText.h"

namespace game {
namespace {

constexpr int kMainSlot = 0;

// `MarkedItems` walks this table, so a kind of item without a row here would not be migrated.
constexpr std::pair<OutfitType, ItemFlags OldInventory::*> kFlagsByKind[] = {
    {OutfitType::FACE, &OldInventory::faces},
    {OutfitType::HAIR, &OldInventory::hairs},
    {OutfitType::CLOTHES, &OldInventory::clothes},
    {OutfitType::JEWELRY, &OldInventory::jewelry},
    {OutfitType::ACCESSORY, &OldInventory::accessories},
};

// The position in the list is the item's id, and only the value 1 counts: 1, 0, 2, 1 gives 0 and
// 3.
OrderedSet<int> Marked(const OldList<int>& flags) {
  OrderedSet<int> indexes;
  for (int index = 0; index < flags.Count(); ++index) {
    if (flags[index] == 1) indexes.insert(index);
  }
  return indexes;
}

// `flags` selects the list to read, `available` or `bought`. The position of an inventory in the
// vector becomes its wardrobe index.
HeroOutfits MarkedItems(const std::vector<OldInventory>& inventories, OldList<int> ItemFlags::* flags) {
  HeroOutfits items;
  for (int w = 0; w < std::ssize(inventories); ++w) {
    Wardrobe& wardrobe = items.GetWardrobe(w);
    for (const auto& [kind, ofKind] : kFlagsByKind) {
      for (const int index : Marked(inventories[w].*ofKind.*flags)) wardrobe.Add(kind, index);
    }
  }
  return items;
}

std::vector<std::string> Pieces(const OldText& list) {
  if (!list) throw DamagedOldSaveError("the list of paid choices or of cut-scenes is missing");
  return engine::Split(*list, "-");
}

StoryStatus StatusOf(const MenuProhozhdenieIgri& playthrough) {
  // This test comes first, so a story that was not started stays so even if `EndHistory` is 1.
  if (playthrough.HistoriSeriyaOne == 0) return StoryStatus::NOT_STARTED;
  return playthrough.EndHistory == 1 ? StoryStatus::COMPLETED : StoryStatus::IN_PROGRESS;
}

}  // namespace

ActorInputName::ActorInputName(const MenuInputName& old)
    : WhaitInputName(old.WhaitInputName),
      Number(old.number),
      OldElement(old.OldElement),
      NewElement(old.NewElement),
      InputManyNPC{old.inputManyNPC.list.value_or(std::vector<int>())} {}

void OldSaveConverter::Convert(ProgressService& progress) const {
  StoryData& data = *progress.GetStoryDataInfo(_story).Data;
  Slot& slot = progress.GetSlot(_story, kMainSlot);
  // The slot must be filled before the story data, which derives its finished books and chapters
  // from it. `FillMainSlot` does not touch the status, so it is set here, and a repaired slot
  // keeps the one it had.
  FillMainSlot(slot, data);
  slot.StoryStatus = StatusOf(Playthrough());
  FillStoryData(data, slot);

  progress.SlotsOnStartChapter.push_back(ChapterCheckpoint());
  progress.SlotsOnStartBook.splice(progress.SlotsOnStartBook.end(), BookCheckpoints());
}

void OldSaveConverter::Repair(Slot& slot, StoryData& data, MigrationFix& fix) const {
  FillMainSlot(slot, data);
  fix.modifiedSlots.emplace_back(slot.StoryId, slot.SlotId);

  // `SlotAt` marks a slot as in progress and leaves the mini-game data unset, so both are settled
  // here. The data comes from the main slot, whose progress `FillMainSlot` has just written.
  const auto add = [&](std::list<Slot>& checkpoints, Slot checkpoint) {
    checkpoint.StoryStatus = StoryStatus::NOT_STARTED;
    checkpoint.Progress->MiniGameFragmentsData = slot.Progress->MiniGameFragmentsData;
    checkpoints.push_back(std::move(checkpoint));
  };
  // A repair skips checkpoints that the document does not hold, while `Convert` asks for them
  // regardless.
  if (!Playthrough().NachaloGlavi.value_or("").empty()) add(fix.slotsOnStartChapter, ChapterCheckpoint());
  if (!Playthrough().NachaloKnigi.has_value()) return;
  for (const Slot& checkpoint : BookCheckpoints()) add(fix.slotsOnStartBook, checkpoint);
}

// Everything is built in `now` and assigned at the end, so a damaged document that throws midway
// leaves the slot's old contents. The story's global outfits may have received prizes by then.
void OldSaveConverter::FillMainSlot(Slot& slot, StoryData& data) const {
  const MenuProhozhdenieIgri& playthrough = Playthrough();
  Slot now = SlotAt(playthrough.seriya);
  Progress& progress = *now.Progress;
  // `ProgressAt` starts with an open chapter; the document's flag for this book and chapter can
  // close it.
  if (playthrough.BookOpenseriya[now.Book][now.Chapter] == 0) progress.ChapterStatus = ChapterStatus::CLOSED;
  progress.AvailableHeroOutfits = WithoutWheelPrizes(MarkedItems(CurrentInventories(), &ItemFlags::available), data);
  progress.CurrentOutfit = GetCurrentOutfit();
  if (playthrough.saveSomethingElse) progress.MiniGameFragmentsData = *playthrough.saveSomethingElse;

  slot.Book = now.Book;
  slot.Chapter = now.Chapter;
  slot.Progress = std::move(progress);
}

void OldSaveConverter::FillStoryData(StoryData& data, const Slot& slot) const {
  data.DataVersion = 1;
  // The current book and chapter count as unfinished: book 3, chapter 5 gives 2 and 4. The lower
  // bound keeps a position of 0 from giving -1.
  data.MaxFinishedBooks = std::max(slot.Book - 1, 0);
  data.MaxFinishedChapters = std::max(slot.Chapter - 1, 0);
  data.CompletedStoryOnce = Playthrough().HistoryWasEnd == 1;
  data.IsOpenedStory = Playthrough().HistoriSeriyaOne == 1;
  data.Achievements = Playthrough().Achievement.Entries();
  // Purchases are filtered separately from the available items, so a prize flagged only as bought
  // also reaches the global outfits.
  data.PurchasedHeroOutfits = WithoutWheelPrizes(MarkedItems(CurrentInventories(), &ItemFlags::bought), data);
  FillStores(data);
  FillChoicesAndCutScenes(data);
}

void OldSaveConverter::FillStores(StoryData& data) const {
  const MenuMagazini& shops = _old.magazini[_story];
  data.NPCStores = {};
  for (int shop = 0; shop < shops.magaziniNPC.Count(); ++shop) {
    data.NPCStores.GetNPCStore(shop).NPCs = Marked(shops.magaziniNPC[shop].list);
  }
  data.BackgroundStores = {};
  for (int shop = 0; shop < shops.magaziniRoom.Count(); ++shop) {
    data.BackgroundStores.GetBackgroundStore(shop).Backgrounds = Marked(shops.magaziniRoom[shop].list);
  }

  const GetNpsFromRoulette& characters = _old.getNpsFromRoulettes[_story];
  data.RouletteNPCs.clear();
  // Characters that were not won are passed on as well, with false.
  for (int index = 0; index < characters.Count(); ++index) data.AddRouletteNPCs(index, characters[index].WhatNpc == 1);
}

void OldSaveConverter::FillChoicesAndCutScenes(StoryData& data) const {
  data.PaidChoices.clear();
  for (const std::string& piece : Pieces(_old.proverkaPlatnoiKnopki[_story])) {
    // Pieces that are not numbers are skipped, so they do not make the save count as damaged.
    if (const auto id = engine::TryParseInt(piece)) data.PaidChoices.insert(*id);
  }

  // A story without a cut-scene table keeps what it has, since the loop below could not add
  // anything back.
  if (HasOldCutScenes(_story)) data.Cutscenes.clear();
  for (const std::string& stored : Pieces(_old.KatSceni)) {
    const std::string piece = engine::ReplaceAll(stored, "<", "");
    const auto id = engine::TryParseInt(piece);
    // The document has one cut-scene list for all stories, so each id is checked against this
    // story's ranges. Comparing the text again rejects padded numbers. For story 1, "<11-012-9"
    // yields just 11: 012 is not written as 12, and 9 belongs to story 2.
    if (id && std::to_string(*id) == piece && IsOldCutSceneOf(_story, *id)) data.Cutscenes.insert(*id);
  }
}

Slot OldSaveConverter::ChapterCheckpoint() const {
  Slot checkpoint = SlotAt(Playthrough().NachaloGlavi);
  checkpoint.Progress->AvailableHeroOutfits = MarkedItems(InventoriesOnStartChapter(), &ItemFlags::available);
  checkpoint.Progress->CurrentOutfit = GetCurrentOutfitOnStartChapter();
  return checkpoint;
}

std::list<Slot> OldSaveConverter::BookCheckpoints() const {
  const OldList<OldText>& inkStates = Playthrough().NachaloKnigi;
  std::list<Slot> checkpoints;
  // The index is the book number, so entry 0 is passed over: a list of three gives checkpoints for
  // books 1 and 2. The position read from the Ink state is then replaced, as a book's checkpoint
  // stands at its first chapter.
  for (int book = 1; book < inkStates.Count(); ++book) {
    Slot& checkpoint = checkpoints.emplace_back(SlotAt(inkStates[book]));
    checkpoint.Book = book;
    checkpoint.Chapter = 1;
    checkpoint.Progress->AvailableHeroOutfits = MarkedItems(InventoriesOnStartBook(book), &ItemFlags::available);
    checkpoint.Progress->CurrentOutfit = GetCurrentOutfitBook(book);
  }
  return checkpoints;
}

Slot OldSaveConverter::SlotAt(const OldText& inkState) const {
  const InkPosition position = GetBookAndChapterFromInkProgress(inkState);
  Slot slot;
  slot.StoryId = _story;
  slot.SlotId = kMainSlot;
  slot.Book = position.BookOrFirst();
  slot.Chapter = position.ChapterOrFirst();
  // Provisional for the main slot, whose status is not copied from here, and for a repair's
  // checkpoints; those made by `Convert` keep it.
  slot.StoryStatus = StoryStatus::IN_PROGRESS;
  slot.Progress = ProgressAt(inkState);
  return slot;
}

// The document has no earlier stats, names or clothes choices, so checkpoints get the current ones.
Progress OldSaveConverter::ProgressAt(const OldText& inkState) const {
  Progress progress{.ChapterProgress = inkState,
                    .ChapterStatus = ChapterStatus::OPENED,
                    .CurrentWardrobe = _old.numberGardeob[_story],
                    .CurrentClothesName = _old.Dressnesm[_story],
                    .ForcedClothesName = _old.DressVostanavlivaymaya[_story]};
  // Stats are looked up by name alone, so the names in the table must match the document's keys
  // exactly.
  for (const std::string& stat : OldStatNames(_story)) progress.SetStat(stat, _old.stats.at(stat));

  const MenuMagazini& shops = _old.magazini[_story];
  for (const MenuInputName& name : shops.inputName.Entries()) progress.InputName.emplace_back(name);
  for (int shop = 0; shop < shops.magaziniDress.Count(); ++shop) {
    // A shop without a clothes name gets no entry, and the others keep their own shop index.
    if (const OldText& clothes = shops.magaziniDress[shop].NameDress) progress.SelectedClothes[shop] = *clothes;
  }
  return progress;
}

HeroOutfit OldSaveConverter::GetCurrentOutfitBook(int book) const {
  // Here the book comes first and the story second. Both layouts share this reader, and it leaves
  // the eyes unset.
  const MenuNumfaceNachaloKnigi& worn = _old.AllNachaloKnigi[book];
  return WornOutfits(worn.NumFaceNachaloKnigi[_story], worn.FaceNowNachaloKnigi[_story],
                     worn.HairNowNachaloKnigi[_story], worn.DressNowNachaloKnigi[_story],
                     worn.UkrasheniyaNowNachaloKnigi[_story], worn.AccessoriesNowBeginningOfTheBook[_story]);
}

// `items` is a copy that is returned reduced, while `data` is changed in place. In story 1, hair
// 158 lies in the prize range 157 to 161 and moves to the global outfits; hair 162 stays.
HeroOutfits OldSaveConverter::WithoutWheelPrizes(HeroOutfits items, StoryData& data) const {
  for (auto& [index, wardrobe] : items.Wardrobes) {
    Wardrobe& global = data.GlobalHeroOutfits.GetWardrobe(index);
    for (const OutfitType kind : kOutfitTypes) {
      for (const int item : wardrobe.Indexes(kind)) {
        if (!FortuneWheelMigrationList::IsGlobalOutfit(_story, 0, kind, item)) continue;
        global.Add(kind, item);
        wardrobe.Remove(kind, item);
      }
    }
  }
  return items;
}

}  // namespace game
