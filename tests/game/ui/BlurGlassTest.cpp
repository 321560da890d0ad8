/*
 * Checks the glass bar that a component on a camera builds, along with a small light rotator. The
 * scene tests place the component from YAML and step the world, then look up by path the nodes it
 * has made under its own root. Switching the component off and on is the main theme: the capture
 * texture, the capture camera and the lens material must go with it, and the bar must not be built
 * twice.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderMaterial.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/ui/effects/BlurGlassSceneSetup.h"
#include "tests/engine/WorldTest.h"

namespace game {
namespace {

using engine::FindNode;

TEST(BlurGlass, TheBlurTextureIsScaledAndNeverBelow64) {
  EXPECT_EQ(BlurTextureSide(0.15f, 480), 72);
  EXPECT_EQ(BlurTextureSide(0.15f, 800), 120);
  // 0.15 of 320 is 48, which is raised to the minimum of 64.
  EXPECT_EQ(BlurTextureSide(0.15f, 320), 64);
  EXPECT_EQ(BlurTextureSide(0.5f, 2400), 1200);
  // Half of 129 is 64.5, and the fraction is dropped.
  EXPECT_EQ(BlurTextureSide(0.5f, 129), 64);
}

class BlurGlassSceneTest : public engine::WorldTest {};

TEST_F(BlurGlassSceneTest, BuildsOneBarHoweverOftenItIsEnabledAndReleasesItsCaptureWhenDisabled) {
  // Set before the component starts, as the texture is sized from the screen: 0.15 of 480 x 800
  // gives 72 x 120.
  engine::Get<engine::Screen>().size = {480, 800};
  const engine::Ref<engine::Node> eye = Place("{name: Eye, Camera: {}, BlurGlassSceneSetup: {blurTextureScale: 0.15}}");
  const engine::Ref<BlurGlassSceneSetup> glass = eye->Get<BlurGlassSceneSetup>();
  world.Step();
  ASSERT_TRUE(glass->blurRenderTexture);
  EXPECT_EQ(glass->blurRenderTexture->Size(), engine::Vec2(72, 120));
  EXPECT_TRUE(eye->Find("GlassBlurCaptureCamera"));

  glass->SetEnabled(false);
  world.Step();
  EXPECT_FALSE(glass->blurRenderTexture);
  EXPECT_FALSE(eye->Find("GlassBlurCaptureCamera"));
  glass->SetEnabled(true);
  world.Step();
  const engine::Ref<engine::Node> canvas = FindNode("GlassmorphismDemoRoot/GlassCanvas");
  ASSERT_TRUE(canvas);
  // A second bar from the second enabling would make this 2.
  EXPECT_EQ(canvas->ChildCount(), 1);
  EXPECT_TRUE(canvas->Find("BottomTabBar/LiquidLensButton/LensSheen"));

  glass->lensShape = LensShape::Capsule;
  // A changed field does not reach the nodes already built until Rebuild is called. The lens is
  // then looked up again by its path.
  glass->Rebuild();
  world.Step();
  const engine::Ref<engine::Node> lens = FindNode("GlassmorphismDemoRoot/GlassCanvas/BottomTabBar/LiquidLensButton");
  ASSERT_TRUE(lens);
  EXPECT_EQ(lens->Size(), engine::Vec2(140, 320));
  EXPECT_EQ(engine::FindComponents<BlurGlassSceneSetup>().size(), 1U);
}

TEST_F(BlurGlassSceneTest, TheBackdropComesAndGoesWithItsSwitch) {
  const engine::Ref<engine::Node> eye = Place("{name: Eye, Camera: {}, BlurGlassSceneSetup: {useDemoBackdrop: true}}");
  world.Step();
  EXPECT_TRUE(FindNode("GlassmorphismDemoRoot/WorldBackdrop/CircleC"));
  const engine::Ref<BlurGlassSceneSetup> glass = eye->Get<BlurGlassSceneSetup>();
  glass->SetEnabled(false);
  // The switch is changed while the component is off, so that enabling it again has to leave out
  // the backdrop built the first time.
  glass->useDemoBackdrop = false;
  glass->SetEnabled(true);
  world.Step();
  EXPECT_FALSE(FindNode("GlassmorphismDemoRoot/WorldBackdrop"));
}

TEST_F(BlurGlassSceneTest, TheLightTurnsAboutTheAxesItIsGiven) {
  const engine::Ref<engine::Node> light = Place("{name: Light, LightRotate: {speed: 60, lightBool: true}}");
  // Sixty steps at speed 60 turn the light by about 60 degrees, one a step, so the tolerance of
  // 1.5 allows for one step more or less.
  for (int frame = 0; frame < 60; ++frame) world.Step();
  EXPECT_NEAR(light->Rotation().y, 60, 1.5);
  EXPECT_EQ(light->Rotation().z, 0);
}

TEST_F(BlurGlassSceneTest, TheLensMaterialTakesTheLeastRefractionOfItsLookAndGoesWithTheComponent) {
  const engine::Ref<engine::Node> eye =
      Place("{name: Eye, Camera: {}, BlurGlassSceneSetup: {useFolderTilePreset: false, lensShape: Capsule}}");
  world.Step();
  const auto lens =
      FindNode("GlassmorphismDemoRoot/GlassCanvas/BottomTabBar/LiquidLensButton")->Get<engine::RawImage>();
  ASSERT_TRUE(lens->material);
  EXPECT_EQ(lens->material->shader.Name(), "UI/LiquidLens");
  EXPECT_FLOAT_EQ(lens->material->GetFloat("_Refraction"), 0.08f);
  EXPECT_EQ(lens->material->GetFloat("_ShapeMode"), 1);
  // The lens shows the component's own capture texture, not a copy of it.
  EXPECT_EQ(lens->texture, eye->Get<BlurGlassSceneSetup>()->blurRenderTexture);

  eye->Get<BlurGlassSceneSetup>()->SetEnabled(false);
  // No step is run first: the material must be gone as soon as SetEnabled returns.
  EXPECT_FALSE(lens->material);  // It made it, so it takes it away.
}

}  // namespace
}  // namespace game
