/*
 * Dresses templates in the player's chosen look at the moment they are switched on. The skeleton
 * and sprite skins take a HeroLook, which comes from the story or from the preferences, while the
 * components derived from InkBoundComponent read the story's variables in Apply. The choices serve
 * as indexes into lists filled in the scene data. These are read with at(), so a number beyond its
 * list throws instead of showing a wrong picture.
 */
#include "game/story/view/HeroSkins.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/TemplateHost.h"
#include "game/wardrobe/data/WardrobeService.h"

namespace game {

// The host decides the source. Within the story the numbers are read live from its variables, and
// MyInk has to exist there because the result of Find is dereferenced unchecked.
HeroLook HeroLook::Current() {
  if (CurrentTemplateHost() == TemplateHost::Story) {
    MyInk& myInk = *MyInk::Find();
    const InkVariables vars = myInk.Vars();
    return {.face = vars.Int(InkVar::kFace),
            .wardrobe = WardrobeService::ReadWardrobeIndexFromInk(myInk),
            .eyes = vars.Int(InkVar::kEyes),
            .hairColor = vars.Int(InkVar::kHairColor)};
  }
  // One string holds three numbers in a fixed order: "2-1-3" means face 2, wardrobe 1 and eyes 3.
  // Hair colour has a preference of its own.
  const InkFields stored(pref::kLookOutsideStory,
                         engine::Split(engine::Prefs().GetString(pref::kLookOutsideStory), "-"));
  // Hair colour stays empty when its preference does not parse as a number, which lets the reader
  // keep a value of its own.
  return {.face = stored.Int(0),
          .wardrobe = stored.Int(1),
          .eyes = stored.Int(2),
          .hairColor = engine::TryParseInt(engine::Prefs().GetString(pref::kHairColorOutsideStory))};
}

REGISTER_COMPONENT(ChangeSkinSpine);

void ChangeSkinSpine::Describe(engine::Schema<ChangeSkinSpine>& schema) {
  schema.Field("skeletonAnimation", &ChangeSkinSpine::skeletonAnimation);
  schema.Field("isEyesChanged", &ChangeSkinSpine::isEyesChanged);
  schema.Field("isGarderodChanged", &ChangeSkinSpine::isGarderodChanged);
}

void ChangeSkinSpine::OnEnable() {
  if (!skeletonAnimation) skeletonAnimation = GetNode().Get<engine::Skeleton>();
  const HeroLook look = HeroLook::Current();
  // The name must match a skin in the skeleton's data. With face 2, wardrobe 3 and eyes 1, and
  // only isEyesChanged set, it becomes "2-0-1".
  nameSkin = fmt::format("{}-{}-{}", look.face, isGarderodChanged ? look.wardrobe : 0, isEyesChanged ? look.eyes : 0);
  skeletonAnimation->SetSkin(nameSkin);
  // Slots can keep the attachments of the former skin, so they are reset once the new one is set.
  skeletonAnimation->ResetSlots();
}

void NewEyesForSprite::Describe(engine::Schema<NewEyesForSprite>& schema) {
  schema.Field("spriteEyes", &NewEyesForSprite::spriteEyes);
}

void NumEyesInInk::Describe(engine::Schema<NumEyesInInk>& schema) {
  schema.Field("GOnumEyesInInk", &NumEyesInInk::GOnumEyesInInk);
}

void NumFaceInInk::Describe(engine::Schema<NumFaceInInk>& schema) {
  schema.Field("GOnumFaceInInk", &NumFaceInInk::GOnumFaceInInk);
  schema.Field("numEyesInInk", &NumFaceInInk::numEyesInInk);
}

REGISTER_COMPONENT(ChangeSkinSprite);

void ChangeSkinSprite::Describe(engine::Schema<ChangeSkinSprite>& schema) {
  schema.Field("sRenderer", &ChangeSkinSprite::sRenderer);
  schema.Field("spriteFace", &ChangeSkinSprite::spriteFace);
  schema.Field("spriteEyes", &ChangeSkinSprite::spriteEyes);
  schema.Field("sRendererEyes", &ChangeSkinSprite::sRendererEyes);
  // The scene data knows this field, and the hair list below, without the leading underscore of
  // the member.
  schema.Field("NewEyesForSprite", &ChangeSkinSprite::_NewEyesForSprite);
  schema.Field("sRendererHair", &ChangeSkinSprite::sRendererHair);
  schema.Field("NewHairForSprite", &ChangeSkinSprite::_NewHairForSprite);
  schema.Field("boolGO", &ChangeSkinSprite::boolGO);
  schema.Field("objectsSwitchGardeob", &ChangeSkinSprite::objectsSwitchGardeob);
  schema.Field("SwitchGarderob", &ChangeSkinSprite::SwitchGarderob);
}

void ChangeSkinSprite::OnEnable() {
  if (!sRenderer) sRenderer = GetNode().Get<engine::SpriteRenderer>();
  const HeroLook look = HeroLook::Current();
  // Without a stored colour the last number is kept, which is 0 at first.
  numHair = look.hairColor.value_or(numHair);
  if (!spriteFace.empty()) sRenderer->sprite = spriteFace.at(look.face);
  // Writes to the same renderer as the face, so when both lists are filled the eyes must come
  // second to win.
  if (!spriteEyes.empty()) sRenderer->sprite = spriteEyes.at(look.eyes);
  // The face picks the group and the eye number the picture within it: face 1 and eyes 2 give the
  // third picture of the second group.
  if (!_NewEyesForSprite.empty()) sRendererEyes->sprite = _NewEyesForSprite.at(look.face).spriteEyes.at(look.eyes);
  if (!_NewHairForSprite.empty()) sRendererHair->sprite = _NewHairForSprite.at(numHair);
  if (boolGO) SwitchObjectsOn(look);
}

// Goes from wardrobe to face to eyes. Both wardrobe lists need an entry for the chosen number,
// while the lists inside an entry may be empty. Objects are only switched on here; those already
// on stay on.
void ChangeSkinSprite::SwitchObjectsOn(const HeroLook& look) {
  objectsSwitchGardeob.at(look.wardrobe)->SetActive(true);
  const NumFaceInInk& wardrobe = SwitchGarderob.at(look.wardrobe);
  if (!wardrobe.GOnumFaceInInk.empty()) wardrobe.GOnumFaceInInk.at(look.face)->SetActive(true);
  // Empty when this wardrobe has no objects that differ by eyes. A single face can also go without
  // them, which the check further down allows.
  if (wardrobe.numEyesInInk.empty()) return;
  const auto& eyes = wardrobe.numEyesInInk.at(look.face).GOnumEyesInInk;
  if (!eyes.empty()) eyes.at(look.eyes)->SetActive(true);
}

REGISTER_COMPONENT(ChangeEmociiEyes);

void ChangeEmociiEyes::Describe(engine::Schema<ChangeEmociiEyes>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("goEyes", &ChangeEmociiEyes::_goEyes).Required();
  schema.Field("spriteEyesList", &ChangeEmociiEyes::spriteEyesList).Address();
}

void ChangeEmociiEyes::Apply(const InkVariables& vars) { LoadEyes(spriteEyesList.at(vars.Int(InkVar::kEyes))); }

// The address is taken by value so that the coroutine owns it across the wait.
engine::Routine ChangeEmociiEyes::LoadEyes(std::string address) {
  const auto handleEyes = engine::Library().Load<engine::Sprite>(address);
  if (const auto picture = co_await handleEyes) {
    _goEyes->Get<engine::SpriteRenderer>()->sprite = picture;
  } else {
    engine::LogError("Не удалось загрузить спрайт: {}", handleEyes.Error());
  }
  // Reached after success and failure alike, so each load gives its handle back.
  handleEyes.Release();
}

// Clears the picture so that the next showing does not start with the old eyes while new ones
// load. The node or its renderer may be absent.
void ChangeEmociiEyes::OnDisable() {
  if (const auto renderer = _goEyes ? _goEyes->Get<engine::SpriteRenderer>() : nullptr) renderer->sprite = nullptr;
}

REGISTER_COMPONENT(ChangeEmociiEyesNew);

void ChangeEmociiEyesNew::Describe(engine::Schema<ChangeEmociiEyesNew>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("SRenderer", &ChangeEmociiEyesNew::SRenderer).Required();
}

// The pictures come from the level's table instead of the component, so one template can serve
// levels with different eyes.
void ChangeEmociiEyesNew::Apply(const InkVariables& vars) {
  SRenderer->sprite = myInk->Level().EyesForHistory.at(vars.Int(InkVar::kEyes));
}

REGISTER_COMPONENT(LitleGvenGetEyesAndHair);

void LitleGvenGetEyesAndHair::Describe(engine::Schema<LitleGvenGetEyesAndHair>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("hairs", &LitleGvenGetEyesAndHair::hairs);
  schema.Field("eyes", &LitleGvenGetEyesAndHair::eyes);
}

// Either list may be left empty when the variant does not vary in that respect.
void LitleGvenGetEyesAndHair::Apply(const InkVariables& vars) {
  if (!hairs.empty()) hairs.at(vars.Int(InkVar::kHairColor))->SetActive(true);
  if (!eyes.empty()) eyes.at(vars.Int(InkVar::kEyes))->SetActive(true);
}

REGISTER_COMPONENT(LitleGvenGetDifferentEyes);

void LitleGvenGetDifferentEyes::Describe(engine::Schema<LitleGvenGetDifferentEyes>& schema) {
  schema.Field("litleGvenGet", &LitleGvenGetDifferentEyes::litleGvenGet).Required();
  schema.Field("thisSR", &LitleGvenGetDifferentEyes::thisSR).Required();
}

void LitleGvenGetDifferentEyes::OnEnable() {
  // Takes entry 0 whatever eyes the player chose, and reads the picture only at this moment. The
  // list needs at least one entry.
  thisSR->sprite = litleGvenGet->eyes.at(0)->Get<engine::SpriteRenderer>()->sprite;
}

REGISTER_COMPONENT(ShowLayerOnFace);

void ShowLayerOnFace::Describe(engine::Schema<ShowLayerOnFace>& schema) {
  schema.Field("showLayer", &ShowLayerOnFace::showLayer).Required();
  schema.Field("isShow", &ShowLayerOnFace::isShow);
}

// The flag is applied on being switched on; changing it later has no effect on the layer until the
// next time.
void ShowLayerOnFace::OnEnable() { showLayer->SetActive(isShow); }

REGISTER_COMPONENT(EmociiOberron);

void EmociiOberron::Describe(engine::Schema<EmociiOberron>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("spriteRenderer", &EmociiOberron::spriteRenderer).Required();
  schema.Field("sprite", &EmociiOberron::sprite);
  schema.Field("containsName", &EmociiOberron::containsName);
}

// A partial match of the template's name is enough. Without a match the renderer keeps the picture
// it has, so entry 0 is never assigned here.
void EmociiOberron::Apply(const InkVariables& /*vars*/) {
  if (myInk->templateNPC && engine::Contains(myInk->templateNPC->Name(), containsName))
    spriteRenderer->sprite = sprite.at(1);
}

}  // namespace game
