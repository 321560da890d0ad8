/*
 * Applies the name confirmed in the name panel, saves, closes the panel and returns control to the
 * story. The hero's name goes to one script variable; a character's goes to the level table, the
 * progress record and the script, which must agree on the speaker's full name. For a character
 * with one entry the order matters: SetOldElement finds the present figure, NameSingle overwrites
 * the spare entry, and TakeOverFigure copies the figure into it. A group skips the first and last
 * of these steps and has its entries renamed in place.
 */
#include "game/wardrobe/shops/InputNameConstructor.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/core/IL10nService.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryRules.h"
#include "game/story/tap/NextInkAfterTap.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {

constexpr auto kConfirmDelay = 0.5s;
constexpr int kHero = 0;
constexpr const char* kSingleSuffix = "_10";  ///< The hero's face number follows.
constexpr const char* kGroupSuffix = "_100";  ///< The member's position follows.

bool HasSuffix(const std::string& speaker) { return engine::Contains(speaker, "_"); }

}  // namespace

engine::Routine InputNameConstructor::DelaySaveInputName() {
  co_await engine::Wait(kConfirmDelay);
  try {
    const int number = Vars().Int(InkVar::kNameInputNumber);
    // Comes before the first use of Record(number), whose at() needs an element for this number.
    _progressService->ResizeInputName(_myInk.LVL);
    // Must precede the naming, which overwrites both the script variable and the spare entry that
    // the search reads.
    if (number != kHero && !IsGroup(number)) SetOldElement(number);
    if (const std::string name = TypedName(); name.empty()) {
      EnterNameEmpty(number);
    } else {
      EnterNameNotEmpty(number, name);
    }
  } catch (...) {
    // Clears the flag before the exception goes on. The rethrow skips the save and ClosePanel
    // below.
    _myInk.inventoryScrypt->vvelyImya = false;
    throw;
  }
  _myInk.SaveFilejson();
  ClosePanel();
}

// With only blanks typed and a placeholder of "Rose...", the result is "Rose". A placeholder of
// just "..." gives an empty string, which leads to EnterNameEmpty.
std::string InputNameConstructor::TypedName() const {
  const std::string typed = engine::Trim(_myInk.inventoryScrypt->enterName->GetText());
  return typed.empty() ? engine::Trim(engine::ReplaceAll(_myInk.placeHolderName->GetText(), "...", "")) : typed;
}

// Remembers whose figure the character has. The spare entry itself is no answer: it holds an earlier naming.
void InputNameConstructor::SetOldElement(int number) {
  const std::string speaker = Vars().Text(_myInk.inventoryScrypt->NameInput(number).variablesStateNameInInk);
  const std::vector<std::string>& names = SpeakerNames();
  for (int entry = 0; entry < std::ssize(names); ++entry) {
    // The loop does not stop at a match, so the last matching entry stands. Without a match
    // OldElement keeps its earlier value, as when the script already names the spare entry.
    if (entry != Entries(number).at(0) && names[entry] == speaker) Record(number).OldElement = entry;
  }
}

void InputNameConstructor::EnterNameNotEmpty(int number, const std::string& name) {
  if (number == kHero) return Vars().Set(InkVar::kHeroName, name);

  const InputName& input = _myInk.inventoryScrypt->NameInput(number);
  // This variable gets the bare name for use in text; the speaker variables set below get the name
  // with its suffix.
  Vars().Set(input.variablesStateNameInTextInInk, name);
  if (IsGroup(number)) {
    for (int member = 0; member < std::ssize(Entries(number)); ++member) {
      NameGroupMember(number, member, name);
      // Reads back the entry that NameGroupMember has just written, so the script and the level
      // table hold the same string.
      Vars().Set(input.NumberFromInk.variablesStateNameInInk.at(member), SpeakerNames().at(Entries(number)[member]));
    }
  } else {
    NameSingle(number, name);
    // NameSingle fills WhaitInputName, so it has to run before this dereference.
    Vars().Set(input.variablesStateNameInInk, *Record(number).WhaitInputName);
    TakeOverFigure(number);
  }
}

