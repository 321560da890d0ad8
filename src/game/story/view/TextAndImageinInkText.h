#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/story/controller/InkVariables.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class HistoryScript;
class MotaniyaGolovoi;
class MyInk;

/// Where the rig rests while the one on the left, the one on the right, or nobody speaks.
struct RestingPoints {
  /// As the last look-around left them in the preferences. The x stays as it is unless asked for.
  void Load(bool withX);
  void Store() const;

  engine::Vec3 v3Center{0, 0, 0.1f};
  engine::Vec3 v3Left{-0.8f, 0, 0.1f};
  engine::Vec3 v3Right{0.8f, 0, 0.1f};
};

/// The view of one line. Each line gets a fresh copy of the text template, which picks one of its three boxes,
/// types the text and opens the tap gate again; or it starts the line's camera move, whose end shows the box.
class TextAndImageinInkText : public engine::Component, public RestingPoints {
  using NodeRef = engine::Ref<engine::Node>;
  using TextRef = engine::Ref<engine::Text>;
  using Routine = engine::Routine;

 public:
  // The presenters of `TextInitializer`.
  static constexpr int SAY_GG = 1;
  static constexpr int SAY_NPC = 2;
  static constexpr int SAY_AUTHOR = 3;
  /// The share of a box's opening that passes before the typing begins.
  static constexpr float DELAY_BEFORE_PRINT_TEXT_IN_DIALOG = 0.25f;
  static constexpr const char* kTag = "Maintext";

  static void Describe(engine::Schema<TextAndImageinInkText>& schema);

  /// Prepares the template, so that every copy knows the scene.
  void WireTo(MyInk& myInk);

  /// Presents the line in the hero's box, in a character's box, or on the author's plate.
  void Personag();
  void NPC();
  void ZapuskIzmeneniyaPlashkiPodskazka();

  void StartPrintText(engine::Ref<engine::Animator> animator, TextRef textNow);
  /// Turns the view a little toward the speaker.
  void StartDvizhenielocation();

  engine::Ref<MyInk> Inkscript;
  NodeRef cam;  ///< The rig.
  engine::Ref<MotaniyaGolovoi> motaniyaGolovoi;
  engine::Ref<HistoryScript> historyScript;

  TextRef meshtxtDialog;  ///< Unseen; holds the whole line.
  NodeRef maintxt;        ///< The root.

  NodeRef imgPlayer;  ///< The box on the left: the hero's, and that of a character who stands there.
  TextRef meshtxtinImageinDialog;
  TextRef txtDialogName;
  NodeRef imgNPC;  ///< The box on the right.
  TextRef meshtxtinImageinDialogNPC;
  TextRef txtinImageinDialogNPC;  ///< Its name.
  NodeRef imgPodskazka;           ///< The author's plate: narration, hints and thoughts.
  TextRef meshtxtinImageinDialogPodskazka;
  TextRef txtinImageinDialogMisly;                           ///< The thinker's name.
  engine::Ref<engine::Image> znachokUPodskazki;              ///< The plate's icon.
  std::shared_ptr<engine::Sprite> spritePodskazki;           ///< That of a hint.
  std::shared_ptr<engine::Sprite> spriteCharacterPodskazki;  ///< That of a thought.

  std::string simbol;                                       ///< The mark around a line in italics.
  std::vector<std::shared_ptr<engine::Sprite>> spriteStat;  ///< Icons for the stat plaque.

  // Where the top of a box with a single line lies.
  float playerOffsetY = 0;
  float NPCOffsetY = 0;
  float PodskazkaOffsetY = 0;
  // The text panel's heights: for the script's three steps, and for the author's plate.
  float heightPers0 = 0;
  float heightPers1 = 0;
  float heightPers2 = 0;
  float heightPersPodskazka = 0;

  std::string txtstr;  ///< The speaker.
  // The side that the pan turns to.
  bool leftbool = false;
  bool rightbool = false;
  bool centerbool = false;
  int revers = 0;  ///< -1 once the look-back button has been pressed.

 protected:
  void OnStart() override;

 private:
  InkVariables Vars() const;
  void LabelSpeaker();
  void KeepHeroNameApart();
  void ChooseFont();
  void ChooseBox();
  void GoOnWithoutBox();

  // TextAndImageinInkText.Typing.cpp
  Routine pechatanie(TextRef label);
  Routine TextStepRoutine(TextRef label, std::vector<int> wordEnds);
  Routine zaderzhkaEnableMouse();
  void SettleTapGate(bool hasChoices);

  // TextAndImageinInkText.Cues.cpp
  Routine Dvizhenielocation();
  void StartCameraCues();
  void ClearStageForCamera();
  bool IsChangedValue();
  Routine zaderzhkaMotaniya();
  Routine zaderzhkaZoom();
  void MotanieGolpvoi();
  void Zoom();
  void UpdatePopUp();
  void ShowPopUp();
  Routine ZaderzhkaVsplivOkna();

  engine::Ref<engine::Animator> animatorText;  ///< Of the box that is typing.
};

}  // namespace game
