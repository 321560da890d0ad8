/*
 * Prepares the story scene for a window and switches on its panel. The constructor fills a table
 * from window numbers to objects without state, and ShowShopsInStory looks up the number and runs
 * that object's Show on the shared MyInk. The windows with a figure use one template whose steps
 * are fixed at compile time, while the name input and the room shop have sequences of their own.
 */
#include "game/wardrobe/shops/ShopsInStoryInitializer.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"

namespace game {
namespace {

constexpr engine::Vec3 kPosedFigurePosition{0, -0.5f, 0};

// The wardrobe button may be absent from a scene, so it is tested before it is disabled.
void MarkMenuOpen(MyInk& myInk) {
  myInk.StopIdleHint();
  myInk.otkritiMenu = true;
  if (myInk.BtnGarderobActive) myInk.BtnGarderobActive->SetInteractable(false);
}

/// What sets one window with a figure, or in place of one, apart from the others.
struct WindowSteps {
  engine::Ref<engine::Node> MyInk::* panel;
  bool centresFigure = true;
  bool resetsJewelryTint = false;
  bool hidesCharacter = true;
  bool posesHero = false;  ///< Once more a moment later, when her last animation has let go.
};

// The steps are a template argument, so each alias below is a class of its own, and a step it
// leaves out keeps its default. ShopItem, for example, does not move the figure but still hides
// ParentTemplateNPC.
template <WindowSteps Steps>
class FigureWindow : public IShowShopsInStoryInitializer {
 public:
  void Show(MyInk& myInk) const override {
    MarkMenuOpen(myInk);
    myInk.canvas->sortingOrder = CanvasOrder::kStory;
    (myInk.*Steps.panel)->SetActive(true);

    if (Steps.centresFigure) myInk.pers->SetWorldPosition(kPosedFigurePosition);
    // Multiplying by white changes nothing, so the sprite shows in its own colours again.
    if (Steps.resetsJewelryTint && myInk.spritePlayerUkrashenie) myInk.spritePlayerUkrashenie->color = {1, 1, 1, 1};
    if (myInk.parentEmocii) myInk.parentEmocii->SetActive(false);
    if (Steps.hidesCharacter) myInk.ParentTemplateNPC->SetActive(false);
    if (myInk.parentEmociiNPC) myInk.parentEmociiNPC->SetActive(false);
    if (Steps.posesHero) myInk.StartShowPersGarderob();
    myInk.EnableMouseTap->TurnOffTap();
  }
};

// clang-format off
using ChoiseOfAppearance     = FigureWindow<{.panel = &MyInk::garderobMenu, .resetsJewelryTint = true}>;
using ShopHair               = FigureWindow<{.panel = &MyInk::garderobHairMenu, .posesHero = true}>;
using ShopDress              = FigureWindow<{.panel = &MyInk::garderobDressMenu, .posesHero = true}>;
using ShopDecoration         = FigureWindow<{.panel = &MyInk::garderobUkrashenieMenu, .resetsJewelryTint = true, .posesHero = true}>;
using ShopUkrashenieMakiyazh = FigureWindow<{.panel = &MyInk::garderobUkrashenieMakiyazh, .resetsJewelryTint = true, .posesHero = true}>;
using ShopAccessories        = FigureWindow<{.panel = &MyInk::shopAccessories, .posesHero = true}>;
using ShopItem               = FigureWindow<{.panel = &MyInk::CanvasPoluchitPredmet, .centresFigure = false}>;
using ShopNpc                = FigureWindow<{.panel = &MyInk::VneshnostNPC, .hidesCharacter = false}>;
using ShopGG                 = FigureWindow<{.panel = &MyInk::garderobFaceMenu, .posesHero = true}>;  // "GG": the hero.
// clang-format on

class InputNameWindow : public IShowShopsInStoryInitializer {
 public:
  void Show(MyInk& myInk) const override {
    myInk.StopIdleHint();
    myInk.StartzaderzhkaVVodaImeni();
  }
};

// Unlike the figure windows, it moves the location to the origin instead of the hero, and leaves
// the canvas order alone.
class ShopRoom : public IShowShopsInStoryInitializer {
 public:
  void Show(MyInk& myInk) const override {
    myInk.EnableMouseTap->TurnOffTap();
    MarkMenuOpen(myInk);
    myInk.garderobRoom->SetActive(true);
    myInk.raspolozhenieLocacii->SetWorldPosition({0, 0, 0});
  }
};

}  // namespace

// The numbers must agree with the panel order in SkipUnbuiltWindow. There is no entry for 0, 5 or
// 6.
ShopsInStoryInitializer::ShopsInStoryInitializer(MyInk& myInk) : ScenePart(myInk) {
  shops[1] = std::make_unique<ChoiseOfAppearance>();
  shops[2] = std::make_unique<ShopHair>();
  shops[3] = std::make_unique<ShopDress>();
  shops[4] = std::make_unique<InputNameWindow>();
  shops[7] = std::make_unique<ShopDecoration>();
  shops[8] = std::make_unique<ShopUkrashenieMakiyazh>();
  shops[9] = std::make_unique<ShopAccessories>();
  shops[10] = std::make_unique<ShopItem>();
  shops[11] = std::make_unique<ShopNpc>();
  shops[12] = std::make_unique<ShopGG>();
  shops[13] = std::make_unique<ShopRoom>();
}

// With at(), an unknown number throws; operator[] would insert a null pointer and then call
// through it.
void ShopsInStoryInitializer::ShowShopsInStory(int number) { shops.at(number)->Show(_myInk); }

}  // namespace game
