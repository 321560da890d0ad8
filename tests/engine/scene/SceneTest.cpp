/*
 * Exercises the scene layer from class descriptions up to whole documents: component callbacks,
 * node lifetime, copying, scene changes, rectangles, transforms and the expansion of YAML. Small
 * component classes write a word into one shared diary as their callbacks run, and the tests
 * compare that text after stepping the world. Taking the text also clears it, so an expectation
 * covers what happened since the previous take. The order of the steps and takes is therefore part
 * of what is tested.
 */
#include "tests/engine/WorldTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
  std::string text;
  // The exchange leaves an empty string behind, so notes are not seen twice.
  static std::string Take() { return std::exchange(Get<Diary>().text, ""); }
};

// Notes its life cycle in the diary and offers a field of each kind the tests need: a node
// reference, a number and an event. The handler lets content name SetNumber as an event's target.
class Witness : public Component {
 public:
  static void Describe(Schema<Witness>& schema) {
    schema.Field("other", &Witness::other);
    schema.Field("number", &Witness::number);
    schema.Field("onPoke", &Witness::onPoke);
    schema.Handler("SetNumber", &Witness::SetNumber);
  }
  void SetNumber(int value) { number = value; }

  Ref<Node> other;
  int number = 0;
  Event onPoke;

 private:
  static void Note(const char* word) { Get<Diary>().text += word; }
  void OnCreate() override { Note("create "); }
  void OnEnable() override { Note("enable "); }
  void OnStart() override { Note("start "); }
  // A negative number makes the callback throw, which lets content choose a failing component.
  void OnFrame() override { number < 0 ? throw std::runtime_error("boom") : Note("frame "); }
  void OnDisable() override { Note("disable "); }
  void OnDestroy() override { Note("destroy "); }
  void OnQuit() override { Note("quit "); }
};
REGISTER_COMPONENT(Witness);

namespace Other {
/// A second class of the same simple name, in a namespace of its own.
class Witness : public Component {
 public:
  static void Describe(Schema<Witness>& schema) { schema.Field("word", &Witness::word); }
  std::string word;
};
REGISTER_COMPONENT(Witness);
}  // namespace Other

/// Counts how often it is described.
class Sleeper : public Component {
 public:
  static void Describe(Schema<Sleeper>& schema) {
    // The counter is static and is not reset, so the test that reads it needs to be the first use
    // of this class in the process.
    ++descriptions;
    schema.Field("word", &Sleeper::word);
  }
  static inline int descriptions = 0;
  std::string word;
};
REGISTER_COMPONENT(Sleeper);

/// Notes its per-frame callbacks with its node's name.
class Ticker : public Component {
 public:
  void OnLateFrame() override { Note("late"); }

 protected:
  void OnFixedStep() override { Note("fixed"); }
  void Note(const char* callback) const { Get<Diary>().text += fmt::format("{}:{} ", GetNode().Name(), callback); }
};
REGISTER_COMPONENT(Ticker);

/// Has one callback of its own beside its base's, where no outsider can name it.
class LateTicker : public Ticker {
  void OnEndOfFrame() override { Note("end"); }
};
REGISTER_COMPONENT(LateTicker);

using SceneTest = WorldTest;

TEST(TypeInfo, AClassIsDescribedOnceWhenContentFirstNamesIt) {
  EXPECT_EQ(Sleeper::descriptions, 0);
  const TypeInfo* type = TypeInfo::Named("Sleeper");
  ASSERT_EQ(type, &TypeOf<Sleeper>());
  EXPECT_EQ(TypeInfo::Named("Sleeper"), type);
  EXPECT_EQ(Sleeper::descriptions, 1);
  EXPECT_NE(type->FindField("word"), nullptr);
  EXPECT_EQ(TypeInfo::Named("Nobody"), nullptr);
}

TEST(TypeInfo, AComponentClassKnowsWhichFrameCallbacksItHas) {
  // Builds the expected bit mask: each callback sets the bit at its enum value. The closing 0u
  // makes has() without arguments give 0, for a class that overrides no frame callback.
  const auto has = [](auto... callbacks) { return ((1u << static_cast<int>(callbacks)) | ... | 0u); };
  EXPECT_EQ(TypeOf<Other::Witness>().frameCallbacks, has());
  EXPECT_EQ(TypeOf<Witness>().frameCallbacks, has(FrameCallback::Frame));
  EXPECT_EQ(TypeOf<Ticker>().frameCallbacks, has(FrameCallback::FixedStep, FrameCallback::LateFrame));
  // Two bits come from callbacks inherited from Ticker and one from the class itself, so inherited
  // overrides must count too.
  EXPECT_EQ(TypeOf<LateTicker>().frameCallbacks,
            has(FrameCallback::FixedStep, FrameCallback::LateFrame, FrameCallback::EndOfFrame));
}

