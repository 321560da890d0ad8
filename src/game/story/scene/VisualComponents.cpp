/*
 * Gives scene nodes small visual behaviours that share no state with one another. Some act once,
 * when they start or are enabled; others write a property again in each frame and so win over a
 * value set there earlier; a few wait until their handler is called. They work on the nodes and
 * components set in their fields, or on components of their own node, which has to carry them.
 */
#include "game/story/scene/VisualComponents.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceServices.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Screen.h"
#include "engine/render/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"

namespace game {
namespace {

constexpr engine::Vec2 kNearRightEdge{0.9f, 0.5f};
constexpr float kDragThreshold = 0.1f;
constexpr float kScrollStep = 0.02f;
constexpr auto kZeroingDelay = 0.1s;

// An empty result means that there is no reading, which callers can tell from a tilt of 0.
std::optional<float> CurrentTilt() {
  const auto gravity = engine::PhoneService<engine::ITiltSensor>().Gravity();
  return gravity ? std::optional(gravity->y) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(MeRend);

void MeRend::Describe(engine::Schema<MeRend>& schema) {
  schema.Field("cam", &MeRend::cam).Required();
  schema.Handler("StartAfterMotanie", &MeRend::StartAfterMotanie);
}

void MeRend::OnStart() {
  // The handler may have been called before the start, and then the work is not repeated.
  if (!FirstZapusk) StartAfterMotanie();
}

void MeRend::StartAfterMotanie() {
  // The target gets its size before the camera is switched on, so the camera does not begin by
  // drawing at the old size.
  cam->target->Resize(engine::ScreenSize());
  cam->SetEnabled(true);
  FirstZapusk = true;
}

REGISTER_COMPONENT(FindCam);

void FindCam::OnFrame() {
  const auto camera = engine::Camera::Main();
  if (!camera) return;
  const engine::Vec2 point = camera->ViewportToWorld(kNearRightEdge);
  const float depth = camera->GetNode().WorldPosition().z + 0.5f;
  // Only x lies exactly on the chosen point of the view; y and the depth are halved. With the
  // camera at z = -10 the depth is -9.5, and the node goes to z = -4.75.
  GetNode().SetWorldPosition({point.x, point.y / 2, depth / 2});
}

REGISTER_COMPONENT(Gen_Change_Animation_Speed);

void Gen_Change_Animation_Speed::Describe(engine::Schema<Gen_Change_Animation_Speed>& schema) {
  schema.Field("anim", &Gen_Change_Animation_Speed::_anim).Required();
  schema.Field("speed", &Gen_Change_Animation_Speed::_speed);
  schema.Field("offset", &Gen_Change_Animation_Speed::_offset);
}

void Gen_Change_Animation_Speed::OnStart() {
  _anim->SetParameter("Speed", _speed);
  _anim->SetParameter("Offset", _offset);
}

REGISTER_COMPONENT(Gen_Move_Up);

void Gen_Move_Up::Describe(engine::Schema<Gen_Move_Up>& schema) { schema.Field("animSpeed", &Gen_Move_Up::_animSpeed); }

void Gen_Move_Up::OnStart() { GetNode().Get<engine::Animator>()->SetParameter("Speed", _animSpeed); }

REGISTER_COMPONENT(SpritePicture_To_Canvas);

void SpritePicture_To_Canvas::Describe(engine::Schema<SpritePicture_To_Canvas>& schema) {
  schema.Handler("ConvertToCanvas", &SpritePicture_To_Canvas::ConvertToCanvas);
}

void SpritePicture_To_Canvas::ConvertToCanvas() {
  engine::SpriteRenderer& renderer = *GetNode().Get<engine::SpriteRenderer>();
  engine::Image& image = *GetNode().Get<engine::Image>();
  image.sprite = renderer.sprite;
  image.color = renderer.color;
  // The sprite and the colour have to be copied before this. The component then goes too, as a
  // second conversion would find no renderer to read.
  renderer.Remove();
  Remove();
}

REGISTER_COMPONENT(SpineAddAnim);

void SpineAddAnim::Describe(engine::Schema<SpineAddAnim>& schema) {
  schema.Field("AnimToAdd", &SpineAddAnim::AnimToAdd).Required();
}

// Queued rather than started at once, so a clip that is already playing comes first.
void SpineAddAnim::OnStart() { GetNode().Get<engine::Skeleton>()->Queue(AnimToAdd, true); }

REGISTER_COMPONENT(MoveSpritePicture);

void MoveSpritePicture::Describe(engine::Schema<MoveSpritePicture>& schema) {
  schema.Field("quadRenderer", &MoveSpritePicture::quadRenderer).Required();
  schema.Field("scrollSpeed", &MoveSpritePicture::scrollSpeed);
}

void MoveSpritePicture::OnFrame() {
  // Keeps only the fraction, so the offset stays small however long the game runs. At 3.5 seconds
  // and a speed of 0.5 the product is 1.75 and the offset 0.75.
  quadRenderer->material.offset = {static_cast<float>(std::fmod(engine::GameTime() * scrollSpeed, 1)), 0};
}

REGISTER_COMPONENT(DvizhenieLocation);

REGISTER_COMPONENT(Razmer);

void Razmer::Describe(engine::Schema<Razmer>& schema) {
  schema.Field("Btn", &Razmer::Btn).Required();
  schema.Field("rect", &Razmer::rect).Required();
  schema.Handler("voidPoluchitrazmer", &Razmer::voidPoluchitrazmer);
}

void Razmer::OnStart() { GetNode().SetTag("Btnrazmer"); }

// Copies the size once; if `rect` changes later, the handler has to be called again.
void Razmer::voidPoluchitrazmer() { Btn->SetSize(rect->Size()); }

REGISTER_COMPONENT(ScrollingUPdown);

void ScrollingUPdown::Describe(engine::Schema<ScrollingUPdown>& schema) {
  schema.Field("scrollRect", &ScrollingUPdown::scrollRect).Required();
  schema.Field("panel", &ScrollingUPdown::panel).Required();
}

void ScrollingUPdown::OnFrame() {
  const engine::Input& input = engine::Get<engine::Input>();
  if (!input.IsHeld()) return;
  const engine::Vec2 mousePos = engine::Camera::Main()->ScreenToWorld(input.PointerPosition());
  // Set only in the frame of the press, so the drag is measured from where the finger came down
  // and not from the previous frame.
  if (input.WasPressed()) mousePosOld = mousePos;

  const float drag = mousePos.y - mousePosOld.y;
  const bool scrolls = std::abs(drag) > kDragThreshold;
  panel->SetActive(scrolls);
  // The step is the same however far the finger has moved past the threshold. Pressed at y = 1 and
  // held at 0.8, the drag is -0.2, and each frame adds 0.02 to the position.
  if (scrolls)
    scrollRect->SetVerticalPosition(scrollRect->VerticalPosition() + (drag < 0 ? kScrollStep : -kScrollStep));
}

REGISTER_COMPONENT(VrashenieSTrelki);

REGISTER_COMPONENT(ParticleNewMat);

void ParticleNewMat::Describe(engine::Schema<ParticleNewMat>& schema) {
  schema.Field("particleSystems", &ParticleNewMat::particleSystems).Required();
  schema.Field("AlphaMat", &ParticleNewMat::AlphaMat);
  schema.Field("newShader", &ParticleNewMat::newShader);
  schema.Field("newShaderTraials", &ParticleNewMat::newShaderTraials);
}

void ParticleNewMat::OnEnable() {
  // The blend modes are applied on enabling only, so a later change of these fields shows after
  // the next enabling.
  particleSystems->material.blend = newShader;
  particleSystems->trailMaterial.blend = newShaderTraials;
}

void ParticleNewMat::OnFrame() {
  // Written in each frame because an animation may change `AlphaMat` at any time. Only the alpha
  // is touched, so the materials keep their tint.
  particleSystems->material.color.a = AlphaMat;
  particleSystems->trailMaterial.color.a = AlphaMat;
}

REGISTER_COMPONENT(ProzrachnostDochernihObject);

void ProzrachnostDochernihObject::Describe(engine::Schema<ProzrachnostDochernihObject>& schema) {
  schema.Field("roditel", &ProzrachnostDochernihObject::roditel).Required();
  schema.Field("ThisDochernii", &ProzrachnostDochernihObject::ThisDochernii).Required();
}

// Copies the whole colour and not just the alpha, so a tint of the child's own is lost.
void ProzrachnostDochernihObject::OnFrame() { ThisDochernii->color = roditel->color; }

REGISTER_COMPONENT(RamkaProfil);

void RamkaProfil::Describe(engine::Schema<RamkaProfil>& schema) {
  schema.Field("nameLayer", &RamkaProfil::nameLayer).Required();
}

void RamkaProfil::OnEnable() { GetNode().Get<engine::SpriteRenderer>()->SetSortingLayer(nameLayer); }

REGISTER_COMPONENT(TextForAnyLanguageInEndHistory);

void TextForAnyLanguageInEndHistory::Describe(engine::Schema<TextForAnyLanguageInEndHistory>& schema) {
  schema.Field("text", &TextForAnyLanguageInEndHistory::text).Required();
  schema.Field("textRu", &TextForAnyLanguageInEndHistory::textRu).Required();
  schema.Field("textEng", &TextForAnyLanguageInEndHistory::textEng).Required();
}

void TextForAnyLanguageInEndHistory::OnEnable() {
  // Every language other than Russian gets the English text. The choice is made on enabling, so a
  // change of language shows the next time the label is enabled.
  text->SetText((_l10nService->CurrentLang() == Lang::RU ? textRu : textEng)->GetText());
}

REGISTER_COMPONENT(GetObjectZeroPosition);

void GetObjectZeroPosition::Describe(engine::Schema<GetObjectZeroPosition>& schema) {
  schema.Field("Gotransform", &GetObjectZeroPosition::Gotransform).Required();
  schema.Handler("getZeroPosition", &GetObjectZeroPosition::getZeroPosition);
}

engine::Routine GetObjectZeroPosition::getZeroPosition() {
  // Whatever places or scales the node during this short wait is overridden afterwards. The node's
  // rotation is left alone.
  co_await engine::Wait(kZeroingDelay);
  Gotransform->SetLocalPosition(engine::Vec3(0));
  Gotransform->SetScale(engine::Vec3(1));
}

REGISTER_COMPONENT(Giro);

void Giro::Describe(engine::Schema<Giro>& schema) {
  schema.Field("speed", &Giro::speed);
  schema.Field("GranicaUp", &Giro::GranicaUp);
  schema.Field("GranicaDown", &Giro::GranicaDown);
  schema.Field("newUp", &Giro::newUp);
  schema.Field("newDown", &Giro::newDown);
}

// Taken at each enabling, so the way the phone is held then counts as level. Without a reading the
// base is 0.
void Giro::OnEnable() { nachal = CurrentTilt().value_or(0); }

engine::Vec3 Giro::TargetFor(float tilt) const {
  if (tilt < 0) return tilt > -GranicaUp ? engine::Vec3(0, tilt, 0) : newUp;
  // Below the limit the node follows the tilt itself; from the limit on it heads for the fixed end
  // point. With `GranicaDown` at 0.03, a tilt of 0.02 aims at y = -0.02, and one of 0.03 or more
  // at `newDown`.
  return tilt < GranicaDown ? engine::Vec3(0, -tilt, 0) : newDown;
}

void Giro::OnFrame() {
  const auto current = CurrentTilt();
  // Without a reading the node stays where it is.
  if (!current) return;
  const float tilt = *current - nachal;
  engine::Node& node = GetNode();
  // Each frame covers a share of the remaining way, so the node slows down as it nears the target:
  // a speed of 5 and a frame of 0.02 seconds give a tenth. A tilt of exactly 0 puts it back at the
  // origin at once.
  node.SetLocalPosition(tilt == 0 ? engine::Vec3(0)
                                  : engine::Lerp(node.LocalPosition(), TargetFor(tilt), speed * engine::DeltaTime()));
}

}  // namespace game
