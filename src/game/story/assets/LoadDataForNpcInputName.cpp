/*
 * Puts the names that the player typed, and the sprites that go with them, back into the level's
 * cast lists. Init walks the slot's records beside the story's inputs and picks one of four ways
 * for each: a single character, several looks of one character, the familiar, or names held by the
 * script. The helpers reach the level through `_myInk`, which Init must set first. They write into
 * the level's own lists, so the rest of the game sees the result.
 */
#include "game/story/assets/LoadDataForNpcInputName.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "game/core/IL10nService.h"
#include "game/progress/Slot.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "ink/Story.h"

namespace game {
namespace {

/// Story 1's cast list has moved this entry since the first saves were made.
constexpr int kStoryWithMovedEntry = 1;
constexpr int kEntryBeforeMove = 114;
constexpr int kEntryAfterMove = 109;

constexpr int kStoryThatRestoresOneInput = 8;

constexpr int kStoryWithNamesInScript = 14;
constexpr int kInputWithNamesInScript = 2;
constexpr std::string_view kFirstLookVariable = "Loa";

constexpr int kStoryWithFamiliar = 7;
constexpr int kFamiliarInput = 1;
constexpr std::string_view kFamiliarName = "Familiar";

struct Familiar {
  const char* knot;
  const char* logWord;
  std::array<int, 5> entryByFace;
};
constexpr Familiar kFamiliars[] = {
    {"cat", "cat", {24, 38, 39, 40, 41}},
    {"snake", "snake", {25, 34, 35, 36, 37}},
    {"owl", "own", {26, 30, 32, 31, 33}},
};

// Entry 114 becomes 109 and other entries stay, so running it twice does no harm.
void FollowMovedEntry(ActorInputName& record) {
  if (record.OldElement == kEntryBeforeMove) record.OldElement = kEntryAfterMove;
}

}  // namespace

void LoadDataForNpcInputName::Init(MyInk& myInk) {
  _myInk = myInk;
  const InkVariables vars = myInk.Vars();
  engine::LogInfo("numInputName:{}------showname: {}", vars.Text(InkVar::kNameInputNumber),
                  vars.Text(InkVar::kNameInput));
  const std::vector<InputName>& inputs = myInk.inventoryScrypt->Shops().inputName;
  std::vector<ActorInputName>& records = myInk.CurrentSlot().Progress->InputName;

  // Entry 0 is the hero's.
  for (int number = 1; number < std::min(std::ssize(inputs), std::ssize(records)); ++number) {
    // The loop ends with the shorter of the two lists, so input and record exist for each number.
    ActorInputName& record = records[number];
    // `Number` is 0 in a record that holds no typed name yet. A filled record without a list of
    // looks is a single character; with a list, each look gets its own name.
    if (record.Number != 0 && record.InputManyNPC.WhatElement.empty()) {
      // For record 1 this has to come before InputNameNPC, which copies the sprites from
      // `OldElement`: they must be taken from 109, not 114.
      if (myInk.LVL == kStoryWithMovedEntry) FollowMovedEntry(records[1]);
      InputNameNPC(record);
    } else if (record.Number != 0) {
      NameAllLooks(number, inputs[number], record);
    } else if (myInk.LVL == kStoryWithFamiliar && number == kFamiliarInput) {
      NameFamiliar(record);
    } else {
      NameLooksFromScript(inputs[number], record);
    }
  }
}

void LoadDataForNpcInputName::InputNameNPC(ActorInputName& record) {
  CopyCharacter(record);
  FollowMovedEntry(record);
}

void LoadDataForNpcInputName::NameAllLooks(int number, const InputName& input, const ActorInputName& record) {
  if (!WasVisited(input.UzelInInk)) return engine::LogInfo("Uzel NO");
  engine::LogInfo("Uzel Bil");
  const InkVariables vars = _myInk->Vars();
  // In this story, only the input that the script currently points at is restored; the others keep
  // the names they have.
  if (_myInk->LVL == kStoryThatRestoresOneInput && number != vars.Int(InkVar::kNameInputNumber)) return;

  const bool tellsScript = _myInk->LVL == kStoryWithNamesInScript && number == kInputWithNamesInScript;
  const std::vector<int>& entries = record.InputManyNPC.WhatElement;
  for (std::size_t look = 0; look < entries.size(); ++look) {
    // The look's index is part of the name: "Ann" with three looks gives "Ann0", "Ann1" and
    // "Ann2".
    const std::string name = record.WhaitInputName.value_or("") + std::to_string(look);
    if (tellsScript) vars.Set(input.NumberFromInk.variablesStateNameInInk.at(look), name);
    if (tellsScript && look == 0) vars.Set(kFirstLookVariable, name);
    // The check only logs which input and look are wrong; it is the at() below that then throws
    // and ends the restore.
    if (entries[look] < 0 || entries[look] >= std::ssize(Names())) {
      engine::LogError("ERRRRROOOOORRR: {}-----iInputName:{}------{}", number, look,
                       record.WhaitInputName.value_or(""));
    }
    Names().at(entries[look]) = name;
  }
}

// Serves records without a typed name. The variable at index `look` names the cast entry at the
// same index, so the script's list must be at least as long as the record's.
void LoadDataForNpcInputName::NameLooksFromScript(const InputName& input, const ActorInputName& record) {
  if (!WasVisited(input.UzelInInk)) return engine::LogInfo("Uzel NO 2");
  engine::LogInfo("Uzel Bil 2");
  const std::vector<int>& entries = record.InputManyNPC.WhatElement;
  for (std::size_t look = 0; look < entries.size(); ++look) {
    Names().at(entries[look]) = _myInk->Vars().Text(input.NumberFromInk.variablesStateNameInInk.at(look));
  }
}

/// The familiar is the last animal whose knot was read, in the colours that go with the hero's face.
void LoadDataForNpcInputName::NameFamiliar(ActorInputName& record) {
  bool isChosen = false;
  // There is no break, so a later animal overrides an earlier one: with both cat and owl visited
  // and face 2, `OldElement` is first 39 and then 32.
  for (const auto& [knot, logWord, entryByFace] : kFamiliars) {
    if (!WasVisited(knot)) continue;
    isChosen = true;
    engine::LogInfo("{}", logWord);
    const int face = _myInk->Vars().Int(InkVar::kFace);
    // A face outside 0 to 4 leaves the entry that the record already has.
    if (face >= 0 && face < std::ssize(entryByFace)) record.OldElement = entryByFace[face];
  }
  if (!isChosen) return;
  record.WhaitInputName = _myInk->Vars().Text(kFamiliarName);
  CopyCharacter(record);
  // With a number other than 0, the record counts as filled, so the next Init no longer comes here
  // and restores the familiar from the record.
  record.Number = kFamiliarInput;
  _myInk->SaveFilejson();
}

// Gives the entry `NewElement` the typed name and the sprites and emotions of `OldElement`, which
// itself stays unchanged. An index outside the lists throws.
void LoadDataForNpcInputName::CopyCharacter(const ActorInputName& record) {
  NumLevel& level = _myInk->Level();
  Names().at(record.NewElement) = record.WhaitInputName.value_or("");
  level.SpriteNameNpc.at(record.NewElement) = level.SpriteNameNpc.at(record.OldElement);
  level.spritesNameEmociiNPC.at(record.NewElement) = level.spritesNameEmociiNPC.at(record.OldElement);
}

bool LoadDataForNpcInputName::WasVisited(const std::string& knot) const { return _myInk->story->VisitCount(knot) > 0; }

// Returns the list itself, so callers write straight into it. Only the current language's list is
// changed, and languages other than Russian share the English one.
std::vector<std::string>& LoadDataForNpcInputName::Names() const {
  NumLevel& level = _myInk->Level();
  return _l10nService->CurrentLang() == Lang::RU ? level.NameNpcRussian : level.NameNpcEnglish;
}

}  // namespace game