// Nothing was typed and nothing is suggested: the script's speaker names stay.
void InputNameConstructor::EnterNameEmpty(int number) {
  if (number == kHero) return;

  const InputName& input = _myInk.inventoryScrypt->NameInput(number);
  if (IsGroup(number)) {
    for (int member = 0; member < std::ssize(Entries(number)); ++member) {
      const std::string speaker = Vars().Text(input.NumberFromInk.variablesStateNameInInk.at(member));
      // A speaker with a suffix is rebuilt in the numbered form; one without an underscore is left
      // as it is.
      if (HasSuffix(speaker)) NameGroupMember(number, member, WithoutLookNumber(speaker));
    }
  } else {
    const std::string speaker = Vars().Text(input.variablesStateNameInInk);
    if (HasSuffix(speaker)) NameSingle(number, WithoutLookNumber(speaker));
    Vars().Set(input.variablesStateNameInTextInInk, "");
    TakeOverFigure(number);
  }
}

// "Rose" with numberFace 3 becomes "Rose_103", stored in both the spare entry and the record.
void InputNameConstructor::NameSingle(int number, const std::string& name) {
  const std::string speaker = fmt::format("{}{}{}", name, kSingleSuffix, _myInk.numberFace);
  Record(number).WhaitInputName = SpeakerNames().at(Entries(number).at(0)) = speaker;
}

// For "Rose", member 2 gets the entry "Rose_1002", while the record keeps "Rose_100" without the
// position, since one record serves the whole group.
void InputNameConstructor::NameGroupMember(int number, int member, const std::string& name) {
  SpeakerNames().at(Entries(number).at(member)) = fmt::format("{}{}{}", name, kGroupSuffix, member);
  Record(number).WhaitInputName = name + kGroupSuffix;
  Record(number).Number = number;
}

// Copies the sprite name and the emotions from OldElement to the spare entry, so the renamed
// speaker keeps the look. The source entry is left unchanged.
void InputNameConstructor::TakeOverFigure(int number) {
  NumLevel& level = _myInk.Level();
  ActorInputName& record = Record(number);
  const int entry = Entries(number).at(0);
  level.SpriteNameNpc.at(entry) = level.SpriteNameNpc.at(record.OldElement);
  level.spritesNameEmociiNPC.at(entry) = level.spritesNameEmociiNPC.at(record.OldElement);
  record.Number = number;
}

void InputNameConstructor::ClosePanel() {
  Vars().Set(InkVar::kNameInput, 0);
  _myInk.panelInputname->SetActive(false);
  _myInk.inventoryScrypt->canvas->sortingOrder = CanvasOrder::kStory;
  _myInk.inventoryScrypt->UnlockMenu();
  _myInk.ZnachenieVvodaImeni = true;

  for (const auto& figure :
       {_myInk.pers, _myInk.templateDress, _myInk.templateHair, _myInk.templateAccessories, _myInk.templateEmocii}) {
    Animate(figure, nullptr);
  }
  _myInk.pers->SetActive(true);
  // Set before AfterShops, which comes last because it hands control back to the story.
  _myInk.afterShop = true;
  _myInk.NextInkAfterTap->AfterShops();
}

ActorInputName& InputNameConstructor::Record(int number) const {
  return _myInk.CurrentSlot().Progress->InputName.at(number);
}

const std::vector<int>& InputNameConstructor::Entries(int number) const {
  return _progressService->InputNameDescriptors.at(_myInk.LVL).Actors.at(number).ActorIndexes;
}

// Returns the level's own list, so a write through it renames the speaker there, and only in the
// current language.
std::vector<std::string>& InputNameConstructor::SpeakerNames() const {
  NumLevel& level = _myInk.Level();
  return _l10nService->CurrentLang() == Lang::RU ? level.NameNpcRussian : level.NameNpcEnglish;
}

}  // namespace game
