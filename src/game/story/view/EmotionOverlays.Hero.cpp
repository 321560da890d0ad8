/*
 * Adapts the emotion overlays to the hero: when her figure is enabled it registers itself with
 * MyInk, clears the overlays and shows the line's emotion. The overrides tell the base class which
 * number the script wants, where the shown number is kept, and at which sorting order overlays and
 * eyes are drawn.
 */
#include "game/story/view/EmotionOverlays.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/HeroSkins.h"
#include "game/story/view/TemplateHost.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {

constexpr int kEyesOrder = 5;
constexpr int kOverlayOrder = 6;
/// For the emotions that reach over the outfit, such as a hand before the face.
constexpr int kRaisedOverlayOrder = 8;
constexpr float kLeavingFadeSpeed = 0.25f;

constexpr int kStoryWithLayerFromBookTwo = 14;
constexpr int kStoryWithScriptedLayer = 21;
constexpr std::string_view kFaceLayerIsGone = "littleFinger";

}  // namespace

REGISTER_COMPONENT(ArrayEmociiGG);

void ArrayEmociiGG::Describe(engine::Schema<ArrayEmociiGG>& schema) {
  schema.Extends<EmotionOverlays>();
  schema.Field("arrayEmociiGG", &ArrayEmociiGG::arrayEmociiGG);
  schema.Field("ForScreenShotGgFace", &ArrayEmociiGG::ForScreenShotGgFace);
}

void ArrayEmociiGG::OnEnable() {
  if (CurrentTemplateHost() == TemplateHost::Wardrobe) return;
  if (!myInk) myInk = MyInk::Find();
  if (!myInk) return;
  SetUpFaceLayer();
  // exchange returns the old value, so the registration with MyInk runs only on the first enable
  // that gets this far.
  if (!std::exchange(isEnableGG, true)) {
    myInk->arrayEmociiGG = this;
    myInk->parentEmocii = parentEmocii;
  }
  // Clearing comes before the panel check, so that with a wardrobe panel open the hero shows no
  // emotion left from an earlier line.
  PutAllAway();
  for (const auto& panel : {myInk->garderobGame, myInk->garderobFaceMenu, myInk->garderobMenu}) {
    if (panel && panel->IsActive()) return;
  }
  if (NumberOfLine() != 0) ShowOnEntry();
}

void ArrayEmociiGG::SetUpFaceLayer() {
  const auto layer = GetNode().Get<ShowLayerOnFace>();
  if (!layer) return;
  // In this story the layer is off in book 1 and on from book 2.
  if (myInk->LVL == kStoryWithLayerFromBookTwo) layer->SetEnabled(myInk->Book > 1);
  if (myInk->LVL == kStoryWithScriptedLayer) {
    layer->isShow = myInk->Vars().IsZero(kFaceLayerIsGone);
    layer->SetEnabled(true);
  }
}

void ArrayEmociiGG::DisableEmociiWhenHidePers() { FadeOut(numEmociiNow, kLeavingFadeSpeed); }

int ArrayEmociiGG::NumberOfLine() const { return myInk->Vars().Fields(InkVar::kHeroEmotion, ",").Int(0); }

int& ArrayEmociiGG::NumberOnScreen() const { return myInk->NumEmotionOfGGNow; }

void ArrayEmociiGG::Prepare(int number) {
  // Story 6 with overlay 20 gives order 8 and overlay 19 gives 6. The order is applied only when
  // EnsureRenderer adds the renderer; an existing one keeps its own.
  const bool isRaised = (myInk->LVL == 6 && number == 20) || (myInk->LVL == 5 && myInk->emociya == 14);
  EnsureRenderer(*Overlay(number), isRaised ? kRaisedOverlayOrder : kOverlayOrder);
  if (const auto eyes = Overlay(number)->Get<ChangeEmociiEyes>()) {
    eyes->myInk = myInk;
    EnsureRenderer(*eyes->_goEyes, kEyesOrder);
  }
}

void ArrayEmociiGG::PutAway(int number) {
  EmotionOverlays::PutAway(number);
  const auto renderer = Overlay(number) ? Overlay(number)->Get<engine::SpriteRenderer>() : nullptr;
  // Drops the picture so that it is not held while hidden; Show then loads it again by address.
  // Overlays beyond the address list keep theirs, as there is no address to reload them from.
  if (renderer && number < std::ssize(_listEmocii)) renderer->sprite = nullptr;
}

// Where this is true, ShiftOrder moves an overlay's children with it, so they keep their place
// relative to it during a cross-fade.
bool ArrayEmociiGG::SortsChildren() const {
  const int story = myInk->LVL;
  return story == 8 || story == 10 || story == 12 ||
         (myInk->inventoryScrypt && myInk->inventoryScrypt->isEyesColorChange);
}

}  // namespace game
