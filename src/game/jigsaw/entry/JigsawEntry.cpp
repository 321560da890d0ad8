/*
 * Takes the player from a tap on a jigsaw entry to the running jigsaw scene. The tap enters
 * LoadingJigsawState, whose coroutine fetches the catalogue, texts and scene and then enters
 * JigsawState. The waiting overlay spans both states: the first shows it, the second hides it on
 * entry and shows it again on exit. JigsawInitializer passes the scene's nodes to the factory and
 * the service. The panel, news card and top bar button share JigsawEntry and supply their own
 * fields and text keys.
 */
#include "game/jigsaw/entry/JigsawEntry.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/core/boot/GameStates.h"
#include "game/jigsaw/service/IJigsawGameplay.h"
#include "game/jigsaw/service/JigsawFactory.h"
#include "game/jigsaw/service/JigsawService.h"
#include "game/server/ServerTrouble.h"
#include "game/ui/dialogs/WaitingDialog.h"

namespace game {

REGISTER_COMPONENT(JigsawInitializer);
REGISTER_COMPONENT(JigsawPanel);
REGISTER_COMPONENT(JigsawNews);
REGISTER_COMPONENT(JigsawRightButton);

void JigsawInstaller::InstallBindings(engine::Container& container) {
  container.Bind<JigsawService>();
  container.Bind<JigsawFactory>();
  container.Bind<LoadingJigsawState>();
  container.Bind<JigsawState>();
}

engine::Task<> LoadingJigsawState::Load() {
  _waitingDialog->Show();
  try {
    // Not awaited: the provider keeps the finished load, for the list's pool to find ready.
    _assetProvider->Load<engine::Template>(JigsawFactory::kWidgetAddress);
    // The three awaited steps run one after another, and a throw from one of them skips the rest,
    // so JigsawState is entered only when all have succeeded.
    co_await _jigsawService->LoadJigsawsMeta();
    co_await _l10nService->CacheTable(LOCALIZATION_TABLE_NAME, _l10nService->CurrentLang());
    const engine::LoadHandle scene = engine::Library().LoadScene(JIGSAW_SCENE_NAME);
    // A failed scene load shows in its result; throwing here sends it through the same clean-up as
    // the other failures.
    if (!co_await scene) throw std::runtime_error(scene.Error());
    EnterJigsawState();
  } catch (const std::exception& failure) {
    engine::Get<ServerTroubles>().Withdraw(failure);  // No window tells it.
    engine::LogError("The jigsaw could not be opened: {}", failure.what());
    // Only the failure path hides the overlay here. After a success it stays up until
    // JigsawState::Enter hides it.
    _waitingDialog->Hide();
  }
}

void LoadingJigsawState::EnterJigsawState() { _stateMachine->Enter<JigsawState>(); }

void JigsawState::Enter() {
  _jigsawService->CreateCurrencyPanel();
  _waitingDialog->Hide();
}

void JigsawState::Exit() {
  _jigsawService->ReleaseRemoteAssets();
  _waitingDialog->Show();
}

void JigsawInitializer::Describe(engine::Schema<JigsawInitializer>& schema) {
  schema.Field("PaymentWindowContainer", &JigsawInitializer::_paymentWindowContainer).Required();
  schema.Field("ArtContainer", &JigsawInitializer::_artContainer).Required();
  schema.Field("GameplayController", &JigsawInitializer::_gameplayController);
}

void JigsawInitializer::Bind(engine::Container& container) { BindAs<JigsawInitializer, engine::IStartable>(container); }

void JigsawInitializer::Initialize() {
  _jigsawFactory->SetContainers(_paymentWindowContainer, _artContainer);
  _jigsawService->SetGameplayController(_gameplayController);
}

void JigsawEntry::OnStart() {
  UpdateText();
  AddListeners();
}

void JigsawEntry::OnDestroy() {
  // Clear drops every listener on the button, not just the one added in AddListeners.
  if (_playButton) _playButton->onClick.Clear();
}

void JigsawEntry::UpdateText() {
  // Each label pairs a pointer to a member with a message key. Texts left unassigned are skipped,
  // which lets a layout omit its optional ones.
  for (const Label& label : Labels()) {
    if (const auto& text = this->*label.text) text->SetText(_l10nService->Message(label.key));
  }
}

void JigsawEntry::AddListeners() {
  if (_playButton) _playButton->onClick.Add(*this, [this] { OpenJigsawGame(); });
}

void JigsawEntry::OpenJigsawGame() {
  // Entering the state starts the load without awaiting it, so AfterOpening does not mean that the
  // jigsaw is already on screen. AfterOpening may destroy this entry's node, as the news card
  // does, so it stays the last call.
  _stateMachine->Enter<LoadingJigsawState>();
  AfterOpening();
}

void JigsawPanel::Describe(engine::Schema<JigsawPanel>& schema) {
  schema.Field("playButton", &JigsawPanel::_playButton).Required();
  schema.Field("title", &JigsawPanel::_title);
  schema.Field("description", &JigsawPanel::_description);
  schema.Field("playText", &JigsawPanel::_playText);
}

std::vector<JigsawEntry::Label> JigsawPanel::Labels() const {
  return {{&JigsawPanel::_title, "jigsawTitleMini"},
          {&JigsawPanel::_description, "jigsawDescriptionMini"},
          {&JigsawPanel::_playText, "jigsawPlayMini"}};
}

void JigsawNews::Describe(engine::Schema<JigsawNews>& schema) {
  schema.Field("playButton", &JigsawNews::_playButton).Required();
  schema.Field("title", &JigsawNews::_title);
  schema.Field("description", &JigsawNews::_description);
  schema.Field("secondDescription", &JigsawNews::_secondDescription);
  schema.Field("playText", &JigsawNews::_playText);
}

void JigsawNews::OnCreate() {
  // The 1 is the mark that AfterOpening stores; a card already tapped in an earlier run removes
  // itself as it is created.
  if (engine::Prefs().GetInt(kSeenKey) == 1) GetNode().Destroy();
}

std::vector<JigsawEntry::Label> JigsawNews::Labels() const {
  return {{&JigsawNews::_title, "jigsawNewsTitle"},
          {&JigsawNews::_description, "jigsawNewsDescription1"},
          {&JigsawNews::_secondDescription, "jigsawNewsDescription2"},
          {&JigsawNews::_playText, "jigsawNewsPlay"}};
}

void JigsawNews::AfterOpening() {
  engine::Prefs().SetInt(kSeenKey, 1);
  // Saved at once, so the mark does not depend on a later save.
  engine::Prefs().Save();
  GetNode().Destroy();
}

void JigsawRightButton::Describe(engine::Schema<JigsawRightButton>& schema) {
  schema.Field("playButton", &JigsawRightButton::_playButton).Required();
  schema.Field("title", &JigsawRightButton::_title);
}

std::vector<JigsawEntry::Label> JigsawRightButton::Labels() const {
  return {{&JigsawRightButton::_title, "jigsawTitleHome"}};
}

}  // namespace game
