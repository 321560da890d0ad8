/*
 * Lays a picture centred over an area, as large as fits with its proportions kept, and shows or
 * hides it through the alpha of its colour. Fit does the layout when a picture is set, when it is
 * shown, and on a late frame that finds the area's size changed.
 */
#include "game/jigsaw/board/PuzzleImage.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr engine::Color kShowImageColor{1, 1, 1, 1};
constexpr engine::Color kHideImageColor{1, 1, 1, 0};

}  // namespace

REGISTER_COMPONENT(PuzzleImage);

void PuzzleImage::Describe(engine::Schema<PuzzleImage>& schema) { schema.Field("fitArea", &PuzzleImage::_fitArea); }

engine::Vec2 PuzzleImage::ContainFit(engine::Vec2 area, float aspect) {
  // With an area of 200 by 100, an aspect of 1.5 is limited by height and gives 150 by 100; an
  // aspect of 4 is limited by width and gives 200 by 50.
  return area.x / area.y > aspect ? engine::Vec2(area.y * aspect, area.y) : engine::Vec2(area.x, area.x / aspect);
}

void PuzzleImage::OnCreate() { _image = GetNode().Get<engine::RawImage>(); }

void PuzzleImage::SetImage(std::shared_ptr<engine::Sprite> picture, const PieceRect& uv) {
  if (!_image) return;
  _image->texture = std::move(picture);
  _image->offset = {uv.x, uv.y};
  _image->tiling = {uv.width, uv.height};
  Fit();
}

void PuzzleImage::Show() {
  if (!_image) return;
  _image->color = kShowImageColor;
  Fit();
}

void PuzzleImage::Hide() {
  if (_image) _image->color = kHideImageColor;
}

bool PuzzleImage::IsShown() const { return _image && _image->color.a > 0; }

void PuzzleImage::OnLateFrame() {
  // The area's size changed: the picture fits it again while it shows.
  const engine::Ref<engine::Node> area = _fitArea ? _fitArea : GetNode().Parent();
  // A change of size while hidden is passed over here; Show fits again and catches up.
  if (area && area->Size() != _fittedTo && IsShown()) Fit();
}

void PuzzleImage::Fit() {
  if (!_image || !_image->texture) return;
  const engine::Ref<engine::Node> area = _fitArea ? _fitArea : GetNode().Parent();
  if (!area) return;
  const engine::Vec2 size = area->Size();
  // Noted before the test for an empty area, so that such an area is not tried again each frame.
  _fittedTo = size;
  if (!(size.x > 0 && size.y > 0)) return;
  const engine::Vec2 pixels = _image->texture->Size();
  engine::Node& node = GetNode();
  node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  node.SetPivot({0.5f, 0.5f});
  node.SetOffset({0, 0});
  node.SetSize(ContainFit(size, pixels.x / pixels.y));
}

}  // namespace game