TEST(Layer, OlderSceneDataNamesLayersByNumber) {
  EXPECT_EQ(Layer::Numbered(0), Layer());
  EXPECT_EQ(Layer::Numbered(5), Layer("UI"));
  EXPECT_EQ(Layer::Numbered(2).Name(), "Overlay");
  // A number without a name of its own still gives a usable layer. The range ends at 31, and both
  // neighbours of the range throw.
  EXPECT_EQ(Layer::Numbered(31).Name(), "Layer 31");
  EXPECT_THROW(Layer::Numbered(32), std::out_of_range);
  EXPECT_THROW(Layer::Numbered(-1), std::out_of_range);
}

TEST_F(SceneTest, ClassesOfOneNameInTwoNamespacesAreToldApartByContent) {
  EXPECT_EQ(ContentName<Witness>(), "Witness");
  EXPECT_EQ(ContentName<Other::Witness>(), "Other::Witness");
  const Ref<Node> node = Place("{Witness: {number: 3}, 'Other::Witness': {word: Ёж}}");
  EXPECT_EQ(node->Get<Witness>()->number, 3);
  EXPECT_EQ(node->Get<Other::Witness>()->word, "Ёж");
}

TEST_F(SceneTest, CallbacksComeInOrder) {
  // The node is inactive and the component disabled, so two switches hold it back. Activating the
  // node brings only the create call; enable and start wait for the component's own switch.
  const Ref<Node> parent = Place("{active: false, children: [{name: A, Witness: {enabled: false}}]}");
  EXPECT_EQ(Diary::Take(), "");
  parent->SetActive(true);
  world.Step();
  EXPECT_EQ(Diary::Take(), "create ");

  parent->GetInTree<Witness>()->SetEnabled(true);
  // Enable comes within SetEnabled itself, before any step, while start waits for the next step.
  EXPECT_EQ(Diary::Take(), "enable ");
  world.Step();
  // Switching off and on again repeats disable and enable, but start does not come a second time.
  parent->SetActive(false);
  parent->SetActive(true);
  world.Step();
  EXPECT_EQ(Diary::Take(), "start frame disable enable frame ");

  world.Quit();
  // Destroy only marks the node here. The step still runs a frame for it, and disable and destroy
  // follow at the end.
  parent->Destroy();
  world.Step();
  EXPECT_EQ(Diary::Take(), "quit frame disable destroy ");
}

TEST_F(SceneTest, EachFrameCallbackComesInTheOrderInWhichComponentsBeganToRun) {
  const Ref<Node> root =
      Place("{children: [{name: A, LateTicker: {}}, {name: B, Witness: {}}, {name: C, Ticker: {}}]}");
  // Stepping by exactly one fixed step gives one fixed callback per frame. The create, enable and
  // start notes are B's, as the tickers do not note theirs.
  world.Step(FrameClock::kFixedStep);
  EXPECT_EQ(Diary::Take(), "create enable start A:fixed C:fixed frame A:late C:late A:end ");

  // One that stops for a frame goes to the back; one that stops and starts within a frame keeps its place.
  root->Child(0)->SetActive(false);
  world.Step(FrameClock::kFixedStep);
  root->Child(0)->SetActive(true);
  root->Child(2)->SetActive(false);
  root->Child(2)->SetActive(true);
  world.Step(FrameClock::kFixedStep);
  // The first three notes belong to the step without A. In the next step C precedes A, because A
  // rejoined at the back while C kept its place.
  EXPECT_EQ(Diary::Take(), "C:fixed frame C:late C:fixed A:fixed frame C:late A:late A:end ");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
  const Ref<Node> parent = Place("{children: [{name: Old}]}");
  const Ref<Node> old = parent->Child(0);
  parent->DestroyChildren();
  // The node is already marked by DestroyChildren; a second request must do no harm.
  Destroy(old);
  Instantiate(Build("{name: New}"), parent);
  // Old still holds index 0 until the frame ends, so the new node is at index 1.
  EXPECT_EQ(parent->Child(1)->Name(), "New(Clone)");

  world.Step();
  EXPECT_EQ(parent->ChildCount(), 1);
  EXPECT_THROW(old->Name(), DeadReference);
  // Destroying through a dead reference is accepted, unlike reading the name through it.
  Destroy(old);
}

