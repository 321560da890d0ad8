/*
 * Small components that set up or animate a template, mostly from fields that its schema fills.
 * Those that react to being enabled do their work again each time the template appears, while the
 * others act on every frame. Two of them also read the story: one passes its layers to the
 * controller, and the other takes its target from a script variable and then moves towards it
 * frame by frame.
 */
#include "game/story/view/TemplateComponents.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
constexpr const char* kHutAnimation = "Animator/AnimGame/DomikBabiYagiNoch";
}

REGISTER_COMPONENT(VkluchitSloi);

void VkluchitSloi::Describe(engine::Schema<VkluchitSloi>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("ObjectForInk", &VkluchitSloi::ObjectForInk);
}

void VkluchitSloi::Apply(const InkVariables& /*vars*/) {
  auto& layers = myInk->VkluchitSloi;
  // Copies no more than the shorter of the two lists holds. Controller entries beyond this
  // template's layers keep what they had.
  std::copy_n(ObjectForInk.begin(), std::min(ObjectForInk.size(), layers.size()), layers.begin());
}

REGISTER_COMPONENT(VzyatMaterialDlyaProkrutki);

void VzyatMaterialDlyaProkrutki::Describe(engine::Schema<VzyatMaterialDlyaProkrutki>& schema) {
  schema.Field("MatOne", &VzyatMaterialDlyaProkrutki::MatOne);
  schema.Field("MatTwo", &VzyatMaterialDlyaProkrutki::MatTwo);
  schema.Field("MatThree", &VzyatMaterialDlyaProkrutki::MatThree);
  schema.Field("MatFour", &VzyatMaterialDlyaProkrutki::MatFour);
  schema.Field("GoMAtOne", &VzyatMaterialDlyaProkrutki::GoMAtOne);
  schema.Field("GoMAtTwo", &VzyatMaterialDlyaProkrutki::GoMAtTwo);
  schema.Field("GoMAtThree", &VzyatMaterialDlyaProkrutki::GoMAtThree);
  schema.Field("GoMAtFour", &VzyatMaterialDlyaProkrutki::GoMAtFour);
}

void VzyatMaterialDlyaProkrutki::OnEnable() {
  for (const auto& [mesh, material] : {std::pair(GoMAtOne, MatOne), std::pair(GoMAtTwo, MatTwo),
                                       std::pair(GoMAtThree, MatThree), std::pair(GoMAtFour, MatFour)}) {
    // A template may use fewer than four meshes, so an empty slot is skipped together with its
    // material.
    if (mesh) mesh->material = material;
  }
}

REGISTER_COMPONENT(ZapuskBoneAnimation);

void ZapuskBoneAnimation::Describe(engine::Schema<ZapuskBoneAnimation>& schema) {
  schema.Field("GO", &ZapuskBoneAnimation::GO).Required();
}

void ZapuskBoneAnimation::OnEnable() { StartShortly(); }

engine::Routine ZapuskBoneAnimation::StartShortly() {
  // The controller is set one frame after the component is enabled, not within OnEnable itself.
  co_await engine::NextFrame();
  GO->SetController(engine::Library().BuiltIn<engine::Animation>(kHutAnimation));
}

REGISTER_COMPONENT(DvizhenieCameri);

void DvizhenieCameri::Describe(engine::Schema<DvizhenieCameri>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("cam", &DvizhenieCameri::cam).Required();
  schema.Field("loc", &DvizhenieCameri::loc).Required();
  schema.Field("ActivateDvizhPriblizh", &DvizhenieCameri::ActivateDvizhPriblizh);
  schema.Field("vkuchit", &DvizhenieCameri::vkuchit);
  schema.Field("speed", &DvizhenieCameri::speed);
  schema.Field("endPoint", &DvizhenieCameri::endPoint);
}

// Only x follows the script. The height stays as the template or an earlier change set it, and z
// is always 0.
void DvizhenieCameri::Apply(const InkVariables& vars) { endPoint = {vars.Float(InkVar::kDriveTargetX), endPoint.y, 0}; }

void DvizhenieCameri::OnFrame() {
  // Nothing moves until the flag is set, and arrival clears it, so each setting gives one journey.
  if (!vkuchit) return;
  // The step is measured from the camera but applied to loc. At speed 3 and a frame of 0.02
  // seconds it covers at most 0.06 units.
  const engine::Vec3 next = engine::MoveToward(cam->GetNode().WorldPosition(), endPoint, speed * engine::DeltaTime());
  loc->SetWorldPosition(next);
  // The comparison is exact, so arrival depends on MoveToward giving back endPoint itself once the
  // rest of the way fits in one step. With a speed of 0 the flag stays set unless the camera is
  // already there.
  if (next != endPoint) return;
  vkuchit = false;
  if (ActivateDvizhPriblizh) ActivateDvizhPriblizh->SetActive(false);
}

REGISTER_COMPONENT(DvizhenieKoles);

void DvizhenieKoles::Describe(engine::Schema<DvizhenieKoles>& schema) {
  schema.Field("speedKoleso", &DvizhenieKoles::speedKoleso);
}

void DvizhenieKoles::OnFrame() {
  // Scaling by the frame time keeps the spin equal at any frame rate: 90 degrees a second is 1.8
  // degrees in a frame of 0.02 seconds.
  GetNode().SetRotation(GetNode().Rotation() + engine::Vec3(0, 0, speedKoleso * engine::DeltaTime()));
}

REGISTER_COMPONENT(EnableBtnOshipbkaSeti);

void EnableBtnOshipbkaSeti::Describe(engine::Schema<EnableBtnOshipbkaSeti>& schema) {
  schema.Field("btnOshibkaSeti", &EnableBtnOshipbkaSeti::btnOshibkaSeti).Required();
}

// The button is enabled on each opening, so a press that disabled it last time does not leave it
// dead.
void EnableBtnOshipbkaSeti::OnEnable() { btnOshibkaSeti->SetInteractable(true); }

REGISTER_COMPONENT(TestKeyboardInput);

void TestKeyboardInput::OnFrame() {
  for (const engine::Keystroke& keystroke : engine::Get<engine::Input>().Keystrokes()) {
    // A keystroke can hold something other than text, for which get_if gives null, so the pointer
    // is tested before it is read.
    const auto* text = std::get_if<std::string>(&keystroke);
    if (text && *text == " ") engine::LogInfo("The space key was pressed");
  }
}

}  // namespace game
