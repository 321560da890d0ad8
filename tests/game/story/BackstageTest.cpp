/*
 * Tests the props of a story scene against a stubbed ink story. The fixture builds one tree from
 * YAML and gives a single MyInk to the InkBoundComponents in it, so the props share their script
 * variables and controller fields. A test sets such values, activates nodes by name, steps the
 * world through game time and reads back sprites, positions, animator parameters or controller
 * state. Where a prop should start from a value, the value is set before the activation.
 */
#include <fstream>
#include <sstream>

#include "engine/assets/AssetLibrary.h"
#include "engine/platform/AppInfo.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/story/scene/NewShowHideLayers.h"
#include "game/story/scene/VisualComponents.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/view/HideCharacter.h"
#include "game/story/view/InkBoundComponent.h"
#include "game/story/view/TemplateHost.h"
#include "ink/Story.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/WorldTest.h"
#include "tests/game/story/StubStory.h"

namespace game {
namespace {

using engine::Node;
using engine::Ref;

constexpr std::string_view kVariables[] = {InkVar::kSpeaker,        InkVar::kLayers,         InkVar::kQuickDarkening,
                                           InkVar::kVehicle,        InkVar::kPropAppearance, InkVar::kBusGone,
                                           InkVar::kCarPresent,     InkVar::kAnimatedObject, InkVar::kAnimationPose,
                                           InkVar::kAnimationSound, InkVar::kDriveTargetX,   InkVar::kFace,
                                           InkVar::kEyes,           InkVar::kHairColor};

// Makes a one-pixel sprite the first time a name is asked for and returns that same object
// afterwards. The tests rely on this identity: comparing a prop's sprite with pictures["dark"]
// compares pointers, not pixels.
class Pictures : public engine::AssetSource {
 public:
  std::shared_ptr<engine::Asset> Require(const std::string& address, std::string_view /*kind*/) override {
    return (*this)[address];
  }

  std::shared_ptr<engine::Sprite> operator[](const std::string& name) {
    // Indexing the map inserts a null pointer for a new name; the reference lets the next line
    // fill that entry in place.
    auto& picture = _byName[name];
    if (!picture) picture = std::make_shared<engine::Sprite>(engine::Bitmap({1, 1}));
    return picture;
  }

 private:
  std::map<std::string, std::shared_ptr<engine::Sprite>> _byName;
};

/// The props of backstage.yaml, with a controller that only holds the story.
class BackstageTest : public engine::WorldTest {
 protected:
  BackstageTest() {
    const Ref<Node> holder = Node::Create("Controller");
    // Switched off before MyInk is added, so the component never sits on an active node.
    holder->SetActive(false);
    myInk = holder->Add<MyInk>();
    myInk->story = StubStory({std::begin(kVariables), std::end(kVariables)});
    myInk->EnableMouseTap = std::make_shared<TurnOnOffTapMouseConstructor>(*myInk);

    std::stringstream text;
    // The path is relative, so the tests have to run from the directory that holds tests/.
    text << std::ifstream("tests/game/story/backstage.yaml").rdbuf();
    const auto content = engine::BuildAsset(engine::Data::FromYaml(text.str(), "backstage.yaml"), pictures);
    _stage = engine::Instantiate(std::static_pointer_cast<engine::Template>(content));
    // Done before a test activates anything, so the props it switches on already have their
    // controller.
    for (const auto& prop : _stage->GetAllInTree<InkBoundComponent>(engine::Search::All)) prop->myInk = myInk;
  }

  InkVariables Vars() const { return myInk->Vars(); }
  Node& At(std::string_view name) const { return *_stage->FindDescendant(name); }
  // Dereferences what it finds, as At does, so the node and the component must both exist. To
  // check that a component is gone, call Get on the node instead, as SceneryArrangesItself does.
  template <class T>
  T& Of(std::string_view name) const {
    return *At(name).Get<T>();
  }
  std::shared_ptr<engine::Sprite> PictureOf(std::string_view name) const {
    return Of<engine::SpriteRenderer>(name).sprite;
  }
  // Steps until game time reaches the end and can run past it by part of a step, so checks need
  // some distance from the moment a change is due, or a tolerance.
  void Play(double seconds) {
    for (const double end = engine::GameTime() + seconds; engine::GameTime() < end;) world.Step();
  }

  engine::TempFolder dataFolder;
  Pictures pictures;
  Ref<MyInk> myInk;

