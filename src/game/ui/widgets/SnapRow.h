#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// A button of a snap row. A subclass decides what being enlarged looks like.
class SnapItem : public engine::Component {
 public:
  static void Describe(engine::Schema<SnapItem>& schema);

  bool uvelich = false;  ///< "Enlarge": it is the one at the centre.
};

/// An endless row of buttons on a dragged panel, which eases to the button nearest a marker when it is let go.
class SnapRow : public engine::Component {
 public:
  static void Describe(engine::Schema<SnapRow>& schema);

  void StartDrag() { dragging = true; }
  void EndDrag() { dragging = false; }
  /// Moves the panel one easing step toward a horizontal offset.
  void LerpToBttn(float position) const;

  bool dragging = false;
  int minButtonNum = 0;  ///< The button nearest the marker.

 protected:
  /// A button further than `wrapDistance` world units from the marker moves to the other end of the row.
  explicit SnapRow(float wrapDistance) : _wrapDistance(wrapDistance) {}

  virtual void OnSnapped(engine::Node& /*button*/) {}

 private:
  void OnStart() override;
  void OnFrame() override;
  void WrapAndFindNearest();

  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Node> center;
  std::vector<engine::Ref<engine::Node>> bttn;  ///< At least two, in order, each with a `SnapItem`.
  int bttnDistance = 0;                         ///< Their spacing.
  float _wrapDistance;
};

class ScrollRectSnap : public SnapRow {
 public:
  ScrollRectSnap() : SnapRow(/*wrapDistance=*/6) {}
};

/// A tighter row, which also draws the snapped button over the others.
class ScrollLoop : public SnapRow {
 public:
  ScrollLoop() : SnapRow(/*wrapDistance=*/1) {}

  int selectedPanID = 0;  ///< The snapped button.

 private:
  void OnSnapped(engine::Node& button) override;
};

}  // namespace game
