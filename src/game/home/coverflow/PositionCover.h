#pragma once

#include "engine/scene/Component.h"

namespace game {

class NewUICollectionView;

/// One story's card in the cover flow. It follows a cell of the carousel, and takes its size, its frame's alpha and its
/// drawing order from its depth. A card far behind gives up its cover.
class PositionCover : public engine::Component {
 public:
  static void Describe(engine::Schema<PositionCover>& schema);

  engine::Ref<NewUICollectionView> newUICollectionView;
  int num = 0;  ///< The story's number less one, until the cells exist; then the cell to follow.
  int numHistory = 0;
  engine::Ref<engine::Node> parentForCover;  ///< It has a mask and a draw group.

 protected:
  void OnFrame() override;

 private:
  struct Look;

  bool StartFollowing();
  void Apply(const Look& look) const;

  engine::Ref<engine::Node> historyCover;  ///< Carries the plaque while this card is in front.
  float speed = 0;
  bool vkluchitOtslezhivaniePosiccii = false;  ///< "Position tracking is on".
};

}  // namespace game
