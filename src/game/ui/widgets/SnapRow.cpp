/*
 * Each frame moves stray buttons round to the other end of the row and picks the one nearest the
 * marker; unless a drag is on, it then eases the panel toward that button and flags it as
 * enlarged.
 */
#include "game/ui/widgets/SnapRow.h"

#include "engine/Engine.h"

namespace game {

REGISTER_COMPONENT(SnapItem);
REGISTER_COMPONENT(ScrollRectSnap);
REGISTER_COMPONENT(ScrollLoop);

void SnapItem::Describe(engine::Schema<SnapItem>& schema) { schema.Field("uvelich", &SnapItem::uvelich); }

void SnapRow::Describe(engine::Schema<SnapRow>& schema) {
  schema.Field("panel", &SnapRow::panel).Required();
  schema.Field("center", &SnapRow::center).Required();
  schema.Field("bttn", &SnapRow::bttn).Required();
  schema.Handler("StartDrag", &SnapRow::StartDrag);
  schema.Handler("EndDrag", &SnapRow::EndDrag);
}

void SnapRow::LerpToBttn(float position) const {
  const engine::Vec2 offset = panel->Offset();
  // The frame time is the share of the remaining way, so a frame of 0.02 s covers 2% of it and the
  // panel slows as it arrives.
  panel->SetOffset({engine::Lerp(offset.x, position, engine::DeltaTime()), offset.y});
}

// The first two buttons set the spacing for the whole row, cut to a whole number.
void SnapRow::OnStart() { bttnDistance = static_cast<int>(std::abs(bttn.at(1)->Offset().x - bttn.at(0)->Offset().x)); }

void SnapRow::OnFrame() {
  WrapAndFindNearest();
  if (dragging) return;

  engine::Node& nearest = *bttn.at(minButtonNum);
  // A button at offset 300 is centred by a panel offset of -300.
  LerpToBttn(-nearest.Offset().x);
  for (const auto& button : bttn) button->Get<SnapItem>()->uvelich = button.Get() == &nearest;
  OnSnapped(nearest);
}

void SnapRow::WrapAndFindNearest() {
  const float rowLength = static_cast<float>(bttnDistance) * static_cast<float>(bttn.size());
  float nearestDistance = std::numeric_limits<float>::max();
  for (int index = 0; index < std::ssize(bttn); ++index) {
    engine::Node& button = *bttn[index];
    const float toCenter = center->WorldPosition().x - button.WorldPosition().x;
    if (std::abs(toCenter) > _wrapDistance) {
      // Five buttons 200 apart shift by 1000, toward the marker's side.
      button.SetOffset(button.Offset() + engine::Vec2(std::copysign(rowLength, toCenter), 0));
    }
    if (std::abs(toCenter) <= nearestDistance) {
      nearestDistance = std::abs(toCenter);
      minButtonNum = index;
    }
  }
}

void ScrollLoop::OnSnapped(engine::Node& button) {
  selectedPanID = minButtonNum;
  button.MoveToFront();
}

}  // namespace game
