/*
 * Keeps a picture covering the camera's view by scaling and moving the frame node around it. On
 * each late frame the picture and the view are put into the same space, `CoverOf` works out the
 * smallest growth and shift, and the frame takes them on. The picture's own node is never written
 * to, so other code may move it.
 */
#include "game/story/scene/CoverView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

/// How far a span from `low` to `high` moves to reach over `viewLow` to `viewHigh`, which is no longer than it.
float Reach(float low, float high, float viewLow, float viewHigh) {
  // A span from -5 to 5 and a view from 2 to 8 give shifts from 3 to 7; the one nearest to 0 is 3,
  // which puts the span at -2 to 8.
  const float least = viewHigh - high;
  const float most = viewLow - low;
  // `std::clamp` needs its lower bound not to exceed the upper one, so this case is settled first.
  if (least > most) return (least + most) / 2;  // As long as the view, but for rounding.
  return std::clamp(0.f, least, most);
}

}  // namespace

Cover CoverOf(const engine::Rect& picture, const engine::Rect& view) {
  const engine::Vec2 size = picture.Size();
  // An empty picture would divide by zero below, so it gets the default cover.
  if (size.x <= 0 || size.y <= 0) return {};
  const engine::Vec2 ratio = view.Size() / size;
  // The larger ratio wins, so both sides are covered without distortion, and 1 keeps the picture
  // from shrinking. A 10 by 5 picture under a 12 by 9 view has ratios 1.2 and 1.8 and grows by 1.8
  // to 18 by 9.
  const float growth = std::max({1.f, ratio.x, ratio.y});
  // Grows about the origin, as the frame's scale does, so an off-centre picture also moves
  // outwards before the shift is worked out.
  const engine::Rect grown{picture.min * growth, picture.max * growth};
  return {growth,
          {Reach(grown.min.x, grown.max.x, view.min.x, view.max.x),
           Reach(grown.min.y, grown.max.y, view.min.y, view.max.y)}};
}

REGISTER_COMPONENT(CoverView);

void CoverView::Describe(engine::Schema<CoverView>& schema) {
  schema.Field("picture", &CoverView::picture).Required();
  schema.Field("camera", &CoverView::camera);
}

// The scale is taken once, so later scaling of the picture does not change the cover.
void CoverView::OnStart() { _restScale = picture->GetNode().Scale(); }

void CoverView::OnLateFrame() {
  const engine::Ref<engine::Camera> eye = camera ? camera : engine::Camera::Main();
  if (!eye || !picture->sprite) return;
  engine::Node& frame = GetNode();
  const engine::Ref<engine::Node> parent = frame.Parent();

  // Both in the space of the frame's parent, where the frame itself stands at its origin.
  const engine::Node& shown = picture->GetNode();
  const engine::Rect bounds = picture->Bounds();
  const engine::Vec2 scale{_restScale.x, _restScale.y};
  const engine::Vec2 at{shown.LocalPosition().x, shown.LocalPosition().y};
  // Leaves out the frame's current shift and growth, so one frame's result does not feed into the
  // next.
  const engine::Rect rest{at + bounds.min * scale, at + bounds.max * scale};
  const engine::Vec3 origin = parent ? parent->WorldPosition() : engine::Vec3(0);
  const engine::Vec3 parentScale = parent ? parent->WorldScale() : engine::Vec3(1);
  const engine::Vec2 units{parentScale.x, parentScale.y};
  const engine::Vec3 eyeAt = eye->GetNode().WorldPosition();
  // Dividing by the parent's scale turns world lengths into the parent's units: under a scale of
  // 2, a camera 6 to the right is 3 away.
  const engine::Vec2 centre = (engine::Vec2(eyeAt.x, eyeAt.y) - engine::Vec2(origin.x, origin.y)) / units;
  const engine::Vec2 half = eye->ViewSize() / units / 2.f;

  const Cover cover = CoverOf(rest, {centre - half, centre + half});
  const engine::Vec3 position = frame.LocalPosition();
  const engine::Vec3 wanted{cover.offset.x, cover.offset.y, position.z};
  // Written only when it differs, so a still view leaves the node untouched.
  if (position != wanted) frame.SetLocalPosition(wanted);
  const engine::Vec3 grown{cover.growth, cover.growth, frame.Scale().z};
  if (frame.Scale() != grown) frame.SetScale(grown);
}

}  // namespace game
