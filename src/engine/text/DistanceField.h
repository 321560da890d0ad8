#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

/// Turns a one-channel picture of a shape into a field that is `step` times smaller, with `reach` pixels added on
/// each side. It is 128 on the shape's edge, rising to 255 at `reach` inside and falling to 0 at `reach` outside.
/// `step` must be odd. (FreeType's own fields take 2 ms a glyph, which stalls every new screen.)
Bitmap MakeDistanceField(const Bitmap& shape, int step, int reach);

}  // namespace engine
