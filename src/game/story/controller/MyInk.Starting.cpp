/*
 * Takes the story from the download of its script to its first line on screen, and handles a start
 * that fails on the way. Once the script is in, control passes to LoadingWalkthroughData;
 * NachatHistory then begins a chain of routines in which each stage waits briefly and starts the
 * next. StopStart raises errorStory, which halts the chain after the first text is read and lets
 * OnFrame answer the Back key. The chain ends by setting isEndStartStory, and until then OnFrame
 * ignores taps.
 */
#include "game/story/controller/MyInk.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/IL10nService.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/core/SceneNames.h"
#include "game/core/Settings.h"
#include "game/home/MenuScenes.h"
#include "game/progress/ProgressService.h"
#include "game/server/ServerTrouble.h"
#include "game/story/assets/ExpectedPosition.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/LoadingWalkthroughDataConstructor.h"
#include "game/story/controller/MessageContructor.h"
#include "game/story/controller/StoryKeys.h"
#include "game/story/controller/StoryRules.h"
#include "game/story/controller/TextFromInkOnStartStorySceneConstructor.h"
#include "game/story/tap/CreateContentConstructor.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/view/HideText.h"
#include "game/wardrobe/data/SwitchWardrobeConstructor.h"
#include "game/wardrobe/data/WardrobeService.h"
#include "ink/Story.h"