TEST_F(SceneTest, TemplatesAreInertAndCopiesRemapInnerReferences) {
  const auto original = Build(R"(
    Witness: {other: Inner, onPoke: Inner.SetNumber(7)}
    children: [{name: Inner, tag: Mark, Witness: {}}])");
  const Ref<Node> outside = Node::Create("Outside");
  // This reference points out of the template, so copies must keep it as it is, whereas the root's
  // reference to Inner has to move to the copy's own Inner.
  original->Root().Child(0)->Get<Witness>()->other = outside;
  EXPECT_EQ(Diary::Take(), "");
  EXPECT_FALSE(FindTagged("Mark"));

  // Copies a copy, so the remapping has to work from a live node as well as from a template.
  const Ref<Node> copy = Instantiate(*Instantiate(original));
  const Ref<Witness> inner = copy->Child(0)->Get<Witness>();
  copy->Get<Witness>()->onPoke.Emit();
  EXPECT_EQ(copy->Get<Witness>()->other, copy->Child(0));
  EXPECT_EQ(inner->other, outside);
  EXPECT_EQ(inner->number, 7);
  // The event reached the copy's Inner; had it kept its old target, the template would now hold 7.
  EXPECT_EQ(original->Root().Child(0)->Get<Witness>()->number, 0);
}

TEST_F(SceneTest, AFailingCallbackCostsOnlyItself) {
  Place("{name: Root, children: [{name: Bad, Witness: {number: -1}}, {Witness: {}}]}");
  world.Step();
  // Both components start, then Bad throws in its frame callback and the other one still notes its
  // frame.
  EXPECT_THAT(Diary::Take(), testing::EndsWith("start start frame "));
  EXPECT_THAT(TakeErrors(), ElementsAre("Unhandled exception: Root(Clone)/Bad (Witness): boom"));
}

TEST_F(SceneTest, ASingleSceneReplacesAllButWhatIsKept) {
  Scenes& scenes = Get<Scenes>();
  std::vector<std::string> unloaded;
  scenes.unloaded.Add([&](const std::string& name) { unloaded.push_back(name); });
  scenes.Open("One", *Build("{children: [{name: A}, {name: B}]}"));
  scenes.Open("Extra", *Build("{children: [{name: C}]}"), LoadMode::Additive);
  // B belongs to scene One, so without this call it would go the way of A.
  FindNode("B")->KeepAcrossScenes();
  EXPECT_EQ(scenes.Active().Name(), "One");

  scenes.Open("Two", *Build("{children: [{name: D}]}"));
  // Scenes are unloaded in the reverse of the order in which they were opened.
  EXPECT_THAT(unloaded, ElementsAre("Extra", "One"));
  EXPECT_FALSE(FindNode("A") || FindNode("C"));
  EXPECT_TRUE(FindNode("B") && FindNode("D"));
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
  const Ref<Node> root = Place(R"(
    rect: {width: 200, height: 100}
    children:
      - {rect: {left: 10, right: 30, top: 5, height: 20}}
      - {rect: {right: 10, width: 40, height: 10, y: 5, pivot: 0.5}}
      - {rect: {anchors: [0.5, 0, 1, 1]}})");
  // The root spans -100 to 100 by -50 to 50. Left 10 gives -90 and right 30 gives 70; top 5 gives
  // 45, and a height of 20 below it gives 25.
  EXPECT_EQ(root->Child(0)->WorldRect(), (Rect{{-90, 25}, {70, 45}}));
  // Right 10 puts the edge at 90 and width 40 the other at 50. Vertically a centre at 5 with
  // height 10 gives 0 to 10.
  EXPECT_EQ(root->Child(1)->WorldRect(), (Rect{{50, 0}, {90, 10}}));
  EXPECT_EQ(root->Child(2)->WorldRect(), (Rect{{0, -50}, {100, 50}}));
  root->SetSize({400, 100});
  // The root now spans -200 to 200, and the margins of 10 and 30 are kept, so the child widens.
  EXPECT_EQ(root->Child(0)->WorldRect(), (Rect{{-190, 25}, {170, 45}}));
}

