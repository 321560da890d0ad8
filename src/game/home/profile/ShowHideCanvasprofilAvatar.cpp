/*
 * Fills in the profile screen at start and drives the sheet on which pictures are chosen. UpPanel
 * and ClosePanel do little of the movement themselves: they set isBtnUpPanel and downMainPanel to
 * opposite values, and OnFrame then fades the backdrop and glides the sheet until it can clear the
 * flag. The menu bars make way in two steps, a fade at once and a delayed switch-off that first
 * checks whether the sheet is closing.
 */
#include "game/home/profile/ShowHideCanvasprofilAvatar.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/core/Device.h"
#include "game/core/PreferenceKeys.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/home/MenuFades.h"
#include "game/home/MenuScenes.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/NewSaveLoadJson.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/home/profile/FinishedCounts.h"
#include "game/progress/ProgressService.h"

namespace game {
namespace {

using engine::Prefs;
using Self = ShowHideCanvasprofilAvatar;

constexpr const char* kPlayerNameKey = "playerName";
/// Dragged below this, the sheet closes; below the next, it is out of sight.
constexpr float kClosingY = -200;
constexpr float kGoneY = -3000;
// Added once a frame and not scaled by time: a full fade takes about 20 frames at any frame rate.
constexpr float kFadeStep = 0.05f;
constexpr auto kBarFadeTime = 0.4s;

/// The parts of the menu bar that make way for the sheet.
std::vector<engine::Ref<engine::Node>> CoveredBars() {
  // Without a live bar the list is empty, and the loops over it in UpPanel, HideBarsLater and
  // ClosePanel do nothing.
  const auto bar = ScriptForShopBarFortuneWell::Live();
  if (!bar) return {};
  return {bar->CanvasNizhniiBar, bar->CanvasForAddsAndFortuneWell};
}

}  // namespace

REGISTER_COMPONENT(ShowHideCanvasprofilAvatar);

void Self::Describe(engine::Schema<Self>& schema) {
  schema.Field("avatars", &Self::_avatars).Required();
  schema.Field("covers", &Self::_covers).Required();
  schema.Field("txtID", &Self::txtID).Required();
  schema.Field("txtName", &Self::txtName).Required();
  schema.Field("inputName", &Self::inputName).Required();
  schema.Field("btnEnter", &Self::btnEnter).Required();
  schema.Field("btnExit", &Self::btnExit).Required();
  schema.Field("textEndChapter", &Self::textEndChapter).Required();
  schema.Field("textEndBook", &Self::textEndBook).Required();
  schema.Field("showPanel", &Self::showPanel).Required();
  schema.Field("hidePanel", &Self::hidePanel).Required();
  schema.Field("MainPanel", &Self::MainPanel).Required();
  schema.Field("canvasShowProfilAvatar", &Self::canvasShowProfilAvatar).Required();
  schema.Field("canvasShowProfilAvatarPanelChooseAvatar", &Self::canvasShowProfilAvatarPanelChooseAvatar).Required();
  schema.Field("animatorPanelBGUP", &Self::animatorPanelBGUP).Required();
  schema.Field("canvasGroupPanelBGUP", &Self::canvasGroupPanelBGUP).Required();
  schema.Field("hidePosition", &Self::hidePosition);
  schema.Field("speed", &Self::speed);
  schema.Field("panelContentBuy", &Self::panelContentBuy).Required();
  schema.Field("btnEmeralds", &Self::btnEmeralds).Required();
  schema.Field("priceLabel", &Self::_priceLabel).Required();
  schema.Handler("GetAvatar", &Self::GetAvatar);
  schema.Handler("GetCover", &Self::GetCover);
  schema.Handler("UpPanel", &Self::UpPanel);
  schema.Handler("ClosePanel", &Self::ClosePanel);
  schema.Handler("SetPlayerName", &Self::SetPlayerName);
  schema.Handler("CopyID", &Self::CopyID);
  schema.Handler("OpenScene", &Self::OpenScene);
  schema.Handler("OpenBuyingDialog", &Self::OpenBuyingDialog);
  schema.Handler("BuyForEmeralds", &Self::BuyForEmeralds);
  schema.Handler("ClosePanelContentBuy", &Self::ClosePanelContentBuy);
}

void Self::OnCreate() {
  if (const auto holder = engine::Get<NameSpaceMain>().newSaveLoadJson)
    holder->sceneName = GetNode().GetScene()->Name();
}

void Self::OnStart() {
  ShowFinishedCounts();
  txtID->SetText(Prefs().GetString(pref::kPlayerIdText));
  txtName->SetText(Prefs().GetString(kPlayerNameKey));
  // Copied from the label, so the label has to be filled first.
  inputName->SetText(txtName->GetText());
  _avatars.RestoreChoice();
  _covers.RestoreChoice();
  ShowSignInButtons();
  loadAvatarsCovers();
}

void Self::ShowFinishedCounts() const {
  FinishedCounts counts;
  // Story numbers start at 1 and entry 0 is skipped: 4 covers give stories 1 to 3.
  for (int story = 1; story < std::ssize(engine::Get<NameSpaceMain>().AllCovers); ++story) {
    const bool isCompleted = _progressService->GetCurrentSlot(story).StoryStatus == StoryStatus::COMPLETED;
    const auto& descriptors = _progressService->StoryDescriptors;
    const StoryDescriptor* descriptor = descriptors.contains(story) ? &descriptors.at(story) : nullptr;
    engine::Guarded(this,
                    [&] { counts.Add(*_progressService->GetStoryDataInfo(story).Data, isCompleted, descriptor); });
  }
  textEndBook->SetText(std::to_string(counts.books));
  textEndChapter->SetText(std::to_string(counts.chapters));
}

void Self::ShowSignInButtons() const {
  const SignInMark mark = StoredSignInMark();
  // For other marks both buttons keep the state they had.
  if (mark != SignInMark::Guest && mark != SignInMark::Email) return;
  btnEnter->SetActive(mark == SignInMark::Guest);
  btnExit->SetActive(mark == SignInMark::Email);
}

void Self::SetPlayerName() const {
  engine::LogInfo("Save  Name");
  const std::string& name = inputName->GetText();
  txtName->SetText(name);
  engine::Get<NameSpaceMain>().nameNow = name;
  Prefs().SetString(kPlayerNameKey, name);
  Prefs().Save();
}

// Takes the id from the label, so what is copied is what the player sees, including an id the
// account panels wrote there.
void Self::CopyID() const { engine::PhoneService<engine::IShell>().CopyToClipboard(txtID->GetText()); }

void Self::OpenScene(std::string nameScene) const { OpenMenuSceneOrOfferRetry(std::move(nameScene)); }

void Self::UpPanel() {
  loadAvatarsCovers();
  for (const auto& bar : CoveredBars()) PlayAtSpeed(bar, hidePanel);
  // The fade-in counts up from here, even if an earlier fade-out was cut short.
  canvasGroupPanelBGUP->alpha = 0;
  isBtnUpPanel = true;
  // Stops a glide still under way; otherwise OnFrame would go on pulling the sheet down as it
  // rises.
  downMainPanel = false;
  animatorPanelBGUP->Replay();
  // ClosePanel and a drag both switch the animator off.
  animatorPanelBGUP->SetEnabled(true);
  if (const auto bar = ScriptForShopBarFortuneWell::Live())
    bar->newBuyInShopResources->getidAndEmailToPanelnetworkError();
  canvasShowProfilAvatar->SetEnabled(true);
  canvasShowProfilAvatarPanelChooseAvatar->SetVerticalPosition(1);
  Restart(HideBarsLater());
}

engine::Routine Self::HideBarsLater() {
  co_await engine::Wait(kBarFadeTime);
  // A sheet that is gliding away by now has already had its bars faded back in; switching them off
  // would undo that.
  if (downMainPanel) co_return;
  for (const auto& bar : CoveredBars()) bar->SetActive(false);
}

// Reached from a handler and from a drag in OnFrame. With the animator and the drag view off,
// GlideDown is left to move the sheet.
void Self::ClosePanel() {
  downMainPanel = true;
  isBtnUpPanel = false;
  animatorPanelBGUP->SetEnabled(false);
  canvasShowProfilAvatar->SetEnabled(false);
  for (const auto& bar : CoveredBars()) FadeIn(bar, showPanel);
}

void Self::OnFrame() {
  if (engine::Get<engine::Input>().IsHeld() && canvasShowProfilAvatar->IsDragging()) {
    // The animator yields to the finger, so the two do not both move the sheet. Dragged to -150 it
    // stays open, at -201 it starts to close.
    animatorPanelBGUP->SetEnabled(false);
    if (MainPanel->LocalPosition().y < kClosingY) ClosePanel();
  }
  if (downMainPanel) GlideDown();
  if (isBtnUpPanel) {
    FadeBackdrop(kFadeStep);
    isBtnUpPanel = canvasGroupPanelBGUP->alpha < 1;
  }
}

void Self::GlideDown() {
  // Covers a share of the remaining way each frame: at speed 5 and 0.02 s a frame, a tenth. The
  // sheet slows down and only approaches hidePosition, so that must lie below kGoneY for the glide
  // to end.
  MainPanel->SetLocalPosition(
      engine::Lerp(MainPanel->LocalPosition(), engine::Vec3(hidePosition, 0), speed * engine::DeltaTime()));
  FadeBackdrop(-kFadeStep);
  // Goes on until both are done, the sheet below -3000 and the backdrop at 0.
  downMainPanel = MainPanel->LocalPosition().y >= kGoneY || canvasGroupPanelBGUP->alpha > 0;
}

void Self::FadeBackdrop(float step) {
  canvasGroupPanelBGUP->alpha = engine::Clamp01(canvasGroupPanelBGUP->alpha + step);
  // A rising backdrop blocks taps from its first step; a falling one lets them through at once,
  // before it has faded.
  canvasGroupPanelBGUP->blocksTaps = step > 0;
}

}  // namespace game
