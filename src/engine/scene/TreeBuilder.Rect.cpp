/*
 * Turns an authored rect into a node's anchors, pivot and edges. `ReadRect` rejects unknown keys
 * and settles the anchor area; `ReadSpan` then chooses anchors, edges and a pivot for each axis
 * alone, from which keys are present. The span's anchors are fractions of that area.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/TreeBuilder.h"

namespace engine {
namespace {

struct AxisKeys {
  const char* low;
  const char* high;
  const char* size;
  const char* shift;
};
constexpr AxisKeys kAxes[] = {{"left", "right", "width", "x"}, {"bottom", "top", "height", "y"}};
constexpr std::string_view kKeys[] = {"left",   "right", "width", "x",      "bottom", "top",
                                      "height", "y",     "pivot", "anchor", "anchors"};

/// One axis of a rectangle: its anchors, its edges measured from them, and the pivot that suits it.
struct Span {
  float anchorLow;
  float anchorHigh;
  float low;
  float high;
  float pivot;
};

float NumberOr(const Data& data, float fallback) { return data.IsNull() ? fallback : data.Float(); }

Span ReadSpan(const Data& rect, int axis, bool fillsAnchors) {
  const AxisKeys& keys = kAxes[axis];
  const float low = NumberOr(rect[keys.low], 0);
  const float high = NumberOr(rect[keys.high], 0);
  const float size = NumberOr(rect[keys.size], 0);
  // The high edge counts inward from the far anchor, hence the minus: left 10 and right 20 give
  // edges 10 and -20 from anchors 0 and 1.
  if (rect.Has(keys.low) && rect.Has(keys.high)) return {0, 1, low, -high, 0.5f};
  if (fillsAnchors && !rect.Has(keys.size)) return {0, 1, low, -high, 0.5f};
  if (rect.Has(keys.low)) return {0, 0, low, low + size, 0};
  // Right 10 and width 100 give edges -110 and -10, both measured from the anchor at 1.
  if (rect.Has(keys.high)) return {1, 1, -high - size, -high, 1};
  return {0.5f, 0.5f, -size / 2, size / 2, 0.5f};
}

}  // namespace

void ReadRect(Node& node, const Data& rect) {
  if (rect.IsScalar() && rect.Text() == "fill") return node.SetAnchors(Vec2(0), Vec2(1));
  if (!rect.IsMap()) rect.Fail("a rect is \"fill\" or a map");
  for (const std::string& key : rect.Keys()) {
    if (std::ranges::count(kKeys, key) == 0) rect[key].Fail(fmt::format("a rect has no \"{}\"", key));
  }

  Rect area{Vec2(0), Vec2(1)};
  if (rect.Has("anchors")) detail::ReadPlain(area, rect["anchors"]);
  if (rect.Has("anchor")) {
    detail::ReadPlain(area.min, rect["anchor"]);
    area.max = area.min;
  }

  Rect anchors;
  Rect edges;
  Vec2 pivot;
  for (int axis = 0; axis < 2; ++axis) {
    const Span span = ReadSpan(rect, axis, rect.Has("anchors"));
    const float shift = NumberOr(rect[kAxes[axis].shift], 0);
    // With an area from 0.2 to 0.6, a centred span (0.5) anchors at 0.4.
    anchors.min[axis] = Lerp(area.min[axis], area.max[axis], span.anchorLow);
    anchors.max[axis] = Lerp(area.min[axis], area.max[axis], span.anchorHigh);
    edges.min[axis] = span.low + shift;
    edges.max[axis] = span.high + shift;
    pivot[axis] = span.pivot;
  }
  // Read after the loop, so that an authored pivot replaces what the spans chose.
  if (rect.Has("pivot")) detail::ReadPlain(pivot, rect["pivot"]);

  node.SetAnchors(anchors.min, anchors.max);
  node.SetPivot(pivot);
  node.SetEdges(edges);
}

}  // namespace engine