namespace game {
namespace {

constexpr auto kStep = 0.1s;
constexpr auto kReloadDelay = 0.15s;
constexpr auto kStartCanvasTime = 2s;

constexpr int kCheckPointAfterLoading = 6;
constexpr int kCheckPointBeforeStartCanvas = 11;
constexpr int kCheckPointAfterStartCanvas = 12;
constexpr int kStoryWithMisfiledLook = 19;

// The reference is taken by value because the routine outlives the call that started it. LoadScene
// yields true on success, which ends the routine; on failure the network message comes up again.
engine::Routine ReloadThroughLoadingScene(engine::Ref<MyInk> myInk) {
  co_await engine::Wait(kReloadDelay);
  if (co_await engine::Library().LoadScene(myInk->namePromezhutochnayaScena)) co_return;
  myInk->messageContructor->NetworkError();
}

}  // namespace

engine::Routine MyInk::DownloadTextAsset() {
  const std::string path = _l10nService->Pick(pathToInk);
  const std::string url = engine::Inject<Settings>()->contentUrl + "/" + path;
  engine::HttpResponse response = co_await engine::Get<engine::HttpClient>().Send(engine::HttpRequest::Get(url));
  if (!response.Succeeded()) {
    engine::LogWarning("The story's script did not arrive: {}", response.error);
    engine::Get<ServerTroubles>().Note(TroubleOfContent(response.status));
    FailStartOnNetwork();
    co_return;
  }
  // Stored before the call below, which takes no argument and so has to find the script in the
  // controller.
  inkJSONAsset = std::move(response.body);
  engine::LogInfo("ZAGRUZHEN INK:{}", path);
  LoadingWalkthroughData->LoadingWalkthroughData();
}

void MyInk::LeaveLoadingScene() { engine::Get<engine::Scenes>().Unload(namePromezhutochnayaScena); }

// The part common to both kinds of failed start. Besides stopping the chain, errorStory makes
// ScriptPosition answer from the controller's fields instead of the Ink variables. The camera
// returns from the hidden display, where OnCreate had put it.
void MyInk::StopStart() {
  errorStory = true;
  EnableMouseTap->TurnOffTap();
  LeaveLoadingScene();
  cam->display = 0;
}

void MyInk::FailStartOnNetwork() {
  StopStart();
  // Stored before the message is shown, so that StartLastMethod already has the retry to run.
  Lastmethods = [this] { RestarIfInkNotLoad(); };
  messageContructor->NetworkError();
}

// Stores no retry, unlike the network failure: Lastmethods keeps whatever it held.
void MyInk::FailStartOnInk() {
  StopStart();
  messageContructor->ErrorInLoadInk();
}

engine::Task<> MyInk::LeaveFailedStart() {
  // OnFrame calls this at each Back press while errorStory is set. The flag turns a second press
  // away while the menu is opening, so the handles are not released twice; it is lowered only if
  // the menu fails to open, which makes another attempt possible.
  if (std::exchange(_isLeavingFailedStart, true)) co_return;
  for (const engine::LoadHandle& handle : HeldStoryAssets(*this)) handle.Release();
  if (!co_await OpenMenuScene(scenes::kStoryPage)) {
    _isLeavingFailedStart = false;
    FailStartOnNetwork();
  }
}

void MyInk::FailOnInkError(const std::string& failure) {
  engine::LogError("The story failed as it was read: {}", failure);
  EnableMouseTap->TurnOffTap();
  hideText->Hide();
  messageContructor->ErrorInLoadInk();
}

// Both routines start together and neither waits for the other. The release is due after 0.1 s and
// the reload after 0.15 s, so shortening kReloadDelay below kStep would reverse them.
void MyInk::RestarIfInkNotLoad() {
  UdalitBundlLocacii();
  ReloadThroughLoadingScene(this);
}

engine::Routine MyInk::UdalitBundlLocacii() {
  co_await engine::Wait(kStep);
  for (const engine::LoadHandle& handle : HeldStoryAssets(*this)) handle.Release();
  udalitLocaciuFromhistoryScript();
}

void MyInk::NachatHistory() {
  for (const NodeRef& node : {palecTimer, GOrawImage, GoPlayer, GoNPC}) node->SetActive(false);
  ZnachenieVvodaImeni = true;
  CheckExpectedPosition(kCheckPointAfterLoading);
  Firstzapusk();
}

// With no chapter opening, the first text is read here and the view refreshed. With an intro or an
// epigraph, the current text is only kept in NewText, and Pomenyatdispley starts the opening.
engine::Routine MyInk::Firstzapusk() {
  co_await engine::NextFrame();
  PanelSohranenie->Get<engine::Canvas>()->sortingOrder = CanvasOrder::kSavingPanelAtRest;
  if (Vars().Is(InkVar::kChapterOpening, ChapterOpening::None)) {
    RemoveChildren();
    LoadFirstTextFromInk->GetFirstTextFromInk();
    // A failed read has already left the loading scene and put up its message; going on would
    // start the chapter over it.
    if (errorStory) co_return;
    RefreshView();
  } else {
    NewText = story->CurrentText();
  }
  ZapuskTimer();
  LeaveLoadingScene();
  Pomenyatdispley();
}

engine::Routine MyInk::Pomenyatdispley() {
  co_await engine::Wait(kStep);
  // The opening is started while the camera is still on the hidden display, ahead of the switch to
  // display 0.
  if (Vars().Is(InkVar::kChapterOpening, ChapterOpening::Intro)) ZapuskOpisaniyaGlavi();
  if (Vars().Is(InkVar::kChapterOpening, ChapterOpening::Epigraph)) StartEpigraf();
  cam->display = 0;
  allobjectInGames.canvasStartGame->SetActive(true);
  allobjectInGames.canvasForText->SetActive(true);
  OtkluchitCanvasStartgame();
}

engine::Routine MyInk::OtkluchitCanvasStartgame() {
  co_await engine::Wait(kStep);
  ApplyStartWardrobe();
  CheckExpectedPosition(kCheckPointBeforeStartCanvas);
  RecoveryMethodPremium(CurrentSlot());
  engine::LogInfo("Start Game Pered Udaleniem Vremennih kluchey");
  GOrawImage->SetActive(true);
  TakeOverBalances();
  // OnCreate muted the mixer. If the preference is not 0, the volume simply stays at 0.
  if (engine::Prefs().GetInt(pref::kSoundOff) == 0) engine::Get<engine::AudioMixer>().SetMasterVolume(1);
  StartChapterMusic();
  canvasStartgame->Get<engine::Animator>()->SetEnabled(true);
  CurrentSlot().StoryStatus = StoryStatus::IN_PROGRESS;
  CurrentSlot().Progress->ChapterStatus = ChapterStatus::OPENED;
  // The wardrobe, the repaired looks and both statuses are set before this call, because
  // SaveFilejson compares the slot and the story with what the server holds to decide whether
  // there is anything to send.
  SaveFilejson();
  GetproverkaTelefonaInGame();

  co_await engine::Wait(kStartCanvasTime);
  ActivirovatBTNNastroiki();
  canvasStartgame->Get<engine::Animator>()->SetEnabled(false);
  canvasStartgame->SetActive(false);
  isEndStartStory = true;
  CheckExpectedPosition(kCheckPointAfterStartCanvas);
  engine::Prefs().DeleteKey(pref::kExpectedPosition);

  // The first line is held back while something else has the screen: the epigraph, the move to the
  // next chapter, an overlay or the flower game.
  const bool screenIsTaken = PanelEpigraf->IsActiveSelf() || perehodNaSleduushuuGlavu || OverlayIsRequested(*story) ||
                             FlowerGameIsRequested(*story);
  if (Vars().Is(InkVar::kChapterOpening, ChapterOpening::None) && !screenIsTaken) CreateContentView(NewText);
}

// A story's own switcher takes precedence over the indexed wardrobe; with neither, just the number
// changes. KakoyGarderobSeychas is updated last because the outfit preparation needs both numbers:
// going from 0 to 2 it receives 0 and 2, and afterwards the field and the slot both hold 2.
void MyInk::ApplyStartWardrobe() {
  if (SwitchGarderob != KakoyGarderobSeychas) {
    const engine::Inject<WardrobeService> wardrobes;
    if (vNSwitchWardrobeConstructor) {
      vNSwitchWardrobeConstructor->SwitchWardrobe(SwitchGarderob);
    } else if (nNVNSwitchWardrobeConstructor) {
      nNVNSwitchWardrobeConstructor->SwitchWardrobe(SwitchGarderob);
    } else if (wardrobes->UsesIndexedWardrobe(*this)) {
      wardrobes->PrepareOutfitOnWardrobeSwitch(*this, LVL, KakoyGarderobSeychas, SwitchGarderob);
      SwitchWardrobeConstructor->SwitchWardrobe(LVL, SwitchGarderob);
      SaveFilejson();
    }
  }
  KakoyGarderobSeychas = SwitchGarderob;
  CurrentSlot().Progress->CurrentWardrobe = SwitchGarderob;
}

void MyInk::TakeOverBalances() {
  engine::Preferences& prefs = engine::Prefs();
  // A start that took no key hands no balance over.
  keys = prefs.GetInt(pref::kKeysHandedOver, prefs.GetInt(pref::kKeys));
  prefs.SetInt(pref::kKeys, keys);
  briliant = prefs.GetInt(pref::kEmeralds);
  IzmenitDanniePlayer();
  PeredatZnacheniyaBriliantovAndKluchey();

  prefs.SetInt(pref::StoryWasLoaded(LVL), 1);
  // Left in place, this value would override kKeys at the next start. With 4 handed over and 5 in
  // kKeys, this start takes 4 and writes it to kKeys, where the next one finds it.
  prefs.DeleteKey(pref::kKeysHandedOver);
  prefs.Save();
}

engine::Routine MyInk::StartChapterMusic() {
  const auto clip = co_await LoadInto<engine::AudioClip>(remoteAssetHolder->audioClipAddressOne,
                                                         ChapterEntry().txtmusicClip.at(numMusic));
  // Without a clip, StartSound is not reached either. With the sound switched off, the clip is
  // still set and looped but not played.
  if (!clip) co_return;
  ZBukivoiObjekt->SetClip(clip);
  ZBukivoiObjekt->SetLoop(true);
  if (musicVklVikl == 0) ZBukivoiObjekt->Play();
  CreateContentConstructor->StartSound();
}

// One reward look of this story was once filed under wardrobe 1, where it belongs under 2.
void MyInk::RecoveryMethodPremium(const Slot& slot) {
  if (LVL != kStoryWithMisfiledLook) return;
  auto& looks = _progressService->GetStoryDataInfo(slot.StoryId).Data->PremiumNPCs;
  const auto firstLookOf = [&](int wardrobe) {
    return std::ranges::find_if(looks, [&](auto& look) { return look.WardrobeId == wardrobe && look.OutfitId == 0; });
  };
  const auto misfiled = firstLookOf(1);
  if (misfiled == looks.end()) return;
  // If the look already exists under wardrobe 2, the misfiled one is a duplicate and goes;
  // otherwise it is moved. Either way a later start finds nothing left to repair, unless several
  // were misfiled, since one is handled per call.
  if (firstLookOf(2) != looks.end()) {
    looks.erase(misfiled);
  } else {
    misfiled->WardrobeId = 2;
  }
}

// Uses the controller's own fields and not the Ink variables, because OnStart calls it before
// there is a story and Vars() would throw.
void MyInk::CheckExpectedPosition(int checkPoint) {
  if (const auto report = TakePositionReport({LVL, Book, seria}, checkPoint)) SendEndLog(*report);
}

}  // namespace game
