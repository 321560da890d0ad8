#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/di/Container.h"
#include "game/story/view/InkBoundComponent.h"

namespace engine {
class Image;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class IAssetProvider;
class IL10nService;

// Labels and pictures that show what a variable of the script holds.

/// Shows a variable's text. The label keeps its own when the story has no such variable.
class GetVariableFromInk : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<GetVariableFromInk>& schema);

  engine::Ref<engine::Text> textMesh;
  std::string variableName;

 protected:
  void Apply(const InkVariables& vars) override;
};

/// The same, under the name that the end screens use.
class GetDataFromInkByVariable : public GetVariableFromInk {};

/// Shows the picture whose address a variable holds.
class GetSpriteFromInkByVariable : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<GetSpriteFromInkByVariable>& schema);

  engine::Ref<engine::Image> image;
  std::string variableName;

 protected:
  void Apply(const InkVariables& vars) override;

 private:
  engine::Routine Load(std::string address);

  engine::Inject<IAssetProvider> _assetProvider;
};

/// The variables by which a hero's template may pick a picture.
enum class CharacterSpriteByVariableInk { numFace, numForHairColor };
constexpr auto EnumNames(CharacterSpriteByVariableInk) { return std::array{"numFace", "numForHairColor"}; }

/// Picks a picture by the hero's face or hair colour.
class SpriteByVariableInk : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<SpriteByVariableInk>& schema);

 protected:
  void Apply(const InkVariables& vars) override;

 private:
  engine::Ref<engine::SpriteRenderer> _renderer;
  std::vector<std::shared_ptr<engine::Sprite>> _spriteArray;
  CharacterSpriteByVariableInk _characterSpriteByVariableInk = CharacterSpriteByVariableInk::numFace;
};

/// An achievement's tile at the end of a story. Each pair holds the closed look and then the open one.
class AchievenentEndHistory : public InkBoundComponent {
 public:
  static void Describe(engine::Schema<AchievenentEndHistory>& schema);

  std::string numAchievementInInk;  ///< The variable; anything but 0 opens the tile.
  engine::Ref<engine::Image> thisImage;
  std::array<std::shared_ptr<engine::Sprite>, 2> activeNoActive;
  engine::Ref<engine::Image> iconImage;
  std::array<std::shared_ptr<engine::Sprite>, 2> activeNoActiveIcon;
  std::array<engine::Color, 2> colorText;
  engine::Ref<engine::Text> GOtextAchievement;  ///< The title.
  std::string textAchievementRU;
  std::string textAchievementEng;
  engine::Ref<engine::Text> GOtextAboutAchievement;  ///< The description.
  std::string textAboutAchievementRU;
  std::string textAboutAchievementEng;

 protected:
  void Apply(const InkVariables& vars) override;

 private:
  engine::Inject<IL10nService> _l10nService;
};

/// "Change the picture": older choice buttons carry and call it, but it has no effect.
class SmenitSprite : public engine::Component {
 public:
  static void Describe(engine::Schema<SmenitSprite>& schema);

  void SmenaSprita() {}
};

/// The same on a paid choice.
class SmenitSpritePlatniiOtvet : public SmenitSprite {};

}  // namespace game
