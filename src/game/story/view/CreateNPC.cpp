/*
 * Finds the address of the current speaker's template, loads it and plays the entry, or updates
 * the emotion of a character who goes on speaking. The lists searched depend on the story's form,
 * given by NpcListsInUse. MyInk holds the speaker shown last (Inknm), the address in use
 * (spriteNameNpc) and the live figure (templateNPC), and these decide between loading, entering
 * again and staying.
 */
#include "game/story/view/CreateNPC.h"

#include "engine/scene/Template.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/AllAnimationForHistory.h"
#include "game/story/view/EmotionOverlays.h"
#include "game/story/view/LineRules.h"

namespace game {
namespace {

// Searches from the end, so of several entries with the same name the last wins. Three addresses
// are tried as 2, 1, 0, and an empty list gives nothing. The name lists may be shorter than the
// addresses.
std::optional<std::string> LastMatch(const std::string& speaker, const std::vector<std::string>& names,
                                     const std::vector<std::string>& otherNames,
                                     const std::vector<std::string>& addresses) {
  for (std::size_t index = addresses.size(); index-- > 0;) {
    const auto holdsSpeaker = [&](const std::vector<std::string>& list) {
      return index < list.size() && list[index] == speaker;
    };
    if (holdsSpeaker(names) || holdsSpeaker(otherNames)) return addresses[index];
  }
  return std::nullopt;
}

}  // namespace

void CreateNPC::CreateCharacter() {
  const std::string speaker = Vars().Speaker();
  if (IsThought(speaker)) return _myInk.GOrawImage->SetActive(false);
  if (IsNarratorOrHint(speaker)) return;
  // Without a template, because its load failed, even a character who goes on must be looked up.
  if (speaker == _myInk.Inknm && _myInk.templateNPC) return GoOnSpeaking();
  if (Vars().HeroSpeaks()) return;
  if (const auto address = AddressOf(speaker)) ShowNewSpeaker(*address);
}

// In the two older forms the nameRu list is matched against the speaker and nameEn supplies the
// addresses; the current form accepts either of two name lists.
std::optional<std::string> CreateNPC::AddressOf(const std::string& speaker) const {
  const NumLevel& level = _myInk.Level();
  switch (_myInk.Position().NpcListsInUse()) {
    case NpcLists::OfChapter:
      return LastMatch(speaker, _myInk.ChapterEntry().nameRu, {}, _myInk.ChapterEntry().nameEn);
    case NpcLists::FirstForm:
      return LastMatch(speaker, level.nameRu, {}, level.nameEn);
    default:
      return LastMatch(speaker, level.NameNpcRussian, level.NameNpcEnglish, level.SpriteNameNpc);
  }
}

void CreateNPC::ShowNewSpeaker(const std::string& address) {
  // Two speakers can share one template; the second then enters with it and nothing is loaded.
  if (address == _myInk.spriteNameNpc) return EnterUnlessCameraMoves();
  _myInk.ParentTemplateNPC->DestroyChildren();
  // Noted before the load finishes, so a repeated request for this address does not start a second
  // load. LoadTemplate clears it on failure, which lets a later line try again.
  _myInk.spriteNameNpc = address;
  CreateCharacterFromRemoteAsset(address);
}

void CreateNPC::GoOnSpeaking() {
  const auto overlays = _myInk.arrayEmociiNPC;
  if (!overlays) return;
  // The overlays exist but the figure is not marked as shown, so it has to enter again before its
  // emotion matters.
  if (!overlays->isShowNPC) return EnterUnlessCameraMoves();
  if (_myInk.Position().NpcListsInUse() == NpcLists::Current && _myInk.spriteNameNpc.empty()) {
    SwitchFiguresOff(_myInk);
    return StartAnimation();
  }
  overlays->EnableEmocii();
}

engine::Task<bool> CreateNPC::LoadTemplate(std::string address) {
  const int load = ++_latestLoad;
  const auto loaded = co_await LoadInto<engine::Template>(_myInk.remoteAssetHolder->sprieNPCAddress, address);
  // A newer request overtook this one: if load 1 ends after load 2 has begun, 1 is not 2 and the
  // result is dropped. The check comes before the failure branch, so a late failure cannot clear
  // the newer address.
  if (load != _latestLoad) co_return false;
  if (!loaded) {
    _myInk.spriteNameNpc.clear();
    co_return false;
  }
  _myInk.perviZapuskNPCAddress = true;
  // Must come before Instantiate, since ArrayEmociiNPC::OnEnable returns early without myInk and
  // would not register the overlays.
  if (const auto overlays = loaded->Root().Get<ArrayEmociiNPC>()) overlays->myInk = _myInk;
  _myInk.templateNPC = engine::Instantiate(loaded, _myInk.ParentTemplateNPC);
  co_return true;
}

void CreateNPC::StartAnimation() {
  _myInk.Inknm = Vars().Speaker();
  const bool standsLeft = _myInk.Inknm == Vars().Text(InkVar::kLeftNpc);
  Face(_myInk.GoNPC, standsLeft);
  if (const engine::Controller entry = Entry(standsLeft)) PlayEntry(_myInk.GoNPC, entry);
}

// The side matters only for kFigureEntry 0. For values other than 0, 1 and 2 the result is null
// and StartAnimation plays no entry.
engine::Controller CreateNPC::Entry(bool standsLeft) const {
  const AllAnimationForHistory& animations = *_myInk.allAnimationForHistory;
  if (Vars().Is(InkVar::kFigureEntry, 0)) return standsLeft ? animations.pers2 : animations.pers1;
  if (Vars().Is(InkVar::kFigureEntry, 1)) return animations.pers6;
  if (Vars().Is(InkVar::kFigureEntry, 2)) return animations.pers8;
  return nullptr;
}

}  // namespace game
