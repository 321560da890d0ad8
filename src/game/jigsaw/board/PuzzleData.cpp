/*
 * Registers the fields of the authored edge shapes with their schemas, and checks whether a
 * puzzle's settings and picture can be dealt.
 */
#include "game/jigsaw/board/PuzzleData.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "game/jigsaw/board/PuzzleSettingsConstants.h"

namespace game {

REGISTER_TABLE(EdgeObject);

void BezierPoint::Describe(engine::Schema<BezierPoint>& schema) {
  schema.Field("position", &BezierPoint::position);
  schema.Field("leftControlPoint", &BezierPoint::leftControlPoint);
  schema.Field("rightControlPoint", &BezierPoint::rightControlPoint);
  schema.Field("mode", &BezierPoint::mode);
}

void Edge::Describe(engine::Schema<Edge>& schema) {
  schema.Field("points", &Edge::points);
  schema.Field("segmentsLength", &Edge::segmentsLength);
}

void EdgeObject::Describe(engine::Schema<EdgeObject>& schema) { schema.Field("edge", &EdgeObject::edge); }

std::optional<std::string> WhyUnplayable(const PuzzleSettingsPackage& package) {
  const PuzzleSettings& settings = package.puzzleSettings;
  // Has to come first, because the aspect below divides by the columns.
  if (settings.rows <= 0 || settings.columns <= 0) {
    return fmt::format("puzzle {} is cut into {} rows and {} columns", package.puzzleId, settings.rows,
                       settings.columns);
  }
  if (!package.puzzleTexture) return fmt::format("puzzle {} has no picture", package.puzzleId);
  const engine::Vec2 size = package.puzzleTexture->Size();
  // Width over height of one cell: a 2000 by 1000 picture in 20 rows and 4 columns gives 10, which
  // is refused.
  const float aspect = size.x / size.y * static_cast<float>(settings.rows) / static_cast<float>(settings.columns);
  // The negated test also catches NaN, which a picture of zero by zero gives and which a plain
  // "aspect <= 0" would let through.
  if (!(aspect > 0) || aspect > Settings::kMaxCellAspect) {
    return fmt::format("puzzle {} has cells {} times wider than high, more than a mask tile holds", package.puzzleId,
                       aspect);
  }
  return std::nullopt;
}

}  // namespace game
