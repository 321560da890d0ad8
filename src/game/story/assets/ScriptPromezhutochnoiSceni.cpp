/*
 * Runs the loading screen between the story page and a story. It takes the player's book and
 * chapter from the current slot, preloads that chapter's assets one after another while the bar
 * moves, and then opens the story scene on top of what is loaded. Handles go into the shared
 * `RemoteAssetHolder`, where the story scene can find them. Repeated failure to open the story
 * scene brings up a window to retry or leave, and the back key leaves at any time through the same
 * `Leave`.
 */
#include "game/story/assets/ScriptPromezhutochnoiSceni.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/core/SceneNames.h"
#include "game/core/assets/Loader.h"
#include "game/home/CoverCache.h"
#include "game/home/MenuScenes.h"
#include "game/home/NameSpaceMain.h"
#include "game/progress/ProgressService.h"
#include "game/story/assets/ExpectedPosition.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/MyInk.h"
#include "game/ui/dialogs/Messages.h"

namespace game {
namespace {

// The five stages of `LoadingStage` share 100 percent equally.
constexpr float kPercentPerStage = 20;
constexpr engine::Vec3 kCoverScale{1.2f, 1.2f, 1};
constexpr const char* kNeutralSprite = "Neitralno";

constexpr auto kStep = 0.1s;
constexpr auto kPauseBeforeStoryScene = 1s;
constexpr auto kRetryDelay = 2s;
/// Failed loads of the story scene in a row before the player is asked whether to go on trying.
constexpr int kTriesBeforeAsking = 3;

constexpr int kCheckPointAtStart = 6;
constexpr int kCheckPointAfterPreloading = 5;

// Sends a line only when `TakePositionReport` returns one for this position.
void ReportUnexpectedPosition(ChapterPosition position, int checkPoint) {
  if (const auto report = TakePositionReport(position, checkPoint)) SendDiagnosticLine(*report, "stat no send 1");
}

}  // namespace

void SeriiPromezhutok::Describe(engine::Schema<SeriiPromezhutok>& schema) {
  schema.Field("LocTemplateName", &SeriiPromezhutok::LocTemplateName).Address();
}

void numBookPromezhutok::Describe(engine::Schema<numBookPromezhutok>& schema) {
  schema.Field("SeriiPromezhutok", &numBookPromezhutok::SeriiPromezhutok);
}

void numbelLVL::Describe(engine::Schema<numbelLVL>& schema) {
  schema.Field("numBookPromezhutok", &numbelLVL::numBookPromezhutok);
  schema.Field("KatForLoading", &numbelLVL::KatForLoading);
}

REGISTER_COMPONENT(ScriptPromezhutochnoiSceni);

void ScriptPromezhutochnoiSceni::Describe(engine::Schema<ScriptPromezhutochnoiSceni>& schema) {
  schema.Field("LVL", &ScriptPromezhutochnoiSceni::LVL);
  schema.Field("numBook", &ScriptPromezhutochnoiSceni::numBook).Required();
  schema.Field("ObjectForLoadingScene", &ScriptPromezhutochnoiSceni::ObjectForLoadingScene).Required().Address();
  schema.Field("NameScene", &ScriptPromezhutochnoiSceni::NameScene).Required().Address();
  schema.Field("ParentMaskForCover", &ScriptPromezhutochnoiSceni::ParentMaskForCover).Required();
  schema.Field("textZagruzki", &ScriptPromezhutochnoiSceni::textZagruzki).Required();
  schema.Field("sliderZagruzka", &ScriptPromezhutochnoiSceni::sliderZagruzka).Required();
  schema.Field("messagesPanel", &ScriptPromezhutochnoiSceni::messagesPanel).Required();
  schema.Field("parentForMessagesPanel", &ScriptPromezhutochnoiSceni::parentForMessagesPanel).Required();
}

// `Book` and `seria` must be set before `LoadStory`, which uses them as indexes into the story's
// tables.
void ScriptPromezhutochnoiSceni::OnStart() {
  const Slot& slot = _progressService->GetCurrentSlot(LVL);
  Book = slot.Book;
  seria = slot.Chapter;
  ReportUnexpectedPosition({LVL, Book, seria}, kCheckPointAtStart);
  ShowStage(LoadingStage::Location, 0);
  loadCover();
  PutAwayCoversBut(LVL);
  LoadStory();
}

// The enum's order is the order on the bar: halfway through `CutScene`, stage 1, gives (1 + 0.5) *
// 20 = 30 percent. Reordering the enumerators would move the stages.
void ScriptPromezhutochnoiSceni::ShowStage(LoadingStage stage, float fraction) {
  vremennya = (static_cast<float>(stage) + fraction) * kPercentPerStage;
  textZagruzki->SetText(PercentText(vremennya, _l10nService->CurrentLang()));
  sliderZagruzka->SetValue(vremennya);
}

void ScriptPromezhutochnoiSceni::loadCover() {
  const auto cover = engine::Get<NameSpaceMain>().CachedCover(LVL);
  // Without a cached cover the loading goes on with no picture.
  if (!cover) return;
  const auto copy = engine::Instantiate(cover, ParentMaskForCover);
  copy->SetScale(kCoverScale);
  // The whole copy takes the mask's layer, whatever layer the cached cover was in.
  copy->SetLayerOfTree(ParentMaskForCover->GetLayer());
}

engine::Routine ScriptPromezhutochnoiSceni::LoadStory() {
  co_await engine::Wait(kStep);
  remoteAssetHolder = RemoteAssetHolder::Find();
  remoteAssetHolder->scriptPromezhutochnoi = this;
  co_await engine::Wait(kStep);
  // The `at` lookups in `PreloadChapter` all come before its first load, so an invalid book or
  // chapter skips the preloading as a whole, and the story scene is opened all the same.
  try {
    co_await PreloadChapter();
  } catch (const std::out_of_range&) {
    // The story scene can offer a way out of a chapter that does not exist; this one cannot.
    engine::LogError("Story {} has no chapter {} in book {}", LVL, seria, Book);
  }
  ReportUnexpectedPosition({LVL, Book, seria}, kCheckPointAfterPreloading);
  co_await engine::Wait(kPauseBeforeStoryScene);
  StartGameScene();
}

engine::Task<> ScriptPromezhutochnoiSceni::PreloadChapter() {
  const numbelLVL& story = numBook.at(LVL);
  const std::string location = story.numBookPromezhutok.at(Book).SeriiPromezhutok.at(seria).LocTemplateName;
  const std::string cutScene = story.KatForLoading.at(Book).NumKat.at(seria).KatNameForLoading;

  co_await Preload<engine::Template>(location, &RemoteAssetHolder::locAddress, LoadingStage::Location);
  // The handle is given up at once, as is the cut scene's below: these loads only warm the
  // download cache. The neutral sprite and the scene object stay held until `Leave` or the story
  // lets them go.
  remoteAssetHolder->locAddress.Release();
  co_await engine::Wait(kStep);
  // No stage is given, so the bar rests at the 20 percent that the finished location left.
  co_await Preload<engine::Sprite>(kNeutralSprite, &RemoteAssetHolder::NeitralAddress, std::nullopt);
  co_await Preload<engine::Template>(cutScene, &RemoteAssetHolder::katAddress, LoadingStage::CutScene);
  remoteAssetHolder->katAddress.Release();
  co_await Preload<engine::Template>(ObjectForLoadingScene, &RemoteAssetHolder::ObjectForLoadingSceneAddress,
                                     LoadingStage::SceneObject);
}

// Watches the loader frame by frame, so that the bar can follow it, and ends when its routine
// does. The loader is a local of this coroutine and must live until then.
template <class T>
engine::Routine ScriptPromezhutochnoiSceni::Preload(std::string address, engine::LoadHandle RemoteAssetHolder::* slot,
                                                    std::optional<LoadingStage> stage) {
  Loader<T> loader;
  const engine::Routine loading = loader.Load(
      this, address,
      [holder = remoteAssetHolder, slot](const engine::AssetHandle<T>& handle) { (*holder).*slot = handle; });
  while (loading.IsRunning()) {
    if (stage && !loader.IsDone()) ShowStage(*stage, loader.RawPercent());
    co_await engine::NextFrame();
  }
  // The asset may arrive between two frames, so the bar is moved to the end of the stage
  // explicitly: a finished `SceneObject` gives (2 + 1) * 20 = 60.
  if (stage) ShowStage(*stage, 1);
}

// Three tries are made with 2 s after the first and the second; the third failure asks the player
// instead of waiting. A retry from the window starts the count at 1 again.
engine::Routine ScriptPromezhutochnoiSceni::StartGameScene() {
  for (int tries = 1;; ++tries) {
    const engine::LoadHandle scene = engine::Library().LoadScene(NameScene, engine::LoadMode::Additive);
    // At least one frame passes before the result is read, even if the load ends at once.
    do {
      co_await engine::NextFrame();
      // Once the story scene drives the bar itself, this loop must not pull it back; until then a
      // load half done shows (3 + 0.5) * 20 = 70 percent.
      if (!proverka) ShowStage(LoadingStage::StoryScene, scene.Progress());
    } while (!scene.IsDone());
    if (scene.Succeeded()) co_return engine::LogInfo("Zagruzhena");
    engine::LogWarning("{} {}: {}", kLoadFailed, NameScene, scene.Error());
    if (tries == kTriesBeforeAsking) co_return OfferRetry(scene.Error());
    co_await engine::Wait(kRetryDelay);
  }
}

// The network window's button tries again, and its cross, like the back key, goes back to the story page.
void ScriptPromezhutochnoiSceni::OfferRetry(const std::string& failure) {
  engine::LogError("The story scene {} could not be loaded in {} tries: {}", NameScene, kTriesBeforeAsking, failure);
  _isAsking = true;
  const engine::Preferences& prefs = engine::Prefs();
  const MessagePlace place{messagesPanel, parentForMessagesPanel, prefs.GetString(pref::kPlayerIdText),
                           prefs.GetString(pref::kSupportEmail)};
  // The window is remembered so that the back key can close it. Its callbacks use this component,
  // which must therefore outlive it.
  _window = place.Show(ToldTrouble(messages::kNetworkError), {[this] { TryAgain(); }}, {[this] { Leave(); }});
}

// The reference is dropped before the new attempt, so that the back key does not try to close an
// old window.
void ScriptPromezhutochnoiSceni::TryAgain() {
  _isAsking = false;
  _window = {};
  StartGameScene();
}

// Back leaves at any point of the loading, also while the story scene beneath waits for the server.
void ScriptPromezhutochnoiSceni::OnFrame() {
  if (!engine::Get<engine::Input>().WasKeyPressed(engine::Key::Back)) return;
  if (_window) _window->Close();
  Leave();
}

engine::Task<> ScriptPromezhutochnoiSceni::Leave() {
  // The cross and the back key can both lead here, and again while the page is opening; only the
  // first call goes on until the flag is reset.
  if (std::exchange(_isLeaving, true)) co_return;
  _isAsking = false;
  _window = {};
  // The holder is not set until the first wait of `LoadStory` is over, so leaving earlier has
  // nothing to release.
  if (remoteAssetHolder) {
    for (engine::LoadHandle* handle :
         {&remoteAssetHolder->NeitralAddress, &remoteAssetHolder->ObjectForLoadingSceneAddress})
      handle->Release();
  }
  // The story scene beneath may have begun to fetch its own.
  if (const auto story = engine::FindComponent<MyInk>(); story && story->remoteAssetHolder && story->inventoryScrypt) {
    // `HeldStoryAssets` dereferences both the holder and the inventory, which is why both are
    // tested first: a story scene that is still starting may lack them.
    for (const engine::LoadHandle& handle : HeldStoryAssets(*story)) handle.Release();
  }
  if (!co_await OpenMenuScene(scenes::kStoryPage)) {
    // Lifting the guard lets the player leave again, and the window gives a choice instead of a
    // stuck screen.
    _isLeaving = false;
    OfferRetry("the story page could not be opened either");
  }
}

}  // namespace game
