/*
 * Brings up the chapter's starting location in two phases around one asset load. Before the load,
 * the location and music numbers come from the script's variables, the old location is destroyed
 * and the camera rig is set. A frame after the new location is placed, layers, effects and
 * character names are settled and the story is marked as started; then the audio loader runs. The
 * steps pass nothing to each other but work through `_myInk` and the script's variables, so their
 * order matters.
 */
#include "game/story/assets/LoadLocation.h"

#include <optional>

#include "engine/Engine.h"
#include "game/core/IL10nService.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/progress/ProgressService.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryKeys.h"
#include "game/story/tap/CreateContentConstructor.h"

namespace game {
namespace {

constexpr auto kStartDelay = 0.1s;

/// A value that a character's name variable must not keep.
struct Renaming {
  // Compared with the current story's number; rows of other stories are skipped.
  int story;
  std::optional<int> unclaimedWheelLook;  ///< Only while this look from the fortune wheel is known but not won.
  std::string_view variable;
  std::string_view from;
  std::string_view to;
};

// Rows are tried from top to bottom, and each one reads the variable afresh. No `to` here equals a
// later row's `from`, so a name changes at most once per run; keep that true when adding rows.
constexpr Renaming kRenamings[] = {
    {2, {}, "Ignas", "ИгнасСинк_13", "Игнас Синк_13"},
    {2, {}, "Ignas", "IgnaceSink_13", "Ignace Sink_13"},
    {7, 0, "Richard", "Ричард_4", "Ричард"},
    {7, 0, "Richard", "Richard_4", "Richard"},
    {9, 0, "Adam", "Адам_7", "Адам"},
    {9, 0, "Adam", "Adam_7", "Adam"},
    {9, 0, "Adam", "Адам_8", "Адам_2"},
    {9, 0, "Adam", "Adam_8", "Adam_2"},
    {9, 0, "Adam", "Адам_9", "Адам_4"},
    {9, 0, "Adam", "Adam_9", "Adam_4"},
    {9, 0, "Adam", "Адам_10", "Адам_5"},
    {9, 0, "Adam", "Adam_10", "Adam_5"},
    {9, 1, "Casper", "Каспер_5", "Каспер_1"},
    {9, 1, "Casper", "Casper_5", "Casper_1"},
    {9, 1, "Casper", "Охотник_1", "Охотник"},
    {9, 1, "Casper", "Hunter_1", "Hunter"},
    {9, 1, "Casper", "Каспер_7", "Каспер"},
    {9, 1, "Casper", "Casper_7", "Casper"},
    {9, 1, "Casper", "Каспер_6", "Каспер_2"},
    {9, 1, "Casper", "Casper_6", "Casper_2"},
};

}  // namespace

engine::Task<bool> LoadLocation::Load() {
  co_await engine::Wait(kStartDelay);
  DataForLocationOnStart();
  FrameLocation();
  engine::LogInfo("{}-{}-{}", _myInk.Book, _myInk.SeriaNowForLvL, _myInk.numLocation);
  const auto loaded = co_await LoadInto<engine::Template>(_myInk.remoteAssetHolder->locAddress,
                                                          LocationAddress(_myInk, _myInk.numLocation));
  // The old location was given up before the load, so on false nothing has replaced it, and
  // neither the settings nor the audio loader have run.
  if (!loaded) co_return false;
  _myInk.PlaceLocation(loaded);

  co_await engine::NextFrame();
  LocationSettings();
  engine::LogInfo("END LOAD LOC");
  Loaders().LoadAudio();
  co_return true;
}

// Current and previous numbers get the same value, so that comparing them shows no pending change:
// a script location of 4 makes both `numLocation` and `prevnumLocation` 4.
void LoadLocation::DataForLocationOnStart() {
  _myInk.numLocation = _myInk.prevnumLocation = Vars().Int(InkVar::kLocation);
  _myInk.numMusic = _myInk.previousnumMusic = Vars().Int(InkVar::kMusic);
  _myInk.ZapuskNewlocation = false;
  engine::Destroy(engine::FindTagged(StoryTag::kLocation));
}

// An empty zoom variable is filled with the resting value first, because the text is then copied
// to `_myInk` before the rig is positioned. The rig is scaled only while the camera is at rest.
void LoadLocation::FrameLocation() {
  if (Vars().Text(InkVar::kZoom).empty()) Vars().Set(InkVar::kZoom, kZoomAtRest);
  _myInk.priblizhenieKameriValue = Vars().Text(InkVar::kZoom);
  _myInk.PositionRigFromInk();
  if (Vars().CameraAtRest()) _myInk.ScaleRigFromInk(kLocationDepth);
}

// Names are corrected before the NPC lists are checked, so the variables already hold their final
// values by then. `StartHistory` is set last, once the scene is ready.
void LoadLocation::LocationSettings() {
  if (!_myInk.Position().HasUnscaledLocations()) _myInk.udalitLocation->SetScale({1, 1, kLocationDepth});
  if (Vars().Is(InkVar::kChapterOpening, ChapterOpening::Intro)) _myInk.ZapuskOpisaniyaGlavi();
  _myInk.RememberDarkeningAlpha();
  CheckForShowLayers();
  CheckEffects();
  RenameNpc();
  CheckNpcFromArrays();
  Vars().Set(InkVar::kTransitionSpeed, "1");
  _myInk.StartHistory = true;
}

void LoadLocation::CheckForShowLayers() {
  _myInk.CreateContentConstructor->LayersInOldStoriesConstructor.Run();
  // The layer number is the first of the fields separated by hyphens: "3-1" would give 3.
  _myInk.numForLocLayer = Vars().Fields(InkVar::kLayers, "-").Int(0);
}

/// A blur that was being switched off when the story was saved has nothing left to do.
void LoadLocation::CheckEffects() {
  // The first field is the kind of effect. Only a blur whose second field is 0 is reset; any other
  // effect, or a blur with another value there, stays as saved.
  const InkFields effect = Vars().Fields(InkVar::kEffect, "-");
  if (static_cast<SceneEffect>(effect.Int(0)) == SceneEffect::Blur && effect.Int(1) == 0) {
    Vars().Set(InkVar::kEffect, kEffectAtRest);
  }
}

void LoadLocation::RenameNpc() {
  StoryData& data = *_progressService->GetStoryDataInfo(_myInk.LVL).Data;
  // The two calls differ only in the case of their last letters, and both are needed: the first
  // must be true and the second false.
  const auto isUnclaimed = [&](int look) { return data.HasRouletteNpc(look) && !data.HasRouletteNPC(look); };
  for (const auto& [story, wheelLook, variable, from, to] : kRenamings) {
    // `wheelLook` is tested for holding a value, not for being non-zero, so look 0 is still
    // checked. In story 9, "Adam_8" becomes "Adam_2" only while look 0 is unclaimed; the rows of
    // story 2 have no look and need no such check.
    if (story != _myInk.LVL || (wheelLook && !isUnclaimed(*wheelLook))) continue;
    if (Vars().Text(variable) == from) Vars().Set(variable, to);
  }
}

// Only the `Current` form chooses its list by language; the other two pass `nameRu` in any
// language.
void LoadLocation::CheckNpcFromArrays() {
  const NumLevel& level = _myInk.Level();
  switch (_myInk.Position().NpcListsInUse()) {
    case NpcLists::OfChapter:
      return _myInk.CheckNpcName(_myInk.ChapterEntry().nameRu);
    case NpcLists::FirstForm:
      return _myInk.CheckNpcName(level.nameRu);
    case NpcLists::Current:
      return _myInk.CheckNpcName(_l10nService->CurrentLang() == Lang::RU ? level.NameNpcRussian : level.NameNpcEnglish);
  }
}

}  // namespace game
