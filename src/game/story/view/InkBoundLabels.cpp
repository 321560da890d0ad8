/*
 * Fills texts and pictures from the story's variables as their nodes are switched on. Each
 * component names or selects a variable in the scene data, and Apply turns its value into a text,
 * an asset address or an index. The values are read once per showing, so a variable that changes
 * later shows only after the node is switched on again.
 */
#include "game/story/view/InkBoundLabels.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/assets/IAssetProvider.h"

namespace game {

REGISTER_COMPONENT(GetVariableFromInk);

void GetVariableFromInk::Describe(engine::Schema<GetVariableFromInk>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("textMesh", &GetVariableFromInk::textMesh).Required();
  schema.Field("variableName", &GetVariableFromInk::variableName).Required();
}

// If the story lacks the variable, the text keeps what it already says.
void GetVariableFromInk::Apply(const InkVariables& vars) {
  if (vars.Has(variableName)) textMesh->SetText(vars.Text(variableName));
}

REGISTER_COMPONENT(GetDataFromInkByVariable);

REGISTER_COMPONENT(GetSpriteFromInkByVariable);

void GetSpriteFromInkByVariable::Describe(engine::Schema<GetSpriteFromInkByVariable>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("image", &GetSpriteFromInkByVariable::image).Required();
  schema.Field("variableName", &GetSpriteFromInkByVariable::variableName).Required();
}

// The variable's text is itself the address of the picture.
void GetSpriteFromInkByVariable::Apply(const InkVariables& vars) { Load(vars.Text(variableName)); }

engine::Routine GetSpriteFromInkByVariable::Load(std::string address) {
  // The image keeps its former picture until the load has finished.
  const auto picture = co_await _assetProvider->Load<engine::Sprite>(address);
  image->sprite = picture;
}

REGISTER_COMPONENT(SpriteByVariableInk);

void SpriteByVariableInk::Describe(engine::Schema<SpriteByVariableInk>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("renderer", &SpriteByVariableInk::_renderer).Required();
  schema.Field("spriteArray", &SpriteByVariableInk::_spriteArray);
  schema.Field("characterSpriteByVariableInk", &SpriteByVariableInk::_characterSpriteByVariableInk);
}

void SpriteByVariableInk::Apply(const InkVariables& vars) {
  // Every setting other than numFace selects by hair colour.
  const bool byFace = _characterSpriteByVariableInk == CharacterSpriteByVariableInk::numFace;
  _renderer->sprite = _spriteArray.at(vars.Int(byFace ? InkVar::kFace : InkVar::kHairColor));
}

REGISTER_COMPONENT(AchievenentEndHistory);

void AchievenentEndHistory::Describe(engine::Schema<AchievenentEndHistory>& schema) {
  schema.Extends<InkBoundComponent>();
  schema.Field("numAchievementInInk", &AchievenentEndHistory::numAchievementInInk).Required();
  schema.Field("thisImage", &AchievenentEndHistory::thisImage).Required();
  schema.Field("activeNoActive", &AchievenentEndHistory::activeNoActive);
  schema.Field("iconImage", &AchievenentEndHistory::iconImage).Required();
  schema.Field("activeNoActiveIcon", &AchievenentEndHistory::activeNoActiveIcon);
  schema.Field("colorText", &AchievenentEndHistory::colorText);
  schema.Field("GOtextAchievement", &AchievenentEndHistory::GOtextAchievement).Required();
  schema.Field("textAchievementRU", &AchievenentEndHistory::textAchievementRU);
  schema.Field("textAchievementEng", &AchievenentEndHistory::textAchievementEng);
  schema.Field("GOtextAboutAchievement", &AchievenentEndHistory::GOtextAboutAchievement).Required();
  schema.Field("textAboutAchievementRU", &AchievenentEndHistory::textAboutAchievementRU);
  schema.Field("textAboutAchievementEng", &AchievenentEndHistory::textAboutAchievementEng);
}

// Despite its name, numAchievementInInk holds the name of a variable, not a number. Its value
// decides between the two looks of the achievement's plate, and the texts follow the current
// language.
void AchievenentEndHistory::Apply(const InkVariables& vars) {
  engine::LogInfo("{}: {}", numAchievementInInk, vars.Text(numAchievementInInk));
  // Zero gives look 0 and everything else look 1, so a value of 3 looks the same as 1. The one
  // index serves the background, the icon and the text colour, so each of those lists needs its
  // two entries in the same order.
  const int look = vars.IsZero(numAchievementInInk) ? 0 : 1;
  thisImage->sprite = activeNoActive[look];
  iconImage->sprite = activeNoActiveIcon[look];
  GOtextAchievement->color = GOtextAboutAchievement->color = colorText[look];

  // Every language but Russian gets the English texts.
  const bool isRussian = _l10nService->CurrentLang() == Lang::RU;
  GOtextAchievement->SetText(isRussian ? textAchievementRU : textAchievementEng);
  GOtextAboutAchievement->SetText(isRussian ? textAboutAchievementRU : textAboutAchievementEng);
}

REGISTER_COMPONENT(SmenitSprite);

void SmenitSprite::Describe(engine::Schema<SmenitSprite>& schema) {
  // Bound by name, so the string has to stay in step with the scene data that refers to it.
  schema.Handler("SmenaSprita", &SmenitSprite::SmenaSprita);
}

REGISTER_COMPONENT(SmenitSpritePlatniiOtvet);

}  // namespace game
