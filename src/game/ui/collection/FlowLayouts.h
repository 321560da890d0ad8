#pragma once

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
