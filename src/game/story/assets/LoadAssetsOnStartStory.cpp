/*
 * Registers the loaders of a chapter's start and runs them one at a time by kind. Each loader asks
 * for its successor from inside its own Load, so Run knows nothing of the order, and a step that
 * fails early simply never asks for the next. The audio and cut-scene loaders only warm the cache
 * and release what they have fetched.
 */
#include "game/story/assets/LoadAssetsOnStartStory.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/story/assets/LoadCharacter.h"
#include "game/story/assets/LoadLocation.h"
#include "game/story/assets/OutfitLoaders.h"
#include "game/story/assets/ScriptPromezhutochnoiSceni.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {

/// Brings the first music into the download cache.
class LoadAudio : public StartLoader {
 public:
  using StartLoader::StartLoader;

  engine::Task<bool> Load() override {
    engine::LoadHandle& handle = _myInk.remoteAssetHolder->audioClipAddressOne;
    if (!co_await LoadInto<engine::AudioClip>(handle, _myInk.ChapterEntry().txtmusicClip.at(_myInk.numMusic)))
      co_return false;
    handle.Release();
    // Asked for only after the fetch has succeeded and the handle is free.
    Loaders().LoadKat();
    co_return true;
  }
};

/// Does the same for the first cut-scene, and then hands the start over to the wardrobe.
class LoadKat : public StartLoader {
 public:
  using StartLoader::StartLoader;

  engine::Task<bool> Load() override {
    RemoteAssetHolder& holder = *_myInk.remoteAssetHolder;
    // Book and part numbers outside the table make at() throw, which Run treats as a failed setup
    // and not as a network failure.
    const std::string address = _myInk.KatForLoading.at(_myInk.Book).NumKat.at(_myInk.seria).KatNameForLoading;
    if (!co_await LoadInto<engine::Template>(holder.katAddress, address)) co_return false;
    holder.katAddress.Release();
    _myInk.perviZapuskKatAddress = false;
    engine::LogInfo("END LOAD KAT");
    // The loading scene is optional here, so it is checked before use.
    if (holder.scriptPromezhutochnoi) holder.scriptPromezhutochnoi->proverka = true;
    // The chain does not call LoadCharacter from here; switching on this node is what passes
    // control to the wardrobe.
    _myInk.ActivatorInvetory->SetActive(true);
    co_return true;
  }
};

}  // namespace

// The `game::` prefix is needed: inside this class, names such as LoadLocation mean its own
// methods, which hide the loader classes of the same name.
LoadAssetsOnStartStory::LoadAssetsOnStartStory(MyInk& myInk) : ScenePart(myInk) {
  loadAssets[Kind::Location] = std::make_unique<game::LoadLocation>(myInk);
  loadAssets[Kind::Audio] = std::make_unique<game::LoadAudio>(myInk);
  loadAssets[Kind::CutScene] = std::make_unique<game::LoadKat>(myInk);
  loadAssets[Kind::Face] = std::make_unique<game::LoadCharacter>(myInk);
  loadAssets[Kind::Dress] = std::make_unique<game::LoadDress>(myInk);
  loadAssets[Kind::Hair] = std::make_unique<game::LoadHair>(myInk);
  loadAssets[Kind::Accessory] = std::make_unique<game::LoadAccessories>(myInk);
  loadAssets[Kind::Jewellery] = std::make_unique<game::LoadDecoration>(myInk);
}

// Tells two failures apart: false from Load means that an asset did not arrive, while an exception
// means that the chapter's data could not be used. The exception is caught here, so it does not
// leave the coroutine.
engine::Routine LoadAssetsOnStartStory::Run(Kind kind) {
  try {
    if (!co_await loadAssets.at(kind)->Load()) _myInk.FailStartOnNetwork();
  } catch (const std::exception& error) {
    engine::LogError("The chapter cannot be set up: {}", error.what());
    _myInk.FailStartOnInk();
  }
}

LoadAssetsOnStartStory& StartLoader::Loaders() const { return *_myInk.LoadAssetsOnStartStory; }

}  // namespace game
