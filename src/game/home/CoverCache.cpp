#include "game/home/CoverCache.h"

#include "engine/Engine.h"
#include "engine/render/Drawable.h"
#include "game/home/NameSpaceMain.h"

namespace game {

namespace {
constexpr engine::Vec3 kCachedScale{0.5f, 0.5f, 0};
}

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

}  // namespace game
