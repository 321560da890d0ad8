/*
 * Makes the props of a location follow the variables of the running story. The components that are
 * bound to the script get its variables through `Apply`, and there either switch nodes at once or
 * start a routine that finishes the change after a delay. Several also hand their nodes to
 * `myInk`, so that the controller can reach them. The others depend on the script less directly:
 * the vehicle just moves while it is enabled, the picture selector can read a saved state as text,
 * and the template component first asks which host is showing.
 */
#include "game/story/scene/SceneProps.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryRules.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/view/TemplateHost.h"
#include "game/wardrobe/engine/Controls.h"
#include "game/wardrobe/screens/PerenosInventory.h"

namespace game {
namespace {

/// Values of `InkVar::kVehicle`.
enum class VehicleStep { None, Drive, Car, Bush };
constexpr auto kActivatorTime = 0.1s;
// Shorter than `kDrivingTime`, so the script's variable is back at 0 while the vehicle is still on
// its way.
constexpr auto kVehicleStepTime = 2s;
constexpr auto kDrivingTime = 5s;
constexpr float kParkedCarX = 2.3f;

constexpr int kStoryWithSavedPicture = 8;

}  // namespace

REGISTER_COMPONENT(PeredachaJbjectInInkSkript);

void PeredachaJbjectInInkSkript::Describe(engine::Schema<PeredachaJbjectInInkSkript>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("ObjectForInk", &PeredachaJbjectInInkSkript::ObjectForInk).Required();
}

void PeredachaJbjectInInkSkript::Apply(const InkVariables& vars) {
  myInk->objectFromLocation = ObjectForInk;
  // The object is registered whatever the variable says; only the choice of the controller depends
  // on it.
  if (vars.Is(InkVar::kPropAppearance, PropState::InPlace))
    ObjectForInk->Get<engine::Animator>()->SetController(myInk->poyavlenie);
}

REGISTER_COMPONENT(CarGo);

void CarGo::Describe(engine::Schema<CarGo>& schema) {
  schema.Field("speed", &CarGo::speed);
  schema.Field("CarAnimator", &CarGo::CarAnimator);
  schema.Field("Koleso1RigtAnimator", &CarGo::Koleso1RigtAnimator);
  schema.Field("Koleso2RigtAnimator", &CarGo::Koleso2RigtAnimator);
}

void CarGo::OnStart() { Drive(); }

engine::Routine CarGo::Drive() {
  SetAnimated(true);
  co_await engine::Wait(kDrivingTime);
  SetAnimated(false);
  // Ends the movement as well, because `OnFrame` does the moving. At a speed of 2 the vehicle has
  // by then covered about 10 units.
  SetEnabled(false);
}

void CarGo::SetAnimated(bool isAnimated) {
  for (const auto& animator : {CarAnimator, Koleso1RigtAnimator, Koleso2RigtAnimator}) {
    // The animators are optional fields, so a vehicle may lack wheels or a body animation.
    if (animator) animator->SetEnabled(isAnimated);
  }
}

void CarGo::OnFrame() {
  engine::Node& node = GetNode();
  // Built from the rotation alone, with no offset and a scale of 1, so the direction has length 1
  // and a scaled vehicle still covers `speed` units a second.
  const engine::Vec2 forward = engine::Affine::From({}, node.Rotation(), engine::Vec2(1)).xAxis;
  node.SetWorldPosition(node.WorldPosition() + engine::Vec3(forward * speed * engine::DeltaTime(), 0));
}

REGISTER_COMPONENT(ActivAvtobus);

void ActivAvtobus::Describe(engine::Schema<ActivAvtobus>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("Activator", &ActivAvtobus::Activator).Required();
  schema.Field("carGo", &ActivAvtobus::carGo);
  schema.Field("JackCar", &ActivAvtobus::JackCar);
  schema.Field("kust", &ActivAvtobus::kust);
}

void ActivAvtobus::Apply(const InkVariables& vars) {
  // Also in the middle of a sequence, which a restored story may be in.
  myInk->ActivAvtobus = Activator;
  // With no step asked for, the trigger goes after 0.1 seconds instead of the two seconds that
  // `EndStep` takes.
  if (vars.Is(InkVar::kVehicle, VehicleStep::None)) HideActivator();
  if (vars.Is(InkVar::kVehicle, VehicleStep::Drive) && carGo) carGo->SetEnabled(true);
  if (vars.Is(InkVar::kVehicle, VehicleStep::Car)) SetShown(JackCar, true);
  if (vars.Is(InkVar::kVehicle, VehicleStep::Bush)) SetShown(kust, true);
  // Runs for each value, including `None`, and this method does not wait for it.
  EndStep();
}

engine::Routine ActivAvtobus::HideActivator() {
  co_await engine::Wait(kActivatorTime);
  Activator->SetActive(false);
}

engine::Routine ActivAvtobus::EndStep() {
  co_await engine::Wait(kVehicleStepTime);
  // Back to `None`, so that the next `Apply` does not play the same step again.
  myInk->Vars().Set(InkVar::kVehicle, 0);
  // The bush leaves with its step, while `JackCar` stays as the step left it.
  SetShown(kust, false);
  Activator->SetActive(false);
}

REGISTER_COMPONENT(ProverkaAVtobusKarJack);

void ProverkaAVtobusKarJack::Describe(engine::Schema<ProverkaAVtobusKarJack>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("Avtobus", &ProverkaAVtobusKarJack::Avtobus);
  schema.Field("CarJack", &ProverkaAVtobusKarJack::CarJack);
}

void ProverkaAVtobusKarJack::Apply(const InkVariables& vars) {
  // Comes before the variables are looked at, so taps go off even when neither the bus nor the car
  // needs a change.
  myInk->EnableMouseTap->TurnOffTap();
  if (vars.Is(InkVar::kBusGone, 1)) SetShown(Avtobus, false);
  if (!vars.Is(InkVar::kCarPresent, 1) || !CarJack) return;
  CarJack->SetActive(true);
  // A running animator could go on writing the car's position and undo the placing below, which
  // changes x and keeps y and z.
  if (const auto animator = CarJack->Get<engine::Animator>()) animator->SetEnabled(false);
  const engine::Vec3 position = CarJack->WorldPosition();
  CarJack->SetWorldPosition({kParkedCarX, position.y, position.z});
}

REGISTER_COMPONENT(EnableObjectFromVariableInInk);

void EnableObjectFromVariableInInk::Describe(engine::Schema<EnableObjectFromVariableInInk>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("VariableName", &EnableObjectFromVariableInInk::VariableName).Required();
  schema.Field("Target", &EnableObjectFromVariableInInk::Target).Required();
}

void EnableObjectFromVariableInInk::Apply(const InkVariables& vars) {
  engine::LogInfo("{}", vars.Text(VariableName));
  // Only 0 and 1 have an effect: at 2, for instance, the target stays as it was.
  if (vars.IsZero(VariableName)) Target->SetActive(true);
  if (vars.Is(VariableName, 1)) Target->SetActive(false);
}

// Searches the text instead of parsing it. The quotes keep `seen` from matching inside `unseen`,
// and the character after the 1 keeps a value such as 12 from counting as 1. That character is a
// comma, or a closing brace when the variable is the last of its object. The match is exact, so a
// space after the colon would hide the flag.
bool SavedStateHasFlag(std::string_view state, std::string_view variable) {
  return engine::Contains(state, fmt::format(R"("{}":1,)", variable)) ||
         engine::Contains(state, fmt::format(R"("{}":1}})", variable));
}

REGISTER_COMPONENT(SelectSpriteByVariable);

void SelectSpriteByVariable::Describe(engine::Schema<SelectSpriteByVariable>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("VariableFromInk", &SelectSpriteByVariable::VariableFromInk).Required();
  schema.Field("sprites", &SelectSpriteByVariable::sprites);
  schema.Field("spriteRenderer", &SelectSpriteByVariable::spriteRenderer).Required();
  schema.Field("inHistory", &SelectSpriteByVariable::inHistory);
}

void SelectSpriteByVariable::OnEnable() {
  // Outside a story the base class is not called at all, and the save answers instead of the
  // running script.
  if (inHistory) return InkBoundComponent::OnEnable();
  const Slot& slot = _progressService->GetCurrentSlot(kStoryWithSavedPicture);
  engine::LogInfo("Garderob");
  engine::LogInfo("{}", slot.Chapter);
  const bool isSet = SavedStateHasFlag(slot.Progress->ChapterProgress.value_or(""), VariableFromInk);
  engine::LogInfo("Garderob {}", isSet ? "11111" : "22222");
  // An unset flag leaves the renderer with the picture it already has. A set one needs at least
  // two entries in `sprites`, since `at` throws otherwise.
  if (isSet) spriteRenderer->sprite = sprites.at(1);
}

void SelectSpriteByVariable::Apply(const InkVariables& vars) {
  // The variable is an index from 0: the value 2 picks the third picture, and a value outside the
  // list throws.
  spriteRenderer->sprite = sprites.at(vars.Int(VariableFromInk));
}

REGISTER_COMPONENT(TemplateDressHairFindMyInk);

void TemplateDressHairFindMyInk::Describe(engine::Schema<TemplateDressHairFindMyInk>& schema) {
  schema.Field("Dress", &TemplateDressHairFindMyInk::Dress);
  schema.Field("Hair", &TemplateDressHairFindMyInk::Hair);
  schema.Field("Accesuar", &TemplateDressHairFindMyInk::Accesuar);
}

void TemplateDressHairFindMyInk::OnEnable() {
  const TemplateHost host = CurrentTemplateHost();
  // The controller is looked up only when a story is the host. The flags are independent, and a
  // template enabled later replaces the one registered before it.
  if (const auto myInk = host == TemplateHost::Story ? MyInk::Find() : nullptr) {
    if (Dress) myInk->templateDress = GetNode();
    if (Hair) myInk->templateHair = GetNode();
    if (Accesuar) myInk->templateAccesuar = GetNode();
  }
  const auto camera = host == TemplateHost::Wardrobe ? engine::FindTagged("MainCamera") : nullptr;
  // The wardrobe is told of the outfit and the hairstyle, but not of an accessory.
  if (auto* wardrobe = camera ? camera->As<PerenosInventory>() : nullptr) {
    if (Dress) wardrobe->templateDress = GetNode();
    if (Hair) wardrobe->templateHair = GetNode();
  }
}

}  // namespace game
