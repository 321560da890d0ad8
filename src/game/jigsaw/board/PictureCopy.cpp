/*
 * Draws the picture once into a transparent target of its own size, rounded to whole pixels, and
 * reads that target back.
 */
#include "game/jigsaw/board/PictureCopy.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace game {

engine::Bitmap CopyPicture(const std::shared_ptr<engine::Texture>& picture) {
  const engine::Vec2 size = glm::round(picture->Size());
  auto copy = std::make_shared<engine::TargetTexture>(size);
  engine::DrawList list;
  list.BeginPass({.target = copy, .size = size, .clear = engine::Color{0, 0, 0, 0}});
  engine::Painter(list, {}).Fill(engine::Brush{.texture = picture}, engine::Rect{{0, 0}, size});
  list.Finish();
  engine::Renderer& renderer = engine::Get<engine::Renderer>();
  // The read-back needs a finished draw, so a failed one returns an empty bitmap here.
  if (!renderer.DrawNow(list)) return {};
  return renderer.ReadBack(copy);
}

}  // namespace game
