/*
 * Plays a fixed dialogue in two branches, with its progress held in `a`, `bl` and `variantOtveta`.
 * A button handler compares the label of its button with the Russian constants and either relabels
 * the buttons through Greet or calls ShowStep, which looks the step up in the branch's table,
 * names the speaker, sets the line and carries out the row's action. Go lets OnFrame take over and
 * advance on released taps; Choose and End stop the taps and hand control back to the buttons.
 */
#include "game/story/scene/GameScript.h"

#include <span>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/SceneNames.h"
#include "game/home/MenuScenes.h"
#include "game/story/controller/StoryKeys.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr auto kDressDelay = 10ms;

constexpr const char* kKyle = "Кайл";
constexpr const char* kKristina = "Кристина";
constexpr const char* kEnd = "End of story";

// The answers, compared as they read in Russian, whatever the language.
constexpr const char* kWhoAreYou = "Кто вы?";
constexpr const char* kInHospital = "Я в больнице!?";
constexpr const char* kGetAngry = "Рассердиться";
constexpr const char* kWhereAmI = "Где я?";
constexpr const char* kItHurts = "У-у-ф… как же всё болит…";
constexpr const char* kSympathise = "Посочувствовать";
constexpr const char* kExit = "Выход";

constexpr const char* kFacePreference = "NumFace";
constexpr const char* kHairPreference = "NumHair";
constexpr const char* kDressPreference = "NumDress";

// Places in `vidPersonazha`. The speaking heroine stands at 2 plus her face number, so face 1
// speaks with picture 3.
constexpr int kKylePicture = 4;
constexpr int kFirstSpeakingPicture = 2;

/// What a step does beside showing its line.
enum class Action {
  None,
  Go,      ///< Hides the buttons; taps move the dialogue on.
  Choose,  ///< Taps stop; the buttons offer anger or sympathy.
  Smile,   ///< The heroine's other picture.
  End,     ///< "End of story", and the way out.
};

enum class Who { Kyle, Kristina, Same };

struct StepRow {
  Who who;
  Action action;
};

using enum Action;

// Row 0 is step 1. The handlers jump to steps 1 and 7 by number, so both tables need a Go row in
// those two places, and step 6 must stay the Choose row that leads to 7.
constexpr StepRow kAfterWhoAreYou[]{
    {Who::Kyle, Go},       {Who::Kyle, None},     {Who::Kristina, None}, {Who::Kristina, None}, {Who::Kyle, None},
    {Who::Same, Choose},   {Who::Kristina, Go},   {Who::Kyle, None},     {Who::Kyle, None},     {Who::Kristina, None},
    {Who::Kyle, None},     {Who::Kristina, None}, {Who::Kyle, None},     {Who::Kyle, None},     {Who::Same, Smile},
    {Who::Kristina, None}, {Who::Kyle, None},     {Who::Kristina, None}, {Who::Kristina, None}, {Who::Same, None},
    {Who::Same, End},
};

constexpr StepRow kAfterWhereAmI[]{
    {Who::Kyle, Go},       {Who::Kyle, None},     {Who::Kristina, None}, {Who::Kristina, None},
    {Who::Kyle, None},     {Who::Same, Choose},   {Who::Kristina, Go},   {Who::Kyle, None},
    {Who::Kyle, None},     {Who::Kyle, None},     {Who::Kristina, None}, {Who::Kyle, None},
    {Who::Kristina, None}, {Who::Kristina, None}, {Who::Same, None},     {Who::Same, End},
};

}  // namespace

REGISTER_COMPONENT(GameScript);

void GameScript::Describe(engine::Schema<GameScript>& schema) {
  schema.Field("txt", &GameScript::txt).Required();
  schema.Field("whoSay", &GameScript::whoSay).Required();
  schema.Field("btn1", &GameScript::btn1).Required();
  schema.Field("btn2", &GameScript::btn2).Required();
  schema.Field("btntxt_01", &GameScript::btntxt_01).Required();
  schema.Field("btntxt_02", &GameScript::btntxt_02).Required();
  schema.Field("bl", &GameScript::bl);
  schema.Field("personazh", &GameScript::personazh).Required();
  schema.Field("vidPersonazha", &GameScript::vidPersonazha);
  schema.Field("playerHair", &GameScript::playerHair);
  schema.Field("Hair", &GameScript::Hair);
  schema.Field("playerDress", &GameScript::playerDress);
  schema.Field("Dress", &GameScript::Dress);
  schema.Field("audioSource", &GameScript::audioSource);
  schema.Field("lines", &GameScript::lines).StringKey();
  schema.Field("linesAfterWhere", &GameScript::linesAfterWhere).StringKey();
  schema.Field("greeting", &GameScript::greeting).StringKey();
  schema.Handler("Dialog1", &GameScript::Dialog1);
  schema.Handler("Dialog2", &GameScript::Dialog2);
}

void GameScript::OnStart() {
  musicOffOnn = engine::Prefs().GetInt(pref::kSoundOff);
  if (audioSource) audioSource->SetEnabled(musicOffOnn == 0);
  // The routine waits before it touches the pictures, so the numbers read below are in place by
  // then.
  DressHero();
  numFace = engine::Prefs().GetInt(kFacePreference);
  numHair = engine::Prefs().GetInt(kHairPreference);
  numDress = engine::Prefs().GetInt(kDressPreference);
}

