/*
 * Starts the chapter straight from its location: takes location and music from the script, waits
 * for the location's asset, places it, sets the rig and then begins the story. Current and
 * previous numbers start out equal, so neither differs at the first line.
 */
#include "game/story/assets/LoadAssetsOnStartStory.h"
#include "engine/scene/Template.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryKeys.h"

namespace game {

engine::Routine LoadAssetsOnStartStory::LoadLocation() {
  _myInk.numLocation = _myInk.prevnumLocation = Vars().Int(InkVar::kLocation);
  _myInk.numMusic = _myInk.previousnumMusic = Vars().Int(InkVar::kMusic);
  _myInk.PlaceLocation(co_await LoadInto<engine::Template>(_myInk.remoteAssetHolder->locAddress,
                                                           _myInk.ChapterEntry().nameLocation.at(_myInk.numLocation)));
  _myInk.PositionRigFromInk();
  _myInk.ScaleRigFromInk(kLocationDepth);
  _myInk.NachatHistory();
}

}  // namespace game
