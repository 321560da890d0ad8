#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "game/extras/GlossaryData.h"
#include "game/extras/glossary/GlosariRules.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class Glosari;
class IL10nService;

/// One card of the item glossary: its closed and open looks, and its name and description in every language, which
/// it writes into its titles and its description panel whenever it is switched on.
class GlosariItem : public engine::Component {
 public:
  static void Describe(engine::Schema<GlosariItem>& schema);

  /// Open: the card's colours show and its titles are opaque; closed: a paler look.
  void SetOpen(bool open);

  engine::Ref<engine::Image> closeEffectObject;
  engine::Ref<engine::Image> openEffectObject;
  engine::Ref<engine::Text> title1;
  engine::Ref<engine::Text> title2;
  engine::Ref<engine::Text> description;
  LanguageForGlossary texts;

 protected:
  void OnEnable() override;

 private:
  engine::Inject<IL10nService> _l10nService;
};

/// The description panels of one category page, one per card, in the carousel's order.
class GlosariItemDescriptions : public engine::Component {
 public:
  static void Describe(engine::Schema<GlosariItemDescriptions>& schema);

  void DisableAllPanel();
  void ShowPanel(int card);
  /// Scrolls every panel's text back to its start.
  void ResetTextPos();

  std::vector<engine::Ref<engine::Node>> desriptions;
  std::vector<engine::Ref<engine::ScrollView>> rectTransform;
};

/// The carousel of one category page: the unlocked cards side by side, the open one large in the middle, turned by
/// its arrows, a tap on a neighbouring card or a drag.
class GlosariItemSlider : public engine::Component, public engine::DragListener {
 public:
  static constexpr engine::Seconds kSwipeDelay{0.35};
  static constexpr float kApproach = 0.1f;  ///< Of the way to its rest, a frame.
  static constexpr float kClosedScale = 0.8f;

  static void Describe(engine::Schema<GlosariItemSlider>& schema);

  /// 0 the previous card, anything else the next.
  void SrollButton(int i);
  /// A tap on the card that is child `indexItem`: towards it, by one.
  void Pickup(int indexItem);

  bool HasCard() const { return !enableItems.empty(); }
  engine::Ref<engine::Node> currentOpenItem;

  void OnDragBegin(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnDragEnd(engine::PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  engine::Routine SwipeDelay();
  void Released();
  void Arrange();

  engine::Ref<engine::Node> _cardsParent;
  float _spacing = 420;
  int itemsNum = 0;
  engine::Ref<Glosari> glosari;
  engine::Ref<GlosariItemDescriptions> glosariItemDescriptions;
  engine::Ref<engine::Node> emptyObject;
  engine::Ref<engine::Button> glosariBackButton;
  engine::Controller enableCardAnim;
  engine::Controller disableCardAnim;

  std::vector<engine::Ref<engine::Node>> cards;
  std::vector<int> enableItems;
  CarouselSnaps _snaps;
  float scrollPos = 0;
  int index = 0;
  int lastIndex = 0;
  bool canNextButton = true;
  bool firstOpen = false;
  bool _isDragging = false;
};

}  // namespace game
