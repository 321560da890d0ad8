/*
 * Fills the scene's holders with covers, loading those that the cache lacks. OnCreate publishes
 * the registry and its address list, then OnStart brings back covers that were put away and either
 * places what is cached, on the home scene, or starts loads for all stories. A load passes through
 * startLoadCover, LoadIntoCache and SpawnCover, with the shared cache in NameSpaceMain as the
 * hand-over point. A filled holder is left alone unless it is cleared first.
 */
#include "game/home/InstantiateCover.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "game/core/SceneNames.h"
#include "game/home/CoverCache.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/NewHomeSceneScript.h"
#include "game/home/NewSaveLoadJson.h"
#include "game/progress/ProgressService.h"

namespace game {

using engine::Node;
using engine::Ref;

namespace {

constexpr engine::Vec3 kPlacedScale{0.197f, 0.197f, 0};
/// The home screen asks for a missing cover on every frame.
constexpr double kSecondsBetweenAttempts = 10;

// An index outside the list gives an empty reference, so a scene may list fewer holders or cameras
// than there are stories.
template <class T>
Ref<T> EntryOrNone(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : Ref<T>();
}

engine::Layer ResolveCoverLayer(int story) { return engine::Layer(fmt::format("LayerHist{}", story)); }

/// The children leave the holder at once, so that it counts as empty in this frame.
void ClearChildren(const Node& holder) {
  for (const Ref<Node>& child : holder.Children()) {
    child->SetActive(false);
    child->SetParent({});
    child->Destroy();
  }
}

// The mask is emptied before one layer is set, so the camera draws that story's layer and no
// other. Its own node tree moves to the same layer.
void SetupCamera(const Ref<engine::Camera>& camera, engine::Layer layer) {
  if (!camera) return;
  camera->cullingMask = {};
  camera->cullingMask.Set(layer);
  camera->GetNode().SetLayerOfTree(layer);
}

}  // namespace

REGISTER_COMPONENT(InstantiateCover);

void NameCover::Describe(engine::Schema<NameCover>& schema) {
  schema.Field("coverNameHistory", &NameCover::coverNameHistory).Address();
}

void InstantiateCover::Describe(engine::Schema<InstantiateCover>& schema) {
  schema.Field("coverHistoryName", &InstantiateCover::coverHistoryName);
  schema.Field("parentForCover", &InstantiateCover::parentForCover);
  schema.Field("camCameras", &InstantiateCover::camCameras);
}

void InstantiateCover::OnCreate() {
  auto& shared = engine::Get<NameSpaceMain>();
  shared.instantiateCover = this;
  // The list is copied into the shared state, where RecordChosenStory and later scenes can read it
  // without this component.
  shared.CoverHistoryNames = coverHistoryName;
}

void InstantiateCover::OnStart() {
  BringBackCovers();
  if (scenes::IsActive(scenes::kHome)) {
    SpawnHomeCoversFromCache();
  } else {
    ZapuskInstaniateCover();
  }
}

void InstantiateCover::loadCoverWhoWasPreload(int story) {
  if (HasEmptySlot(story)) startLoadCover(story);
}

void InstantiateCover::UnloadCover(int story) const {
  if (const auto holder = HolderOf(story)) ClearChildren(*holder);
}

// A holder is cleared even when the cache has no cover for its story, so it then stays empty until
// a load fills it.
void InstantiateCover::SpawnHomeCoversFromCache() const {
  for (int story = 1; story < std::ssize(coverHistoryName); ++story) {
    UnloadCover(story);
    SpawnCover(story, engine::Get<NameSpaceMain>().CachedCover(story));
  }
}

void InstantiateCover::ZapuskInstaniateCover() {
  for (int story = 1; story < std::ssize(coverHistoryName); ++story) startLoadCover(story);
}

// The checks run from cheap to costly: a load under way, a cached cover, a known address, then the
// waiting time after a failure. A story that has not failed gets 0 from the map, so its first
// attempt is not held back. After a failed load the cached cover is null and SpawnCover does
// nothing.
engine::Routine InstantiateCover::startLoadCover(int story) {
  if (_coverLoadInProgress.contains(story)) co_return;
  const auto& shared = engine::Get<NameSpaceMain>();
  if (!shared.CachedCover(story)) {
    const auto address = GetCoverAddress(story);
    if (!address || engine::RealTime() < _nextAttempt[story]) co_return;
    co_await LoadIntoCache(story, *address);
  }
  SpawnCover(story, shared.CachedCover(story));
}

engine::Task<> InstantiateCover::LoadIntoCache(int story, std::string address) {
  // The mark is set before the first suspension, so repeated calls during the load return early.
  // It is removed after both attempts, whether or not they succeeded.
  _coverLoadInProgress.insert(story);
  auto cover = co_await engine::Library().Load<engine::Template>(address);
  if (!cover) cover = co_await engine::Library().Load<engine::Template>(address);
  _coverLoadInProgress.erase(story);

  if (cover) {
    engine::Get<NameSpaceMain>().SetCachedCover(story, std::move(cover));
  } else {
    engine::LogError("[Cover] load failed story={} address={}", story, address);
    // A failure at 30 seconds of real time blocks new attempts until 40.
    _nextAttempt[story] = engine::RealTime() + kSecondsBetweenAttempts;
  }
}

// The book comes from the reader's current slot, or is 1 without a progress service. OfBook clamps
// it, so a book beyond the list gets the last cover.
std::optional<std::string> InstantiateCover::GetCoverAddress(int story) const {
  if (story < 1 || story >= std::ssize(coverHistoryName) || coverHistoryName[story].coverNameHistory.empty()) return {};
  return coverHistoryName[story].OfBook(_progressService ? _progressService->GetCurrentSlot(story).Book : 1);
}

Ref<Node> InstantiateCover::HolderOf(int story) const { return EntryOrNone(parentForCover, story); }

bool InstantiateCover::HasEmptySlot(int story) const {
  const auto holder = HolderOf(story);
  return holder && holder->ChildCount() == 0;
}

// The holder is checked again here because another cover may have been placed while a load was
// awaited. The copy gets its layer after it is created, so that its whole tree is covered.
void InstantiateCover::SpawnCover(int story, const std::shared_ptr<engine::Template>& cover) const {
  if (!cover || !HasEmptySlot(story)) return;
  const auto holder = HolderOf(story);
  const engine::Layer layer = ResolveCoverLayer(story);
  holder->SetLayer(layer);
  BindStoryCameras(story, layer);

  // Only the copy is changed: other screens show the same template on other layers and at other sizes.
  const auto copy = engine::Instantiate(cover, holder);
  copy->SetScale(kPlacedScale);
  copy->SetLayerOfTree(layer);
  CropToHolder(*copy, *holder);
}

void InstantiateCover::BindStoryCameras(int story, engine::Layer layer) const {
  SetupCamera(EntryOrNone(camCameras, story), layer);
  const auto loader = engine::Get<NameSpaceMain>().newSaveLoadJson;
  auto home = loader ? loader->newHomeSceneScript : nullptr;
  if (!home) home = GetNode().Get<NewHomeSceneScript>();
  // The home script's cameras count from 0, so story 1 uses entry 0 there but entry 1 in this
  // component's own list.
  if (home) SetupCamera(EntryOrNone(home->camCameras, story - 1), layer);
}

}  // namespace game
