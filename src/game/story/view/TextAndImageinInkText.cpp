/*
 * Presents one line of the story in the hero's, a character's or the hint box. WireTo must connect
 * the template to the controller before OnStart, which reads nearly everything through it. OnStart
 * names the speaker, sets the font and picks a box; the text initializer then fills it, and typing
 * ends by settling the taps that were turned off here. Camera cues and the pop-up come after the
 * box, since a cue hides the boxes again. The resting points outlive the plate in the preferences.
 */
#include "game/story/view/TextAndImageinInkText.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stats/StoryStatsInitializer.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/story/scene/HistoryScript.h"
#include "game/story/scene/MotaniyaGolovoi.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/view/LineRules.h"
#include "game/story/view/TextInitializer.h"
#include "game/story/view/TurnOnOffCharacterInPodskazka.h"

namespace game {
namespace {

/// A speaker whose lines have no box.
constexpr std::string_view kWindowSpeaker = "window";
constexpr const char* kBoxTag = "TagPlashkaImgSay";
constexpr const char* kBoxLabelTag = "TagTextinPlashka";

// Pairs a member of RestingPoints with the start of its preference keys, so that loading and
// saving walk the same table.
struct StoredPoint {
  engine::Vec3 RestingPoints::* point;
  const char* keyPrefix;
};
// The prefixes are part of saved keys, such as "V3CentrX". Changing their uneven spelling would
// lose the points that are already stored.
constexpr StoredPoint kStoredPoints[] = {
    {&RestingPoints::v3Center, "V3Centr"}, {&RestingPoints::v3Left, "v3Left"}, {&RestingPoints::v3Right, "V3v3Right"}};

}  // namespace

void RestingPoints::Load(bool withX) {
  for (const auto& [point, keyPrefix] : kStoredPoints) {
    // Without withX only the heights are read, and each x stays as it is in the object.
    if (withX) (this->*point).x = engine::Prefs().GetFloat(std::string(keyPrefix) + "X");
    (this->*point).y = engine::Prefs().GetFloat(std::string(keyPrefix) + "Y");
  }
}

// Writes all three points and saves once at the end. Load does not read z back.
void RestingPoints::Store() const {
  for (const auto& [point, keyPrefix] : kStoredPoints) {
    engine::Prefs().SetFloat(std::string(keyPrefix) + "X", (this->*point).x);
    engine::Prefs().SetFloat(std::string(keyPrefix) + "Y", (this->*point).y);
    engine::Prefs().SetFloat(std::string(keyPrefix) + "Z", (this->*point).z);
  }
  engine::Prefs().Save();
}

REGISTER_COMPONENT(TextAndImageinInkText);

void TextAndImageinInkText::Describe(engine::Schema<TextAndImageinInkText>& schema) {
  // The first four fields are not required, because WireTo fills them from the controller.
  schema.Field("Inkscript", &TextAndImageinInkText::Inkscript);
  schema.Field("cam", &TextAndImageinInkText::cam);
  schema.Field("motaniyaGolovoi", &TextAndImageinInkText::motaniyaGolovoi);
  schema.Field("historyScript", &TextAndImageinInkText::historyScript);
  schema.Field("meshtxtDialog", &TextAndImageinInkText::meshtxtDialog).Required();
  schema.Field("maintxt", &TextAndImageinInkText::maintxt).Required();
  schema.Field("imgPlayer", &TextAndImageinInkText::imgPlayer).Required();
  schema.Field("meshtxtinImageinDialog", &TextAndImageinInkText::meshtxtinImageinDialog).Required();
  schema.Field("txtDialogName", &TextAndImageinInkText::txtDialogName).Required();
  schema.Field("imgNPC", &TextAndImageinInkText::imgNPC).Required();
  schema.Field("meshtxtinImageinDialogNPC", &TextAndImageinInkText::meshtxtinImageinDialogNPC).Required();
  schema.Field("txtinImageinDialogNPC", &TextAndImageinInkText::txtinImageinDialogNPC).Required();
  schema.Field("imgPodskazka", &TextAndImageinInkText::imgPodskazka).Required();
  schema.Field("meshtxtinImageinDialogPodskazka", &TextAndImageinInkText::meshtxtinImageinDialogPodskazka).Required();
  schema.Field("txtinImageinDialogMisly", &TextAndImageinInkText::txtinImageinDialogMisly).Required();
  schema.Field("znachokUPodskazki", &TextAndImageinInkText::znachokUPodskazki).Required();
  schema.Field("spritePodskazki", &TextAndImageinInkText::spritePodskazki);
  schema.Field("spriteCharacterPodskazki", &TextAndImageinInkText::spriteCharacterPodskazki);
  schema.Field("simbol", &TextAndImageinInkText::simbol);
  schema.Field("spriteStat", &TextAndImageinInkText::spriteStat);
  schema.Field("playerOffsetY", &TextAndImageinInkText::playerOffsetY);
  schema.Field("NPCOffsetY", &TextAndImageinInkText::NPCOffsetY);
  schema.Field("PodskazkaOffsetY", &TextAndImageinInkText::PodskazkaOffsetY);
  schema.Field("heightPers0", &TextAndImageinInkText::heightPers0);
  schema.Field("heightPers1", &TextAndImageinInkText::heightPers1);
  schema.Field("heightPers2", &TextAndImageinInkText::heightPers2);
  schema.Field("heightPersPodskazka", &TextAndImageinInkText::heightPersPodskazka);
}

void TextAndImageinInkText::WireTo(MyInk& myInk) {
  Inkscript = myInk;
  cam = myInk.raspolozhenieLocacii;
  motaniyaGolovoi = myInk.motaniyaGolovoi;
  historyScript = myInk.historyScript;

  maintxt->SetTag(kTag);
  // The tags are set in code, so they do not depend on what the template carries.
  for (const NodeRef& box : {imgPlayer, imgNPC, imgPodskazka}) box->SetTag(kBoxTag);
  for (const TextRef& label : {meshtxtinImageinDialog, meshtxtinImageinDialogNPC, meshtxtinImageinDialogPodskazka}) {
    label->GetNode().SetTag(kBoxLabelTag);
  }
}

void TextAndImageinInkText::OnStart() {
  Inkscript->OnOffCharacterInPodskazka->OffCharacterInPodskazka();
  motaniyaGolovoi->dialogovoe = this;
  Inkscript->textAndImageinInkText = this;
  LabelSpeaker();
  txtstr = Inkscript->names;
  // The stored points are read only when the location changes. While a look-around is due, their x
  // is left alone.
  if (Inkscript->SmenaLocacii) Load(Vars().IsZero(InkVar::kLookAround));
  engine::Guarded(this, [this] { Inkscript->heightPers = Vars().Int(InkVar::kBoxHeight); });
  // Taps stay off until the box's animation has run; the typing routine then decides whether to
  // allow them.
  Inkscript->EnableMouseTap->TurnOffTap();
  // Must come before ChooseBox, which tells the hero by comparing names. Otherwise a character
  // with the hero's name could get the hero's box.
  KeepHeroNameApart();
  ChooseFont();

  if (txtstr == kHintSpeaker) znachokUPodskazki->sprite = spritePodskazki;
  // While the camera has a cue to carry out, no box is chosen and so no typing starts here.
  if (Vars().CameraAtRest()) ChooseBox();
  // Has to follow ChooseBox: a cue stops the routines that the box started and hides all three
  // boxes.
  StartCameraCues();
  UpdatePopUp();
  Inkscript->storyStatsInitializer->InitializeStats(spriteStat);
}

InkVariables TextAndImageinInkText::Vars() const { return Inkscript->Vars(); }

void TextAndImageinInkText::LabelSpeaker() {
  const std::string speaker = Vars().Speaker();
  // A thought goes to the hint box with the character's icon. It leaves early, so the name labels
  // of the other two boxes are not touched.
  if (IsThought(speaker)) {
    // Drops the leading "%", which is a single byte, so cutting the text there can't split a
    // letter.
    txtinImageinDialogMisly->SetText(speaker.substr(1));
    txtinImageinDialogMisly->GetNode().SetActive(true);
    znachokUPodskazki->sprite = spriteCharacterPodskazki;
    Inkscript->OnOffCharacterInPodskazka->OnCharacterInPodskazka();
    return;
  }
  // Both boxes get the name, as the choice between them is made later.
  const std::string name = ShownName(speaker, Inkscript->Position());
  txtDialogName->SetText(name);
  txtinImageinDialogNPC->SetText(name);
}

/// A hero who is named like a character gets a leading space, so that the two never compare equal.
void TextAndImageinInkText::KeepHeroNameApart() {
  const std::string hero = Vars().Text(InkVar::kHeroName);
  const auto holdsHero = [&](const std::vector<std::string>& names) {
    return std::ranges::find(names, hero) != names.end();
  };
  const NumLevel& level = Inkscript->Level();
  // "Anna" becomes " Anna". That no longer matches a listed "Anna", so later lines do not add a
  // second space. Both languages are checked, whichever one is in use.
  if (holdsHero(level.NameNpcRussian) || holdsHero(level.NameNpcEnglish)) Vars().Set(InkVar::kHeroName, " " + hero);
}

void TextAndImageinInkText::ChooseFont() {
  // The dialogue's own text decides for all four labels, so it must hold the line by now. The
  // boxes then agree, whichever of them is shown.
  const bool isItalic = IsMarkedItalic(meshtxtDialog->GetText(), simbol);
  for (const TextRef& label :
       {meshtxtDialog, meshtxtinImageinDialog, meshtxtinImageinDialogNPC, meshtxtinImageinDialogPodskazka}) {
    label->italic = isItalic;
  }
}

void TextAndImageinInkText::ChooseBox() {
  const bool isHero = txtstr == Vars().Text(InkVar::kHeroName);
  // Tested first, so a thought or a hint keeps the hint box even when the speaker's name equals
  // the hero's.
  if (IsNarratorOrHint(txtstr) || Inkscript->NameCharacterInPodskazka) {
    ZapuskIzmeneniyaPlashkiPodskazka();
  } else if (isHero && Vars().IsZero(InkVar::kHeroOnRight)) {
    Personag();
  } else if (txtstr.empty() || txtstr == kWindowSpeaker) {
    GoOnWithoutBox();
  } else {
    NPC();
  }
}

/// The plate stays hidden, but brings on the choices or the next tap as any box does.
void TextAndImageinInkText::GoOnWithoutBox() {
  engine::LogWarning(R"(The speaker "{}" has no box; the line is not shown)", txtstr);
  Inkscript->FindTextNew = imgPodskazka;
  // The hint box lends its animator and label, although it is not opened: typing into it runs the
  // same waits that bring on choices and settle taps.
  StartPrintText(imgPodskazka->Get<engine::Animator>(), meshtxtinImageinDialogPodskazka);
}

// The three boxes differ only in the kind given to CreateText, which also receives this plate to
// work on.
void TextAndImageinInkText::Personag() { Inkscript->textInitializer->CreateText(SAY_GG, *this); }

void TextAndImageinInkText::NPC() { Inkscript->textInitializer->CreateText(SAY_NPC, *this); }

void TextAndImageinInkText::ZapuskIzmeneniyaPlashkiPodskazka() {
  Inkscript->textInitializer->CreateText(SAY_AUTHOR, *this);
}

}  // namespace game