engine::Routine GameScript::DressHero() {
  co_await engine::Wait(kDressDelay);
  const auto show = [this](const engine::Ref<engine::Image>& layer, const auto& pictures, int number) {
    // Numbers past the character pictures show nothing; so does one past the layer's own list.
    if (!layer || number < 0 || number >= static_cast<int>(vidPersonazha.size())) return;
    // The guard above measures all three layers against the character pictures: with five of those
    // and three in `Hair`, hair 3 gets a warning while hair 5 is passed over in silence.
    if (number >= static_cast<int>(pictures.size())) {
      return engine::LogWarning("The demo has no picture {} for {}", number, layer->GetNode().Name());
    }
    layer->sprite = pictures[number];
  };
  show(personazh, vidPersonazha, numFace);
  show(playerHair, Hair, numHair);
  show(playerDress, Dress, numDress);
}

void GameScript::OnFrame() {
  if (!bl || !engine::Get<engine::Input>().WasReleased()) return;
  // The buttons show their step without touching `a`. It is still 0 after Dialog1 has shown step
  // 1, and 6 after a choice has shown step 7, so the next counted release shows that same step
  // once more and the one after it moves on.
  ShowStep(++a);
}

void GameScript::ShowStep(int step) {
  const bool afterWhere = variantOtveta == 1;
  const std::span<const StepRow> rows =
      afterWhere ? std::span<const StepRow>(kAfterWhereAmI) : std::span<const StepRow>(kAfterWhoAreYou);
  if (step < 1 || step > static_cast<int>(rows.size())) return;
  const StepRow& row = rows[step - 1];
  if (row.who != Who::Same) Speak(row.who == Who::Kyle ? Speaker::Kyle : Speaker::Kristina);
  // End returns before the keys are read, since it has no line of its own. The second button gets
  // the label by which Dialog2 knows the way out.
  if (row.action == End) {
    txt->SetText(kEnd);
    bl = false;
    ShowButtons(false, true);
    btntxt_02->SetText(kExit);
    return;
  }
  const std::vector<std::string>& keys = afterWhere ? linesAfterWhere : lines;
  // With a key missing the old line stays on screen, but the action below is still carried out, so
  // buttons and taps keep working.
  if (step > static_cast<int>(keys.size())) {
    engine::LogWarning("The demo has no line for step {} of branch {}", step, variantOtveta);
  } else {
    SetLine(keys[step - 1]);
  }
  switch (row.action) {
    case Go:
      ShowButtons(false, false);
      bl = true;
      break;
    case Choose:
      bl = false;
      ShowButtons(true, true);
      btntxt_01->SetText(kGetAngry);
      btntxt_02->SetText(kSympathise);
      break;
    case Smile:
      // Face 0 gives picture 1, and any other face gives picture 0. The row is marked Same, so the
      // name label still shows the previous speaker.
      personazh->sprite = PictureAt(vidPersonazha, numFace == 0 ? 1 : 0);
      break;
    default:
      break;
  }
}

void GameScript::Speak(Speaker speaker) {
  if (speaker == Speaker::Kyle) {
    whoSay->SetText(kKyle);
    personazh->sprite = PictureAt(vidPersonazha, kKylePicture);
  } else if (speaker == Speaker::Kristina) {
    whoSay->SetText(kKristina);
    // For other face numbers there is no speaking picture, and the one on screen stays.
    if (numFace == 0 || numFace == 1) personazh->sprite = PictureAt(vidPersonazha, kFirstSpeakingPicture + numFace);
  }
}

void GameScript::SetLine(const std::string& key) { txt->SetText(engine::Inject<IL10nService>()->Message(key)); }

void GameScript::ShowButtons(bool first, bool second) {
  btn1->SetActive(first);
  btn2->SetActive(second);
}

void GameScript::Greet() {
  Speak(Speaker::Kyle);
  SetLine(greeting);
  // Dialog1 and Dialog2 match these labels on the next press, so they must be the very constants
  // compared there.
  btntxt_01->SetText(kWhoAreYou);
  btntxt_02->SetText(kWhereAmI);
}

void GameScript::Dialog1() {
  Speak(Speaker::Kristina);
  txtOtvet = btntxt_01->GetText();
  if (txtOtvet == kWhoAreYou) return ShowStep(1);
  if (txtOtvet == kInHospital) return Greet();
  if (txtOtvet == kGetAngry) ShowStep(7);
}

void GameScript::Dialog2() {
  txtOtvet = btntxt_02->GetText();
  if (txtOtvet == kWhereAmI) {
    // Must be set before ShowStep, which picks the table by it. It is not set back, so step 7
    // after the choice also comes from this branch.
    variantOtveta = 1;
    return ShowStep(1);
  }
  Speak(Speaker::Kristina);
  if (txtOtvet == kItHurts) return Greet();
  if (txtOtvet == kSympathise) return ShowStep(7);
  if (txtOtvet == kExit) OpenMenuScene(scenes::kHome);
}

std::shared_ptr<engine::Sprite> GameScript::PictureAt(const std::vector<std::shared_ptr<engine::Sprite>>& list,
                                                      int index) {
  if (index >= 0 && index < static_cast<int>(list.size())) return list[index];
  engine::LogWarning("The demo has no character picture {}", index);
  return nullptr;
}

}  // namespace game
