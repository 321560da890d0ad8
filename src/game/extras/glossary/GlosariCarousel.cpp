/*
 * Runs the carousel of a category page: which cards show, where they sit, which one is open and
 * which description goes with it. When switched on, the slider reads its list from Glosari,
 * switches on the unlocked cards and restores the open one. Arrows, taps and drags move scrollPos,
 * from 0 to 1; OnFrame derives index from it and eases position and sizes, and Released brings
 * description, looks and animations into line. Two numberings coexist: index, lastIndex and the
 * values in enableItems are child indexes, while places within enableItems match _snaps.positions.
 */
#include "game/extras/glossary/GlosariCarousel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/extras/glossary/Glosari.h"

namespace game {
namespace {

constexpr float kVeiled = 0.6f;  ///< How much of a closed card its veil covers.

float Towards(float from, float to, float share) { return from + (to - from) * share; }

}  // namespace

REGISTER_COMPONENT(GlosariItem);
REGISTER_COMPONENT(GlosariItemDescriptions);
REGISTER_COMPONENT(GlosariItemSlider);

// ---- A card

void GlosariItem::Describe(engine::Schema<GlosariItem>& schema) {
  schema.Field("closeEffectObject", &GlosariItem::closeEffectObject).Required();
  schema.Field("openEffectObject", &GlosariItem::openEffectObject).Required();
  schema.Field("title1", &GlosariItem::title1);
  schema.Field("title2", &GlosariItem::title2);
  schema.Field("description", &GlosariItem::description);
  schema.Field("texts", &GlosariItem::texts);
}

void GlosariItem::OnEnable() {
  // Released gives cards a controller; clearing it lets a page that is switched on again start
  // without the last animation.
  if (const auto animator = GetNode().Get<engine::Animator>()) animator->SetController(nullptr);
  const int language = static_cast<int>(LangIndex(_l10nService->CurrentLang()));
  const auto pick = [language](const std::vector<std::string>& perLanguage) {
    // A language without a text gives an empty string instead of reading past the end of the list.
    return language < static_cast<int>(perLanguage.size()) ? perLanguage[language] : std::string();
  };
  if (title1) title1->SetText(pick(texts.NameSections));
  if (description) description->SetText(pick(texts.Descriptions));
}

void GlosariItem::SetOpen(bool open) {
  // The veil and the open effect trade places: a closed card has them at 0.6 and 0, an open one at
  // 0 and 1.
  closeEffectObject->color.a = open ? 0 : kVeiled;
  openEffectObject->color.a = open ? 1 : 0;
  for (const auto& title : {title1, title2}) {
    if (title) title->color.a = open ? 1 : 0.6f;
  }
}

// ---- The description panels

void GlosariItemDescriptions::Describe(engine::Schema<GlosariItemDescriptions>& schema) {
  schema.Field("desriptions", &GlosariItemDescriptions::desriptions).Required();
  schema.Field("rectTransform", &GlosariItemDescriptions::rectTransform);
}

void GlosariItemDescriptions::DisableAllPanel() {
  for (const auto& panel : desriptions) panel->SetActive(false);
}

void GlosariItemDescriptions::ShowPanel(int card) {
  // A card without a panel shows none. Callers clear the earlier panel with DisableAllPanel first.
  if (card >= 0 && card < static_cast<int>(desriptions.size())) desriptions[card]->SetActive(true);
}

void GlosariItemDescriptions::ResetTextPos() {
  for (const auto& text : rectTransform) text->SetVerticalPosition(1);
}

// ---- The carousel

void GlosariItemSlider::Describe(engine::Schema<GlosariItemSlider>& schema) {
  using Self = GlosariItemSlider;
  schema.Field("cards", &Self::_cardsParent).Required();
  schema.Field("spacing", &Self::_spacing);
  schema.Field("itemsNum", &Self::itemsNum);
  schema.Field("glosari", &Self::glosari).Required();
  schema.Field("glosariItemDescriptions", &Self::glosariItemDescriptions).Required();
  schema.Field("emptyObject", &Self::emptyObject).Required();
  schema.Field("glosariBackButton", &Self::glosariBackButton).Required();
  schema.Field("enableCardAnim", &Self::enableCardAnim);
  schema.Field("disableCardAnim", &Self::disableCardAnim);
  schema.Handler("SrollButton", &Self::SrollButton);
  schema.Handler("Pickup", &Self::Pickup);
}

void GlosariItemSlider::OnEnable() {
  cards.clear();
  for (const auto& child : _cardsParent->Children()) cards.push_back(child);
  // Cards are switched on here but not off, so a child that is already active counts as shown even
  // if the list omits it. Numbers beyond the last child are passed over.
  for (const int card : UnlockedCards(glosari->ListOf(itemsNum))) {
    if (card < static_cast<int>(cards.size())) cards[card]->SetActive(true);
  }
  enableItems.clear();
  // Collected in child order, whatever the list's order: "0-3-1" shows child 0 and then child 2.
  for (int child = 0; child < static_cast<int>(cards.size()); ++child) {
    if (cards[child]->IsActiveSelf()) enableItems.push_back(child);
  }
  _snaps = SnapsFor(static_cast<int>(enableItems.size()));
  glosariItemDescriptions->DisableAllPanel();

  // The first opening that has a card picks the first one; later openings keep index and return to
  // the card last open. A page still empty leaves firstOpen false and tries again next time.
  if (!firstOpen && HasCard()) {
    index = enableItems.front();
    firstOpen = true;
  }
  emptyObject->SetActive(!HasCard());
  if (!HasCard()) return;
  currentOpenItem = cards.at(index);
  glosariItemDescriptions->ShowPanel(index);
  for (const int child : enableItems) {
    if (child != index) cards[child]->SetScale(engine::Vec3(kClosedScale, kClosedScale, 0));
    if (const auto item = cards[child]->Get<GlosariItem>()) item->SetOpen(child == index);
  }
  // Turns the child index into a place in the row: with children 0, 2 and 5 showing and index 2,
  // shown is 1 and scrollPos becomes 0.5. It is worked out anew because newly unlocked cards shift
  // the places.
  const auto shown = std::ranges::find(enableItems, index) - enableItems.begin();
  scrollPos = _snaps.positions.at(shown);
  Arrange();
}

void GlosariItemSlider::OnFrame() {
  if (!HasCard()) return;
  const int snapped = SnappedCard(scrollPos, _snaps);
  // Covers a tenth of the remaining way each frame: with three cards, 0.4 lies in the window
  // around 0.5 and moves to 0.41. During a drag the pull is off, but index still follows the
  // nearest card.
  if (!_isDragging && snapped >= 0) scrollPos = Towards(scrollPos, _snaps.positions[snapped], kApproach);
  // Exactly on the edge between two windows no card is found, and index keeps its last value.
  if (snapped >= 0) {
    index = enableItems[snapped];
    for (const int child : enableItems) {
      const float target = child == index ? 1 : kClosedScale;
      const float scale = Towards(cards[child]->Scale().x, target, kApproach);
      cards[child]->SetScale(engine::Vec3(scale, scale, 0));
    }
  }
  Arrange();
}

void GlosariItemSlider::Arrange() {
  // The max keeps the unsigned size from wrapping below zero when no card shows.
  const float travel = static_cast<float>(std::max<size_t>(enableItems.size(), 1) - 1);
  for (size_t shown = 0; shown < enableItems.size(); ++shown) {
    // With three cards, scrollPos 0.5 and a spacing of 420, the cards sit at -420, 0 and 420.
    const float x = (static_cast<float>(shown) - scrollPos * travel) * _spacing;
    cards[enableItems[shown]]->SetOffset({x, 0});
  }
}

void GlosariItemSlider::OnDragBegin(engine::PointerEvent& /*event*/) {
  if (!canNextButton || !HasCard()) return;
  _isDragging = true;
  // OnFrame changes index during the drag, so the starting card is kept for Released to close.
  lastIndex = index;
}

void GlosariItemSlider::OnDrag(engine::PointerEvent& event) {
  // With fewer than two cards the travel below would be zero, and a divisor.
  if (!_isDragging || enableItems.size() < 2) return;
  const float travel = static_cast<float>(enableItems.size() - 1) * _spacing;
  // Three cards spaced by 420 give a travel of 840, so dragging 84 to the left raises scrollPos by
  // 0.1.
  scrollPos = std::clamp(scrollPos - event.delta.x / travel, 0.f, 1.f);
}

void GlosariItemSlider::OnDragEnd(engine::PointerEvent& /*event*/) {
  // The end of a drag that OnDragBegin turned down is ignored, so Released does not run with an
  // old lastIndex.
  if (!std::exchange(_isDragging, false)) return;
  Released();
}

void GlosariItemSlider::Released() {
  glosariItemDescriptions->DisableAllPanel();
  glosariItemDescriptions->ShowPanel(index);
  // Compared before currentOpenItem is replaced below. A drag that ends on the same card keeps the
  // reader's scroll position.
  if (currentOpenItem != cards.at(index)) glosariItemDescriptions->ResetTextPos();
  // Without this check, an arrow pressed at the end of the row would open and then close the same
  // card, leaving it closed.
  if (index != lastIndex) {
    if (const auto item = cards.at(index)->Get<GlosariItem>()) item->SetOpen(true);
    if (const auto item = cards.at(lastIndex)->Get<GlosariItem>()) item->SetOpen(false);
    if (const auto animator = cards.at(index)->Get<engine::Animator>()) animator->SetController(enableCardAnim);
    if (const auto animator = cards.at(lastIndex)->Get<engine::Animator>()) animator->SetController(disableCardAnim);
  }
  currentOpenItem = cards.at(index);
}

void GlosariItemSlider::SrollButton(int i) {
  if (!canNextButton || !HasCard()) return;
  // Not awaited: the step below happens at once, while the lock on further arrows and drags runs
  // for its 0.35 s.
  SwipeDelay();
  lastIndex = index;
  scrollPos = ArrowStep(scrollPos, _snaps.distance, i != 0);
  // The frame's snapping names the card; the page follows at once, as after a drag.
  const int snapped = SnappedCard(scrollPos, _snaps);
  if (snapped >= 0) index = enableItems[snapped];
  Released();
}

void GlosariItemSlider::Pickup(int indexItem) {
  // Both are child indexes, so locked cards in between do not matter: with children 0, 3 and 4
  // showing and 0 open, a tap on 4 moves to 3.
  if (indexItem == index) return;
  SrollButton(indexItem > index ? 1 : 0);
}

engine::Routine GlosariItemSlider::SwipeDelay() {
  canNextButton = false;
  glosariBackButton->SetInteractable(false);
  co_await engine::Wait(kSwipeDelay);
  canNextButton = true;
  glosariBackButton->SetInteractable(true);
}

}  // namespace game
