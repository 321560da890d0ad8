#include "game/story/controller/MyInk.h"

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "game/core/IL10nService.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/StoryKeys.h"
#include "game/story/controller/StoryRules.h"
#include "game/story/tap/NextInkAfterTap.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/tap/VariableTriggerFromInkConstructor.h"
#include "game/story/view/HideCharacter.h"
#include "ink/Story.h"

namespace game {
namespace {
/// A display that nobody sees; the camera stays on it until the story is ready.
constexpr int kHiddenDisplay = 2;
constexpr int kCheckPointAtStart = 6;
}  // namespace

MyInk::MyInk() = default;
MyInk::~MyInk() = default;

engine::Ref<MyInk> MyInk::Find() {
  const NodeRef node = engine::FindTagged(StoryTag::kController);
  return node ? node->Get<MyInk>() : nullptr;
}

void MyInk::OnCreate() {
  // The scene opens beside the loading scene, and what it makes must not go with that one.
  engine::Get<engine::Scenes>().SetActive(*GetNode().GetScene());
  remoteAssetHolder = RemoteAssetHolder::Find();
  idFortext = engine::Prefs().GetString(pref::kPlayerIdText);
  engine::Prefs().Save();
  cam->display = kHiddenDisplay;
  engine::Get<engine::AudioMixer>().SetMasterVolume(0);
  if (!pers->Get<engine::Animator>()) pers->Add<engine::Animator>();
}

void MyInk::OnStart() {
  LVL = engine::Prefs().GetInt(pref::kStoryNumber);
  BuildParts();
  ReadPlayerAndPosition();
  CheckExpectedPosition(kCheckPointAtStart);
  WireTemplates();
  DownloadTextAsset();
}

void MyInk::ReadPlayerAndPosition() {
  const engine::Preferences& prefs = engine::Prefs();
  supportEmail = prefs.GetString(pref::kSupportEmail);
  IdForserver = prefs.GetInt(pref::kPlayerId);
  Book = CurrentSlot().Book;
  seria = seriaNow = SeriaNowForLvL = CurrentSlot().Chapter;
  nachaloContinius = prefs.GetInt(pref::kStartMode);
  nachaloSerii = prefs.GetInt(pref::kChapterBegun);
  numerLanguage = static_cast<int>(_l10nService->CurrentLang());
  musicVklVikl = prefs.GetInt(pref::kSoundOff);
}

void MyInk::OnFrame() {
  if (errorStory && engine::Get<engine::Input>().WasKeyPressed(engine::Key::Back)) {
    LeaveFailedStart();
    return;
  }
  if (std::exchange(nazhaliNaActivirovatBTNNastroiki, false)) return;
  if (!isEndStartStory || !EnableMouseTap->IsOpen() || !engine::Get<engine::Input>().WasReleased()) return;
  // A line that was still arriving when the menu opened has opened the gate since.
  if (MenuCoversStory()) return;
  EnableMouseTap->TurnOffTap();
  Timer = 0;
  palecTimer->SetActive(false);
  saveTextinJson();
}

InkVariables MyInk::Vars() const {
  if (!story) throw std::logic_error("the Ink story has not been built yet");
  return InkVariables(*story);
}

ChapterPosition MyInk::ScriptPosition() const {
  if (!story || errorStory) return {LVL, Book, seria};
  return {LVL, Vars().Int(InkVar::kBook), Vars().Int(InkVar::kChapter)};
}

NumLevel& MyInk::Level() { return numberLevel.at(LVL); }

SeriiSprites& MyInk::ChapterEntry() { return Level().numBook.at(Book).seriiSprites.at(SeriaNowForLvL); }

Slot& MyInk::CurrentSlot() const { return _progressService->GetCurrentSlot(LVL); }

void MyInk::RefreshView() {
  // An overlay may stand between a line and its choices; they come up when it closes.
  if (!story->CurrentChoices().empty() && !OverlayIsRequested(*story)) return;
  VariableTriggerFromInkConstructor->CheckVariables();
  hideCharacter->Hide();
}

void MyInk::CheckNpcName(const std::vector<std::string>& npcNames) { RestoreSpacesInNames(*story, npcNames); }

void MyInk::Newtext() { NextInkAfterTap->NextInk(); }

void MyInk::StartLastMethod() {
  // A copy, since the action may store its successor.
  if (const auto action = Lastmethods) action();
}

}  // namespace game
