#include "game/wardrobe/engine/Controls.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace game {

void SetShown(const engine::Ref<engine::Node>& node, bool isShown) {
  if (node) node->SetActive(isShown);
}

void SetCaption(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetOpacity(const engine::Ref<engine::Text>& label, float alpha) {
  if (label) label->color.a = alpha;
}

void Animate(const engine::Ref<engine::Node>& node, engine::Controller controller) {
  const auto animator = node ? node->Get<engine::Animator>() : nullptr;
  if (!animator) return;
  if (controller) animator->SetEnabled(true);
  animator->SetController(std::move(controller));
}

void ArrowPair::Show(bool isShown) const {
  SetShown(previous, isShown);
  SetShown(next, isShown);
}

void PriceButtons::Show(int cost) const {
  SetShown(free, cost == 0);
  SetShown(paid, cost != 0);
  SetCaption(price, std::to_string(cost));
}

int PriceButtons::LabelledPrice() const { return price->GetText().empty() ? 0 : engine::ParseInt(price->GetText()); }

}  // namespace game
