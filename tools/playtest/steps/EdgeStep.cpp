#include <algorithm>
#include <optional>

#include "Player.h"
#include "engine/base/Math.h"
#include "engine/base/System.h"
#include "engine/base/Time.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

namespace playtest {
namespace {

/// What is no brighter than this, of 255, is black: what a video's compression makes of a frame left undrawn.
constexpr int kBlack = 8;
/// How much brighter than a bare edge the picture beside it is at least.
constexpr int kContrast = 24;
/// How far in from an edge the picture beside it is looked for, as a share of the screen's side across that edge.
constexpr float kBesideDepth = 0.05f;
/// How much of an edge may be black beside a brighter picture, as where a dark post stands at the screen's edge.
constexpr float kBareShare = 0.1f;

int Brightness(const uint8_t* pixel) { return (pixel[0] * 299 + pixel[1] * 587 + pixel[2] * 114) / 1000; }

/// One edge of a shot: its first pixel, the way along it and the way into the picture.
struct Edge {
  const char* name;
  glm::ivec2 start;
  glm::ivec2 along;
  glm::ivec2 inward;
};

/// How an edge is bare: the share of its length that is black beside a brighter picture, and how bright each is there.
struct Bareness {
  const char* edge = "";
  float share = 0;
  int black = 0;
  int beside = 0;
};

Bareness BarenessOf(const engine::Bitmap& shot, const Edge& edge) {
  const int length = std::abs(edge.along.x) * shot.size.x + std::abs(edge.along.y) * shot.size.y;
  const int across = std::abs(edge.inward.x) * shot.size.x + std::abs(edge.inward.y) * shot.size.y;
  const int depth = std::max(2, engine::RoundToInt(across * kBesideDepth));
  int bare = 0;
  long black = 0;
  long beside = 0;
  for (int i = 0; i < length; ++i) {
    const glm::ivec2 at = edge.start + edge.along * i;
    const int outermost = Brightness(shot.At(at.x, at.y));
    if (outermost > kBlack) continue;
    int brightest = 0;
    for (int k = 1; k <= depth; ++k) {
      const glm::ivec2 inside = at + edge.inward * k;
      brightest = std::max(brightest, Brightness(shot.At(inside.x, inside.y)));
    }
    if (brightest < outermost + kContrast) continue;
    ++bare;
    black += outermost;
    beside += brightest;
  }
  if (bare == 0) return {edge.name};
  return {edge.name, static_cast<float>(bare) / length, static_cast<int>(black / bare),
          static_cast<int>(beside / bare)};
}

/// The edge of the shot that is most bare, if one is more than a dark thing at the edge can make it.
std::optional<Bareness> BareEdge(const engine::Bitmap& shot) {
  const glm::ivec2 last = shot.size - 1;
  const Edge edges[] = {
      {"left", {0, 0}, {0, 1}, {1, 0}},
      {"right", {last.x, 0}, {0, 1}, {-1, 0}},
      {"top", {0, 0}, {1, 0}, {0, 1}},
      {"bottom", {0, last.y}, {1, 0}, {0, -1}},
  };
  Bareness worst;
  for (const Edge& edge : edges) {
    const Bareness bareness = BarenessOf(shot, edge);
    if (bareness.share > worst.share) worst = bareness;
  }
  if (worst.share <= kBareShare) return std::nullopt;
  return worst;
}

/// Watches the drawn screen frame by frame: no edge of it may show black beside the picture, as a film whose layers
/// slide off the edge of its frame, or a picture that stops short of the screen, does.
void WatchEdges(Player& player, const Step& step) {
  player.Game();
  const int frames = engine::RoundToInt(step.Number(0) / engine::FrameClock::kFrameTime);
  int bareFrames = 0;
  std::optional<Bareness> first;
  int firstFrame = 0;
  for (int frame = 1; frame <= frames; ++frame) {
    player.Frame();
    const std::optional<Bareness> bare = BareEdge(engine::Get<engine::Renderer>().Capture());
    if (!bare) continue;
    if (bareFrames++ == 0) {
      first = bare;
      firstFrame = frame;
    }
  }
  if (bareFrames == 0) return;
  throw std::runtime_error(fmt::format(
      "the screen's edge is bare in {} of {} frames: first after {:.2f} s, black at the {} along {:.0f}% of it "
      "(brightness {} against {} beside it)",
      bareFrames, frames, firstFrame * engine::FrameClock::kFrameTime, first->edge, first->share * 100, first->black,
      first->beside));
}

const StepTable kSteps{{"edges", WatchEdges}};

}  // namespace
}  // namespace playtest
