#pragma once

#include <array>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace engine {

class Scrollbar;

/// What happens when content is dragged past its end: it gives way and springs back, stops, or goes on.
enum class Overscroll { Elastic, Clamped, Free };
constexpr auto EnumNames(Overscroll) { return std::array{"elastic", "clamped", "free"}; }

/// Lets the player drag `content` behind a viewport, with inertia. It clips nothing itself. A drag across its
/// direction goes to the view around it. While disabled it leaves the content alone.
class ScrollView : public Component, public DragListener, public WheelListener {
 public:
  static void Describe(Schema<ScrollView>& schema);

  const Ref<Node>& Content() const { return _content; }
  void SetContent(Ref<Node> content);

  /// From 0, with the content's bottom end in view, to 1.
  float VerticalPosition() const { return Position(1); }
  void SetVerticalPosition(float position) { SetPosition(1, position); }

  /// The node whose rectangle shows the content.
  const Node& Viewport() const { return _viewport ? *_viewport : GetNode(); }
  /// Content units a second, while it glides.
  Vec2 Velocity() const { return _velocity; }

  bool IsDragging() const { return _isDragging; }
  void StopMoving() { _velocity = Vec2(0); }

  bool AcceptsDrag(const PointerEvent& event) const override;
  void OnDragPossible(PointerEvent& /*event*/) override { StopMoving(); }
  void OnDragBegin(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnDragEnd(PointerEvent& /*event*/) override { _isDragging = false; }
  bool AcceptsWheel() const override { return _vertical; }
  void OnWheel(float notches) override;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  /// The content offsets that keep the viewport filled; a single one where the content is too small to scroll.
  Rect Limits() const;
  Rect ViewportInContentSpace() const;
  Vec2 Axes() const { return {_horizontal, _vertical}; }
  float Position(int axis) const;
  void SetPosition(int axis, float position);
  void Glide(float seconds);
  void UpdateScrollbars();

  Ref<Node> _content;
  /// The own node, unless given.
  Ref<Node> _viewport;
  bool _horizontal = false;
  bool _vertical = true;
  Overscroll _overscroll = Overscroll::Elastic;
  bool _inertia = true;
  Ref<Scrollbar> _horizontalBar;
  Ref<Scrollbar> _verticalBar;

  bool _isDragging = false;
  /// Where the finger has taken the content, before the ends hold it back.
  Vec2 _draggedOffset{0};
  Vec2 _lastOffset{0};
  Vec2 _velocity{0};
};

}  // namespace engine
