#include "game/wardrobe/engine/Controls.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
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

void ShowCountOfSeveral(const engine::Ref<engine::Text>& label, int count) {
  SetCaption(label, std::to_string(count));
  SetOpacity(label, count > 1 ? 1 : 0);
}

void MoveFrame(const engine::Ref<engine::Node>& frame, const std::vector<engine::Ref<engine::Node>>& buttons,
               int chosen) {
  if (!frame || chosen < 0 || chosen >= std::ssize(buttons)) return;
  frame->SetParent(buttons[chosen]);
  frame->SetOffset({0, 0});
  frame->SetScale(engine::Vec3(1));
}

std::optional<HairCode> OfferHairColors(const HairCodes& variants, int color,
                                        const std::vector<engine::Ref<engine::Node>>& buttons,
                                        const engine::Ref<engine::Node>& frame) {
  for (int button = 0; button < std::ssize(buttons); ++button) {
    SetShown(buttons[button], std::ranges::count(variants, button, &HairCode::color) > 0);
  }
  if (variants.empty()) return std::nullopt;
  const HairCode chosen = FindVariant(variants, variants.front().group, color).value_or(variants.front());
  MoveFrame(frame, buttons, chosen.color);
  return chosen;
}

void Animate(const engine::Ref<engine::Node>& node, engine::Controller controller) {
  const auto animator = node ? node->Get<engine::Animator>() : nullptr;
  if (!animator) return;
  if (controller) animator->SetEnabled(true);
  animator->SetController(std::move(controller));
}

std::optional<OutfitType> TabBar::Open(int open) const {
  for (int tab = 0; tab < std::ssize(pages); ++tab) SetShown(pages[tab], tab == open);
  for (int tab = 0; tab < std::ssize(buttons); ++tab) buttons[tab]->sprite = (tab == open ? on : off).at(tab);
  if (open < 0 || open >= std::ssize(kOutfitTypes)) return std::nullopt;
  return kOutfitTypes[open];
}

void ArrowPair::Show(bool isShown) const {
  SetShown(previous, isShown);
  SetShown(next, isShown);
}

void PriceButtons::Show(int cost, bool isPriceShown) const {
  SetShown(free, cost == 0);
  SetShown(paid, cost != 0);
  SetCaption(price, std::to_string(cost));
  SetOpacity(price, isPriceShown ? 1 : 0);
}

void PriceButtons::ShowLabelled(int cost, int labelled) const {
  Show(cost);
  SetCaption(price, std::to_string(labelled));
}

int PriceButtons::LabelledPrice() const { return price->GetText().empty() ? 0 : engine::ParseInt(price->GetText()); }

}  // namespace game
