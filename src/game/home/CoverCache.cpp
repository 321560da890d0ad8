/*
 * Moves covers in and out of the cache in NameSpaceMain as the player goes between the menus and a
 * story. PutAwayCoversBut swaps cached templates for their addresses, and BringBackCovers starts
 * background loads from those addresses. The two meet in coversKeptFor: a load that ends late
 * reads it to decide whether its cover may still enter the cache.
 */
#include "game/home/CoverCache.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Drawable.h"
#include "game/home/NameSpaceMain.h"

namespace game {

namespace {

constexpr engine::Vec3 kCachedScale{0.5f, 0.5f, 0};

/// A cover that fails to load stays out: the menus load whatever they show and lack.
engine::Task<> BringBack(int story, std::string address) {
  const engine::AssetHandle<engine::Template> load = engine::Library().Load<engine::Template>(address);
  const std::shared_ptr<engine::Template> cover = co_await load;
  auto& shared = engine::Get<NameSpaceMain>();
  if (!cover) {
    engine::LogWarning("[Cover] cannot bring back story={} address={}: {}", story, address, load.Error());
    co_return;
  }
  if (shared.CachedCover(story)) co_return;
  // The state is read after the await because it can change during the load. If covers 1 and 2 are
  // loading when story 2 is opened, cover 2 is cached and the address of cover 1 is put away
  // again.
  if (shared.coversKeptFor == 0 || shared.coversKeptFor == story) {
    CacheCover(story, cover);
  } else {
    shared.coversPutAway.try_emplace(story, std::move(address));  // Another story began meanwhile.
  }
}

}  // namespace

void CacheCover(int story, const std::shared_ptr<engine::Template>& cover) {
  if (const auto group = cover->Root().Get<engine::DrawGroup>()) group->SetEnabled(true);
  cover->Root().SetScale(kCachedScale);
  engine::Get<NameSpaceMain>().SetCachedCover(story, cover);
}

void CropToHolder(const engine::Node& cover, const engine::Node& holder) {
  if (!holder.Get<engine::PictureMask>()) return;
  for (const auto& drawable : cover.GetAllInTree<engine::Drawable>(engine::Search::All)) {
    drawable->masking = engine::Masking::Inside;
  }
  // A mask does not reach into another group.
  if (const auto group = cover.Get<engine::DrawGroup>()) group->SetEnabled(false);
}

void PutAwayCoversBut(int story) {
  auto& shared = engine::Get<NameSpaceMain>();
  shared.coversKeptFor = story;
  for (int other = 0; other < std::ssize(shared.AllCovers); ++other) {
    std::shared_ptr<engine::Template>& cover = shared.AllCovers[other];
    if (other == story || !cover) continue;
    // The root node is named like the cover's address, so the name is enough to load it again. It
    // must be read before the pointer is cleared.
    shared.coversPutAway[other] = cover->Root().Name();
    cover = nullptr;
  }
}

void BringBackCovers() {
  auto& shared = engine::Get<NameSpaceMain>();
  shared.coversKeptFor = 0;
  // The map is swapped for an empty one first, so that BringBack can add to coversPutAway without
  // disturbing this loop.
  for (auto& [story, address] : std::exchange(shared.coversPutAway, {})) {
    BringBack(story, std::move(address));
  }
}

}  // namespace game