TEST_F(SceneTest, AHalfTurnMirrorsAndReparentingKeepsTheWorldPosition) {
  const Ref<Node> root =
      Place("{position: [10, 0], rotation: [0, 180, 0], scale: [2, 2, 0], children: [{position: [1, 1]}]}");
  const Ref<Node> child = root->Child(0);
  // Scaling makes (1, 1) into (2, 2), the half turn about y flips x to -2, and the position adds
  // 10.
  EXPECT_EQ(child->WorldPosition(), Vec3(8, 2, 0));
  child->SetParent({}, Keep::World);
  EXPECT_EQ(child->LocalPosition(), Vec3(8, 2, 0));
  // The parent's z scale is 0, so its transform has no plain inverse; z must nevertheless come
  // back as 0.
  child->SetParent(root, Keep::World);
  EXPECT_EQ(child->LocalPosition(), Vec3(1, 1, 0));
  // The child is already below the root, so this would close a cycle.
  EXPECT_THROW(root->SetParent(child), std::logic_error);
}

TEST_F(SceneTest, EveryFaultOfADocumentIsNamedWithItsPlace) {
  const auto build = [] {
    Build(R"(name: Root
Witness: {numbr: 1, other: Nowhere, onPoke: SetNumber(x)}
children:
  - {name: Kid, Ghost: {}, colour: red})");
  };
  // One exception carries all the faults, so building must go on after the first. Line numbers
  // count from the text's opening line.
  EXPECT_THAT(build, testing::ThrowsMessage<ContentError>(
                         AllOf(HasSubstr("test.yaml:2: Witness has no field \"numbr\" [in Root (Witness)]"),
                               HasSubstr("no node at \"Nowhere\""), HasSubstr("\"x\" is not an integer"),
                               HasSubstr("test.yaml:4: there is no component \"Ghost\" [in Root/Kid]"),
                               HasSubstr("a node has no \"colour\""))));
}

TEST(Document, UsesOthersWithParametersOverridesAndRepeats) {
  const Data panel = Data::FromYaml(R"(
    type: Fragment
    params: {title: Plain, badge: ~}
    name: Panel ${title}
    rect: {width: 1, height: 2}
    children: [{name: Body, children: [{name: Label, tag: $title}]}, {name: Badge, if: $badge}, {name: Spare}])",
                                    "panel");
  const auto expand = [&](const char* yaml) {
    const auto lookup = [&](const std::string& address) { return address == "panel" ? &panel : nullptr; };
    // The trip through bytes makes the checks below cover the binary form too, including the
    // recorded places.
    return Data::FromBytes(ExpandDocument(Data::FromYaml(yaml, "screen"), lookup).ToBytes());
  };

  const Data screen = expand(R"(
    use: panel
    with: {title: Shop}
    rect: {height: 5}
    override: {Label: {layer: UI}, Spare: {remove: true}}
    children: [{each: {from: 3, to: 4}, name: "Row${item}"}])");
  std::vector<std::string> names;
  for (const Data& child : screen["children"].Items()) names.push_back(child["name"].Text());
  const Data& label = screen["children"].Items()[0]["children"].Items()[0];
  // Badge falls out because its parameter is null, and Spare is removed by the override. The
  // repeat includes both ends, 3 and 4, and its rows follow the panel's own children.
  EXPECT_THAT(names, ElementsAre("Body", "Row3", "Row4"));
  EXPECT_EQ(DocumentKind(screen) + screen["name"].Text(), "TemplatePanel Shop");
  // Rectangles merge field by field: width 1 stays from the panel and height 5 replaces 2.
  EXPECT_EQ(screen["rect"]["width"].Int() * screen["rect"]["height"].Int(), 5);
  EXPECT_EQ(label["tag"].Text() + label["layer"].Text(), "ShopUI");
  EXPECT_EQ(label.Where(), "panel:6");

  // In turn: an unknown document, a misspelt parameter, an undefined parameter and an override for
  // a node that does not exist.
  for (const char* bad :
       {"use: none", "{use: panel, with: {titel: x}}", "name: $who", "{use: panel, override: {X: {}}}"}) {
    EXPECT_THROW(expand(bad), ContentError) << bad;
  }
  EXPECT_THROW(Data::FromBytes(panel.ToBytes().substr(0, 40)), ContentError);
}

}  // namespace
}  // namespace engine
