#pragma once

#include "engine/assets/LoadHandle.h"
#include "engine/scene/Component.h"

namespace engine {
class ScreenBlurPass;
}

namespace game {

class ScriptPromezhutochnoiSceni;

/// Lives across scenes and gives other scripts one slot per kind of hosted asset, for the handle
/// of its latest load. Whoever fills a slot also sees to its release.
class RemoteAssetHolder : public engine::Component {
 public:
  static void Describe(engine::Schema<RemoteAssetHolder>& schema);

  /// The one that the loading scene left behind; empty before that scene.
  static engine::Ref<RemoteAssetHolder> Find();

  // The hero.
  engine::LoadHandle spriteFaceAddress;
  engine::LoadHandle TxtspriteFaceAddress;  ///< The bundle file of the hero's faces.
  engine::LoadHandle spriteEyesAddress;
  engine::LoadHandle spriteHairAddress;
  engine::LoadHandle spriteDressAddress;
  engine::LoadHandle spriteDressVostAddress;    ///< The dress being restored.
  engine::LoadHandle spriteUkrasheniyaAddress;  ///< Jewellery.
  engine::LoadHandle accessoriesAddress;
  engine::LoadHandle EmociiAddress;        ///< Emotions.
  engine::LoadHandle spriteEmociiAddress;  ///< The emotion shown.
  engine::LoadHandle NeitralAddress;       ///< The neutral emotion.

  // The other characters.
  engine::LoadHandle sprieNPCAddress;
  engine::LoadHandle EmociiNPCAddress;
  engine::LoadHandle spriteVneshnostNPSShop;  ///< A character's look in its shop.

  // The story scene.
  engine::LoadHandle locAddress;  ///< The location.
  engine::LoadHandle TxtLocAddress;
  engine::LoadHandle katAddress;             ///< The cut-scene.
  engine::LoadHandle spritePredmetyAddress;  ///< Items.
  engine::LoadHandle melodyClipAddressOne;
  engine::LoadHandle audioClipAddressOne;

  // The loading scene between the story page and a story.
  engine::LoadHandle templatePromezhutochnoiSceni;
  engine::LoadHandle ObjectForLoadingSceneAddress;
  engine::Ref<ScriptPromezhutochnoiSceni> scriptPromezhutochnoi;

  // The menus.
  engine::LoadHandle coverAddress;
  engine::LoadHandle StartGameOblozka;      ///< The story page's cover.
  engine::LoadHandle miniaturiKatInProfil;  ///< Cut-scene thumbnails in the profile.
  engine::LoadHandle StatsHistoryMainMenu;
  engine::LoadHandle GroupSpriteIcoForAchievementInMainMenu;
  engine::LoadHandle OutfitPreviewSpriteThingAddress;
  engine::LoadHandle OutfitMiniSpriteThingAddress;
  engine::LoadHandle shopAddress;  ///< The menu bar.
  engine::LoadHandle barAddress;
  engine::LoadHandle everyDayNagradaAddress;  ///< The daily reward.
  engine::LoadHandle spriteOboiAddress;       ///< Wallpapers.
  engine::LoadHandle musicInMainMenuAddress;

  // The fortune wheel.
  engine::LoadHandle FortuneWellAddress;
  engine::LoadHandle FortuneSpriteThingAddress;
  engine::LoadHandle FortunePreviewSpriteThingAddress;
  engine::LoadHandle FortunePreviewObjectThingAddress;

  // The two screen blurs; never null once the holder has been created.
  engine::ScreenBlurPass* mobileBlur = nullptr;
  engine::ScreenBlurPass* mobileTwoBlur = nullptr;

  /// Gives both blurs the amounts that the menus use.
  void ResetBlur() const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Ref<engine::Node> _holderObject;
};

}  // namespace game
