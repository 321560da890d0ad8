#pragma once

#include "engine/animation/Ease.h"
#include "game/ui/collection/CollectionViewLayout.h"

namespace game {

/// A ring seen from the side.
class CarouselFlowLayout : public CollectionViewLayout {
 public:
  static void Describe(engine::Schema<CarouselFlowLayout>& schema);

  bool IndexWrap() const override { return true; }
  engine::Vec3 Position(float offset, int itemIndex) const override;

  /// Between neighbours, in radians.
  double Angle = 0;

 private:
  void PreLayout(const CellItems& data, const Cells& cells) override;

  float m_width = 10;
  float m_depth = 10;
};

/// Boxes standing round a ring, the one in front facing the player, turned by dragging. The box in front is always the
/// last child of the layout's node, so a game can read what faces the player from its tree.
class CircularFlowLayout : public CollectionViewLayout {
 public:
  static void Describe(engine::Schema<CircularFlowLayout>& schema);

  bool IndexWrap() const override { return true; }
  engine::Vec3 Position(float offset, int itemIndex) const override;
  engine::Vec3 Scale(float offset, int itemIndex) const override;

  /// Between neighbours, in radians: a full turn shared among the items, each taking `BoxDensity` places.
  double StepAngle() const;
  /// Where a box stands on the ring: 0 in front, -1 and 1 at the back.
  float RingPlace(float offset) const;

  /// Places on the ring for each box; the higher it is, the closer together the boxes stand.
  int BoxDensity = 1;
  /// A box's scale by its place on the ring.
  engine::Curve BoxScaleCurve = engine::Curve({{.time = 0, .value = 1}});
  /// Every box's scale before the curve.
  engine::Vec3 BoxScale{1};

 private:
  void PreLayout(const CellItems& data, const Cells& cells) override;
  void PostLayout(const CellItems& data, const Cells& cells) override;

  float m_radius = 2;
  float m_depth = 1;
  /// How much higher a box at the back stands than the one in front.
  float m_lift = 0;
  int _itemCount = 0;
};

/// One item faces the player; the others stand turned away in a tight rank on either side.
class CoverFlowLayout : public CollectionViewLayout {
 public:
  static void Describe(engine::Schema<CoverFlowLayout>& schema);

  bool IndexWrap() const override { return m_wrap; }
  engine::Vec3 Position(float offset, int itemIndex) const override;
  engine::Vec3 EulerAngle(float offset, int itemIndex) const override;

 private:
  float m_sideGaps = 0.2f;
  float m_centralGap = 1;
  float m_sideDepth = 0;
  float m_centralDepth = 1;
  float m_sideAngles = 90;
  bool m_wrap = false;
};

/// Takes the settings of a cover flow, but stacks every cell, unturned, on its own position.
class DepthFlowLayout : public CoverFlowLayout {
 public:
  engine::Vec3 Position(float /*offset*/, int /*itemIndex*/) const override { return engine::Vec3(0); }
  engine::Vec3 EulerAngle(float /*offset*/, int /*itemIndex*/) const override { return engine::Vec3(0); }
};

/// Two untidy piles of sheets with the current one between them. The same number of items gives the same piles.
class MessyPaperFlowLayout : public CollectionViewLayout {
 public:
  static void Describe(engine::Schema<MessyPaperFlowLayout>& schema);

  engine::Vec3 Position(float offset, int itemIndex) const override;
  engine::Vec3 EulerAngle(float offset, int itemIndex) const override;

 private:
  /// How one item lies on either pile.
  struct Scatter {
    engine::Vec3 left;
    engine::Vec3 right;
    float leftAngle;
    float rightAngle;
  };

  void PreLayout(const CellItems& data, const Cells& cells) override;

  engine::Vec3 m_positionOffsetScale{1};
  float m_rotationOffsetScale = 20;
  engine::Vec3 m_leftPosition{0};
  engine::Vec3 m_rightPosition{0};
  engine::Vec3 m_centralPosition{0};
  std::vector<Scatter> _scatter;
};

}  // namespace game
