/*
 * Gives the poses for a carousel, a ring of boxes, a cover flow and two piles of paper, as
 * functions of a cell's offset from the centre. What depends on the number of cells or items is
 * worked out in `PreLayout`, which the base pass runs before it asks for poses: an angle, a count
 * or the scatter of the sheets. The ring also uses `PostLayout`, once the offsets are fresh, to
 * reorder its boxes in the tree.
 */
#include "game/ui/collection/FlowLayouts.h"

#include <algorithm>
#include <numbers>

#include "engine/base/Random.h"
#include "engine/scene/Schema.h"

namespace game {
namespace {

using engine::Vec3;

/// Each sheet of a pile lies this much deeper than the one before.
constexpr float kSheetThickness = 0.001f;
/// Up to this spread of angles, in degrees, sheets lie straight.
constexpr float kNeatSpread = 2;

}  // namespace

REGISTER_COMPONENT(CarouselFlowLayout);
REGISTER_COMPONENT(CircularFlowLayout);
REGISTER_COMPONENT(CoverFlowLayout);
REGISTER_COMPONENT(DepthFlowLayout);
REGISTER_COMPONENT(MessyPaperFlowLayout);

void CarouselFlowLayout::Describe(engine::Schema<CarouselFlowLayout>& schema) {
  schema.Extends<CollectionViewLayout>();
  schema.Field("width", &CarouselFlowLayout::m_width);
  schema.Field("depth", &CarouselFlowLayout::m_depth);
}

Vec3 CarouselFlowLayout::Position(float offset, int /*itemIndex*/) const {
  // The front cell lies at the layout's own position, and one half a turn away lies `2 * m_depth`
  // behind it.
  return {std::sin(Angle * offset) * m_width, 0, m_depth - std::cos(Angle * offset) * m_depth};
}

void CarouselFlowLayout::PreLayout(const CellItems& /*data*/, const Cells& cells) {
  // The spare places leave a gap at the back of the ring.
  const int count = std::min(static_cast<int>(cells.size()), TotalCellsNeeded());
  // 6 cells get 6 + 2 + 0 = 8 places, 45 degrees apart; 5 cells get 5 + 1 + 1 = 7. Without cells
  // the lower bound of 1 below prevents a division by zero.
  const int places = count + count / 3 + count % 2;
  Angle = 2 * std::numbers::pi / std::max(places, 1);
}

void CircularFlowLayout::Describe(engine::Schema<CircularFlowLayout>& schema) {
  using Self = CircularFlowLayout;
  schema.Extends<CollectionViewLayout>();
  schema.Field("radius", &Self::m_radius);
  schema.Field("depth", &Self::m_depth);
  schema.Field("lift", &Self::m_lift);
  schema.Field("boxDensity", &Self::BoxDensity);
  schema.Field("boxScaleCurve", &Self::BoxScaleCurve);
  schema.Field("boxScale", &Self::BoxScale);
}

double CircularFlowLayout::StepAngle() const {
  // 8 items at a density of 2 stand 22.5 degrees apart and fill only half the ring.
  return 2 * std::numbers::pi / std::max(_itemCount * std::max(BoxDensity, 1), 1);
}

float CircularFlowLayout::RingPlace(float offset) const {
  // The remainder lies between minus and plus half a turn. With 4 items, offset 3 is 270 degrees,
  // which becomes -90 and gives place -0.5.
  const double turned = std::remainder(StepAngle() * offset, 2 * std::numbers::pi);
  return static_cast<float>(turned / std::numbers::pi);
}

Vec3 CircularFlowLayout::Position(float offset, int /*itemIndex*/) const {
  const double angle = StepAngle() * offset;
  // Runs from 0 in front to 1 at the back, so a quarter turn gives half the lift and one
  // `m_depth`.
  const auto away = static_cast<float>(1 - std::cos(angle)) / 2;
  return {static_cast<float>(std::sin(angle)) * m_radius, away * m_lift, away * 2 * m_depth};
}

Vec3 CircularFlowLayout::Scale(float offset, int /*itemIndex*/) const {
  return BoxScale * BoxScaleCurve.At(RingPlace(offset));
}

void CircularFlowLayout::PreLayout(const CellItems& data, const Cells& /*cells*/) {
  _itemCount = static_cast<int>(data.size());
}

void CircularFlowLayout::PostLayout(const CellItems& /*data*/, const Cells& cells) {
  // Far to near, and so the box in front last.
  Cells byDistance = cells;
  // At equal distance the lower index goes first, so the higher one ends up nearer the front.
  std::ranges::sort(byDistance, std::greater{},
                    [](const auto& cell) { return std::pair(std::abs(cell->FlowIndexOffset), -cell->Index); });
  for (const auto& cell : byDistance) cell->GetNode().MoveToFront();
}

void CoverFlowLayout::Describe(engine::Schema<CoverFlowLayout>& schema) {
  schema.Extends<CollectionViewLayout>();
  schema.Field("sideGaps", &CoverFlowLayout::m_sideGaps);
  schema.Field("centralGap", &CoverFlowLayout::m_centralGap);
  schema.Field("sideDepth", &CoverFlowLayout::m_sideDepth);
  schema.Field("centralDepth", &CoverFlowLayout::m_centralDepth);
  schema.Field("sideAngles", &CoverFlowLayout::m_sideAngles);
  schema.Field("wrap", &CoverFlowLayout::m_wrap);
}

Vec3 CoverFlowLayout::Position(float offset, int /*itemIndex*/) const {
  // With gaps of 1 and 0.2, the neighbours stand at 1.2 and -1.2 and the next ones at 1.4 and
  // -1.4, all at the same depth.
  if (std::abs(offset) >= 1) return {glm::sign(offset) * m_centralGap + m_sideGaps * offset, 0, m_sideDepth};
  return {offset * m_centralGap, 0, engine::Lerp(m_centralDepth, m_sideDepth, std::abs(offset))};
}

Vec3 CoverFlowLayout::EulerAngle(float offset, int /*itemIndex*/) const {
  // The turn grows only over the first step: half at offset 0.5, and full from 1 onwards.
  return {0, glm::clamp(offset, -1.f, 1.f) * m_sideAngles, 0};
}

void MessyPaperFlowLayout::Describe(engine::Schema<MessyPaperFlowLayout>& schema) {
  schema.Extends<CollectionViewLayout>();
  schema.Field("positionOffsetScale", &MessyPaperFlowLayout::m_positionOffsetScale);
  schema.Field("rotationOffsetScale", &MessyPaperFlowLayout::m_rotationOffsetScale);
  schema.Field("leftPosition", &MessyPaperFlowLayout::m_leftPosition);
  schema.Field("rightPosition", &MessyPaperFlowLayout::m_rightPosition);
  schema.Field("centralPosition", &MessyPaperFlowLayout::m_centralPosition);
}

Vec3 MessyPaperFlowLayout::Position(float offset, int itemIndex) const {
  const Scatter& scatter = _scatter.at(itemIndex);
  // Offset 0 falls to the left pile, but at distance 0 the blend below gives the central position
  // alone.
  Vec3 pile = offset > 0 ? m_rightPosition + scatter.right : m_leftPosition + scatter.left;
  const float distance = std::abs(offset);
  // A sheet in a pile takes its depth from its distance alone, for example 0.003 at offset 3; the
  // z of the pile and of the scatter is dropped.
  if (distance >= 1) return {pile.x, pile.y, distance * kSheetThickness};

  // On its way a sheet heads for its own side, wherever the pile lies.
  pile.x = std::copysign(pile.x, offset);
  pile.z = kSheetThickness;
  return engine::Lerp(m_centralPosition, pile, distance);
}

Vec3 MessyPaperFlowLayout::EulerAngle(float offset, int itemIndex) const {
  const Scatter& scatter = _scatter.at(itemIndex);
  return {0, 0, engine::Clamp01(std::abs(offset)) * (offset > 0 ? scatter.rightAngle : scatter.leftAngle)};
}

void MessyPaperFlowLayout::PreLayout(const CellItems& data, const Cells& /*cells*/) {
  // Passes with the same number of items keep the scatter, so sheets don't shift while they are
  // browsed. A new number rolls it again for all of them, which also keeps an entry for each item
  // index.
  if (_scatter.size() == data.size()) return;

  engine::Random random(0);
  const auto shift = [&] { return Vec3{random.Float(), random.Float(), random.Float()} * m_positionOffsetScale; };
  const auto angle = [&] {
    const float spread = std::abs(m_rotationOffsetScale);
    // A spread of 20 gives a reach of 10 degrees to either side.
    const int reach = static_cast<int>(spread / 2);
    return spread <= kNeatSpread ? 0 : static_cast<float>(random.Int(-reach, reach));
  };
  // The fixed seed repeats the piles only while the draws keep their order: left shift, right
  // shift, left angle, right angle.
  _scatter.clear();
  while (_scatter.size() < data.size()) _scatter.push_back({shift(), shift(), angle(), angle()});
}

}  // namespace game
