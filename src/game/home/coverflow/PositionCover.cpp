/*
 * Makes a cover card follow one unseen carousel cell and derives its look from the cell's depth,
 * where a smaller depth is nearer the front. The nearest card reports itself to the carousel, and
 * covers are loaded and unloaded as cards approach or recede.
 */
#include "game/home/coverflow/PositionCover.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/home/InstantiateCover.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/coverflow/NewUICollectionView.h"

namespace game {

/// How a card looks up to a depth.
struct PositionCover::Look {
  // Exclusive: a card exactly at this depth takes the next look.
  float upToDepth;
  float scale;
  float alpha;
  int order;
};

namespace {

constexpr float kFrontDepth = 0.004f;
// Loading below 0.09 but unloading only above 0.15 leaves a band where nothing changes, so a card
// resting near one limit does not load and unload in turn.
constexpr float kCoverPlacedDepth = 0.09f;
constexpr float kCoverKeptDepth = 0.15f;

}  // namespace

REGISTER_COMPONENT(PositionCover);

void PositionCover::Describe(engine::Schema<PositionCover>& schema) {
  schema.Field("historyCover", &PositionCover::historyCover).Required();
  schema.Field("parentForCover", &PositionCover::parentForCover).Required();
  schema.Field("speed", &PositionCover::speed);
}

bool PositionCover::StartFollowing() {
  const auto& cells = newUICollectionView->m_cells;
  // Waits until the list of covers is complete; it has one entry more than there are cells.
  if (engine::Get<NameSpaceMain>().AllCovers.size() != cells.size() + 1) return false;
  // Turns num from an index into a cell number. It may happen only once, which the flag set below
  // ensures.
  num = newUICollectionView->numbersForPositionHistory.at(num);
  vkluchitOtslezhivaniePosiccii = true;
  return true;
}

void PositionCover::OnFrame() {
  // Ordered by rising depth, since the first match wins; the infinite last limit catches what is
  // left. Depth 0.05 passes over 0.004 and 0.02 and takes the third look.
  static constexpr Look kLooks[] = {{kFrontDepth, 0.8f, 1, 14},
                                    {0.02f, 0.78f, 0.6f, 13},
                                    {kCoverPlacedDepth, 0.74f, 0.6f, 13},
                                    {kCoverKeptDepth, 0.7f, 0.3f, 11},
                                    {std::numeric_limits<float>::infinity(), 0.65f, 0, 10}};

  if (!vkluchitOtslezhivaniePosiccii && !StartFollowing()) return;
  const engine::Vec3 position = newUICollectionView->m_cells.at(num)->GetNode().WorldPosition();
  GetNode().SetWorldPosition(position);
  const float depth = position.z;
  Apply(*std::ranges::find_if(kLooks, [depth](const Look& look) { return depth < look.upToDepth; }));

  if (depth < kFrontDepth) {
    newUICollectionView->BringToFront(numHistory, historyCover);
    // Fades the promo picture and plaque in as the card nears depth 0: 0.001 gives 0.75, and 0.004
    // would give 0.
    newUICollectionView->colorAForUpPromo = engine::Clamp01(1 - depth / kFrontDepth);
  }
  const auto registry = engine::Get<NameSpaceMain>().instantiateCover;
  // The check for an inactive holder makes the load start once per approach. Unloading has no such
  // check and is repeated on each frame spent beyond the limit.
  if (depth < kCoverPlacedDepth && !parentForCover->IsActiveSelf()) {
    parentForCover->SetActive(true);
    registry->otdelnoZagruzitCover(numHistory);
  } else if (depth > kCoverKeptDepth) {
    registry->UnloadCover(numHistory);
    parentForCover->SetActive(false);
  }
}

void PositionCover::Apply(const Look& look) const {
  engine::Node& card = GetNode();
  // The scale eases towards its target, while alpha and order change at once. With speed 5 and a
  // frame of 0.02 seconds the input is 0.1 and the share 0.028; smoothstep stops at 1, so a long
  // frame cannot overshoot.
  const float share = glm::smoothstep(0.f, 1.f, speed * engine::DeltaTime());
  card.SetScale({engine::Lerp(engine::Vec2(card.Scale()), engine::Vec2(look.scale), share), 0});

  const auto frame = card.Get<engine::SpriteRenderer>();
  frame->color.a = look.alpha;
  frame->sortingOrder = look.order;
  // The mask and the cover's group take the frame's order, so that the parts of a card stay on one
  // level among the other cards.
  parentForCover->Get<engine::PictureMask>()->frontOrder = look.order;
  parentForCover->Get<engine::DrawGroup>()->sortingOrder = look.order;
}

}  // namespace game