 private:
  Ref<Node> _stage;
};

TEST_F(BackstageTest, LayersAppearOneByOneBeforeOthersGo) {
  At("Layers").SetActive(true);
  Vars().Set(InkVar::kLayers, "1-1-0-1");
  const engine::Routine change = Of<NewShowHideLayers>("Layers").ShowLayer();
  EXPECT_TRUE(myInk->izmeniliLiSloi);

  const auto opacities = [&] {
    return std::vector{Of<engine::SpriteRenderer>("First").color.a, Of<engine::SpriteRenderer>("Echo").color.a,
                       Of<engine::ParticleEmitter>("Sparks").material.color.a};
  };
  // The samples fall at 0.1, 0.3 and 0.5 s with the routine still running; at 0.7 s it is over.
  // Sparks appears by the second sample while Echo is still opaque, and Echo goes only by the
  // third.
  for (const std::vector<float>& expected : {std::vector{1.f, 1.f, 0.f}, {1, 1, 1}, {1, 0, 1}}) {
    Play(0.1);
    EXPECT_EQ(opacities(), expected);
    EXPECT_TRUE(change.IsRunning());
    Play(0.1);
  }
  Play(0.1);
  EXPECT_FALSE(change.IsRunning());
}

TEST_F(BackstageTest, ALayerWithoutAFlagStaysAsItIs) {
  At("Layers").SetActive(true);
  Vars().Set(InkVar::kLayers, "1-1");
  NewShowHideLayers& layers = Of<NewShowHideLayers>("Layers");
  layers.ShowLayer();
  Play(1);
  EXPECT_EQ(layers.numInInk, (std::vector{1, 1, 0}));

  // The variable has not changed since the last call, so there is nothing to do: the returned
  // routine is already over and the mark is cleared.
  EXPECT_FALSE(layers.ShowLayer().IsRunning());
  EXPECT_FALSE(myInk->izmeniliLiSloi);
}

TEST_F(BackstageTest, TheCarDrivesForFiveSecondsWhenTheControllerTriggersIt) {
  Vars().Set(InkVar::kBusGone, 1);
  Vars().Set(InkVar::kCarPresent, 1);
  At("Street").SetActive(true);
  Play(0.2);
  EXPECT_FALSE(At("Bus").IsActive());
  EXPECT_TRUE(At("Parked").IsActive());
  EXPECT_EQ(engine::Vec2(At("Parked").WorldPosition()), engine::Vec2(2.3f, 1));
  // The fixture never fills these fields; activating the street does. ActivAvtobus, dereferenced
  // below, depends on that too.
  EXPECT_EQ(myInk->objectFromLocation.Get(), &At("Parked"));
  EXPECT_EQ(myInk->VkluchitSloi[1].Get(), &At("Bush"));

  Vars().Set(InkVar::kVehicle, 1);
  myInk->ActivAvtobus->SetActive(true);
  // By 2.1 s the variable is back at zero and Trigger is off; the five seconds that follow bring
  // the car to x = 10.
  Play(2.1);
  EXPECT_TRUE(Vars().IsZero(InkVar::kVehicle));
  EXPECT_FALSE(At("Trigger").IsActive());
  Play(5);
  EXPECT_NEAR(At("Car").WorldPosition().x, 10, 0.1);
  EXPECT_NEAR(At("Wheel").Rotation().z, 73, 1);
}

TEST_F(BackstageTest, ARestoredPoseIsTakenWithoutItsSound) {
  myInk->pers = Place("Animator: {}");
  myInk->hideCharacter = std::make_shared<HideCharacter>(*myInk);
  myInk->LVL = myInk->Book = 24;
  myInk->Inknm = kNarratorSpeaker;
  Vars().Set(InkVar::kAnimationPose, 2);
  Vars().Set(InkVar::kAnimationSound, 7);  // The horse has no such sound: playing it would be an error.
  At("Stable").SetActive(true);
  // The pose arrives between 0.4 and 0.6 s after activation: the parameter is still 0 at the first
  // check and 2 at the second.
  Play(0.4);
  EXPECT_EQ(Of<engine::Animator>("Horse").Parameter("Pose"), 0);
  Play(0.2);
  EXPECT_EQ(Of<engine::Animator>("Horse").Parameter("Pose"), 2);
  EXPECT_NE(myInk->Inknm, kNarratorSpeaker);
  EXPECT_EQ(Of<engine::Animator>("Mouse").Parameter("Speed"), 0.5f);
  EXPECT_EQ(Of<engine::Animator>("Fly").Parameter("Offset"), 0.25f);
}

TEST_F(BackstageTest, TheDollyMovesOnce) {
  Vars().Set(InkVar::kDriveTargetX, 3);
  At("Dolly").SetActive(true);
  Play(1.4);
  EXPECT_TRUE(At("Marker").IsActive());
  Play(0.2);
  EXPECT_FALSE(At("Marker").IsActive());

  Vars().Set(InkVar::kDriveTargetX, 9);
  // Activating the node again must not start a move toward 9. The comparison with 3 is exact, so
  // even a partial move would fail it.
  At("Dolly").SetActive(false);
  At("Dolly").SetActive(true);
  Play(1);
  EXPECT_EQ(At("Dolly").WorldPosition().x, 3);
}

TEST_F(BackstageTest, SceneryArrangesItself) {
  At("Road").SetActive(true);
  Of<SpritePicture_To_Canvas>("Sign").ConvertToCanvas();
  Of<Razmer>("Post").voidPoluchitrazmer();
  Of<GetObjectZeroPosition>("Post").getZeroPosition();
  Play(1);
  EXPECT_EQ(Of<engine::Mesh>("Road").material.texture, pictures["cobbles"]);
  EXPECT_NEAR(Of<engine::Mesh>("Road").material.offset.x, 0.5, 0.02);
  EXPECT_EQ(Of<engine::SpriteRenderer>("Frame").sortingLayer, engine::SortingLayer::Foreground);
  EXPECT_EQ(Of<engine::Image>("Sign").sprite, pictures["sign"]);
  EXPECT_FALSE(At("Sign").Get<engine::SpriteRenderer>());
  EXPECT_EQ(At("Post").Size(), engine::Vec2(30, 20));
  EXPECT_EQ(At("Post").LocalPosition(), engine::Vec3(0));
}

TEST_F(BackstageTest, OutsideAStoryTheLookComesFromThePreferences) {
  // Redirected before the first preference is written, and the Save at the end runs while the
  // temporary folder still exists.
  engine::Get<engine::AppInfo>().dataFolder = dataFolder.path;
  engine::Prefs().SetInt(pref::kTemplateHost, static_cast<int>(TemplateHost::CutSceneViewer));
  engine::Prefs().SetString(pref::kLookOutsideStory, "1-0-2");
  engine::Prefs().SetString(pref::kHairColorOutsideStory, "2");
  At("Face").SetActive(true);
  EXPECT_EQ(PictureOf("Face"), pictures["dark"]);
  EXPECT_EQ(PictureOf("Hair"), pictures["fair"]);
  EXPECT_TRUE(At("Lashes").IsActive());

  engine::Prefs().SetString(pref::kLookOutsideStory, "0-0");
  // Switching off and on makes the prop read the preference anew. The look now has two numbers
  // instead of three, which gives exactly one error and leaves the face on the dark picture.
  At("Face").SetActive(false);
  At("Face").SetActive(true);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_EQ(PictureOf("Face"), pictures["dark"]);
  engine::Prefs().Save();
}

TEST_F(BackstageTest, PicturesAndLabelsFollowTheScript) {
  engine::Library().Supply("green", pictures["green"]);
  Vars().Set(InkVar::kFace, 1);
  Vars().Set(InkVar::kEyes, 2);
  Vars().Set(InkVar::kHairColor, 1);
  // Eyes 2 picks index 2 of this list, hence amber for Stare.
  myInk->numberLevel[0].EyesForHistory = {nullptr, nullptr, pictures["amber"]};
  At("Child").SetActive(true);
  At("Window").SetActive(true);
  Play(0.1);
  EXPECT_TRUE(At("Curls").IsActive() && At("Green").IsActive() && !At("Plaits").IsActive());
  EXPECT_EQ(PictureOf("Blink"), pictures["grey"]);
  EXPECT_EQ(PictureOf("Wink"), pictures["green"]);
  EXPECT_EQ(PictureOf("Stare"), pictures["amber"]);
  EXPECT_TRUE(At("Scar").IsActive());
  EXPECT_EQ(PictureOf("Fringe"), pictures["black"]);
  EXPECT_EQ(Of<engine::Text>("Score").GetText(), "2");
  EXPECT_EQ(Of<engine::Text>("Unknown").GetText(), "kept");
  EXPECT_EQ(Of<engine::Image>("Badge").sprite, pictures["dark"]);
  EXPECT_FALSE(At("Secret").IsActive());

  At("Child").SetActive(false);
  EXPECT_EQ(PictureOf("Wink"), nullptr);
}

}  // namespace

}  // namespace game
