/*
 * Leads out of the story by three entries that share the `_isLeaving` latch, so the first one
 * called wins and later calls do nothing. ExitScene covers the scene, records the position and
 * saves before leaving; CleanCache and LeaveForLaterSave skip those steps of saving. All three end
 * in zagruzkaSceni, which releases the scene's assets and updates the shared record, and then in
 * ZafruzchikMainMenu, which opens the story page and finishes with only what outlives this scene.
 */
#include "game/story/scene/HistoryScript.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/core/SceneNames.h"
#include "game/home/MenuScenes.h"
#include "game/home/NameSpaceMain.h"
#include "game/progress/SaveLoadService.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/ShopResourcesConstructor.h"
#include "game/story/controller/StoryKeys.h"
#include "game/story/controller/StoryRules.h"
#include "game/story/tap/CreateContentConstructor.h"
#include "game/story/view/FigureCreator.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {

using engine::Prefs;

constexpr auto kExitStep = 0.2s;
constexpr auto kLeaveStep = 0.1s;

enum class Download { Keep, Delete };

// An invalid handle, or one whose release throws a standard exception, is logged and passed over,
// so that the loop in ReleaseAddressobj goes on to the next.
void SafeReleaseRemoteAsset(const engine::LoadHandle& handle, Download download) {
  if (!handle.IsValid()) return engine::LogWarning("SpriteDressAddress is empty or invalid, skipping release");
  try {
    handle.Release();
    if (download == Download::Delete) engine::Library().ClearCache(handle.Key());
  } catch (const std::exception& failure) {
    engine::LogError("Error releasing {}: {}", std::filesystem::path(handle.Key()).stem().string(), failure.what());
  }
}

}  // namespace

void HistoryScript::ExitScene() {
  if (!std::exchange(_isLeaving, true)) PomenyatpodlozkuExit();
}

engine::Routine HistoryScript::PomenyatpodlozkuExit() {
  inkScript->HoldTaps();
  co_await engine::Wait(kExitStep);
  // The figures are about to be drawn without their picture, which is all that hides one who has left.
  if (IsNarratorOrHint(inkScript->Inknm) || !inkScript->GOrawImage->IsActive()) SwitchFiguresOff(*inkScript);
  ShowSavingPanel();

  co_await engine::Wait(kExitStep);
  RecordPosition();
  // The unsent balances are waited for before SaveJson, which starts leaving the scene.
  if (!MaintenanceIsAnnounced() && Prefs().GetInt(pref::kBalancesUnsent) == 1)
    co_await inkScript->IzmenitDanniePlayer();
  SaveJson();
}

void HistoryScript::ShowSavingPanel() const {
  inkScript->PutMenuAway();
  inkScript->PutLinesAway();
  inkScript->SetBlurredView(true);
  auto& layers = inkScript->CreateContentConstructor->SceneEffectsConstructor.PostProcessingEffectConstructor;
  layers.NewLayerPersinObject();
  layers.NewLayerCanvasAllTextObject();
  PanelSohranenie->Get<engine::Canvas>()->sortingOrder = CanvasOrder::kSavingPanelOnLeaving;
  PanelSohranenie->SetActive(true);
}

void HistoryScript::RecordPosition() const {
  inkScript->Book = inkScript->Vars().Int(InkVar::kBook);
  inkScript->seriaNow = inkScript->seria;
  inkScript->nachaloSerii = 0;
  Prefs().SetInt(pref::kBook, inkScript->Book);
  Prefs().SetInt(pref::kChapterBeingRead, inkScript->seria);
  Prefs().SetInt(pref::kChapter, inkScript->seria);
  Prefs().SetInt(pref::kChapterBegun, 0);
}

void HistoryScript::SaveJson() {
  // Announced maintenance skips both saves, but the reader still leaves.
  if (!MaintenanceIsAnnounced()) {
    inkScript->SaveFilejson();
    _saveLoadService->Save();
  }
  zagruzkaSceni();
}

void HistoryScript::CleanCache() {
  if (std::exchange(_isLeaving, true)) return;
  engine::Library().ClearCache();
  engine::LogInfo("Успешно очищен кеш. Из Меню Игры");
  inkScript->HoldTaps();
  ShowSavingPanel();
  // SaveJson is passed by, but `savesStory` keeps its default of true, so the shared record is
  // still saved when the reader has moved on.
  zagruzkaSceni();
}

// The story page's Continue then opens the server's save, where the reader carries on.
void HistoryScript::LeaveForLaterSave() {
  if (std::exchange(_isLeaving, true)) return;
  inkScript->HoldTaps();
  // With `savesStory` false the position held here is not saved over the later one.
  zagruzkaSceni(false, true);
}

engine::Routine HistoryScript::zagruzkaSceni(bool savesStory, bool tellsOfLaterSave) {
  co_await engine::Wait(kLeaveStep);
  SwitchFiguresOff(*inkScript);
  ReleaseAddressobj();
  inkScript->shopResourcesConstructor->ExitToMainMenu();

  auto& shared = engine::Get<NameSpaceMain>();
  shared.JsonAction = JsonAction::NotUpdate;
  shared.SetAvailability(LVL, Availability::Playable);
  // With the shared record at story 3, book 1, chapter 2 and the script at chapter 3 of the same
  // book, the record is saved; with equal positions it is left alone.
  if (savesStory &&
      ChapterPosition{shared.numHistoryNow, shared.numBookNow, shared.numChapterNow} != inkScript->ScriptPosition()) {
    inventoryScrypt->SaveStoryData();
  }
  ZafruzchikMainMenu(tellsOfLaterSave);
}

void HistoryScript::ReleaseAddressobj() const {
  for (const engine::LoadHandle& handle : HeldStoryAssets(*inkScript)) SafeReleaseRemoteAsset(handle, Download::Delete);
}

// A task, since its second half runs when this scene is gone.
engine::Task<> HistoryScript::ZafruzchikMainMenu(bool tellsOfLaterSave) {
  // Copied out while the scene still exists: once OpenMenuScene has succeeded, `this` and
  // `inkScript` must not be touched, so the rest uses this local, the parameter and the engine's
  // shared objects.
  const auto holder = inkScript->remoteAssetHolder;
  if (!co_await OpenMenuScene(scenes::kStoryPage)) {
    // On failure the scene is still here, so the retry may capture `this`. It repeats only this
    // task, not the releases and saves before it.
    co_return inkScript->OfferRetry([this, tellsOfLaterSave] { ZafruzchikMainMenu(tellsOfLaterSave); });
  }
  SafeReleaseRemoteAsset(holder->locAddress, Download::Keep);
  holder->ResetBlur();
  // A banner of the story scene would go with it.
  const UnsentProgressNotice& notice = engine::Get<UnsentProgressNotice>();
  if (tellsOfLaterSave && notice.tellOvertaken) notice.tellOvertaken();
}

}  // namespace game
