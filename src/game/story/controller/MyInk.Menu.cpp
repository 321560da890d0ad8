/*
 * Runs the in-story menu: the corner button, the panel behind it, the settings screen, the way out
 * and the phone's button. A press on the corner shows the menu's opener for a few seconds,
 * OpenSettings turns it into the full panel, and CloseSettings or ExitNastroiki brings the corner
 * back and returns the taps. The flag vklucheniNastroiki keeps the corner's countdown from
 * interfering with an open menu. What may be shown or tapped is worked out from the panels and
 * story variables at the moment of asking, not from a stored state.
 */
#include "game/story/controller/MyInk.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/DeviceServices.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Device.h"
#include "game/core/Panels.h"
#include "game/extras/phone/MainScriptPhoneCall.h"
#include "game/home/MenuScenes.h"
#include "game/home/settings/ScripForSettings.h"
#include "game/story/controller/MessageContructor.h"
#include "game/story/controller/ShopResourcesConstructor.h"
#include "game/story/controller/StoryRules.h"
#include "game/story/scene/HistoryScript.h"
#include "game/story/scene/MotaniyaGolovoi.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/view/AllAnimationForHistory.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {

// How long the opener stays before the corner button replaces it, unless the menu has been opened
// by then.
constexpr auto kMenuButtonTime = 5.5s;
constexpr auto kGlossaryCheckDelay = 0.1s;
constexpr auto kPressTime = 0.2s;
constexpr auto kExitQuestionDelay = 0.3s;
/// Of the menu's closing animation, and of the darkening around the settings screen.
constexpr auto kTransitionTime = 0.4s;
constexpr auto kCornerReturnDelay = 0.5s;
constexpr auto kMainSceneDelay = 0.1s;
constexpr const char* kMainScene = "Main";

/// The values of `InkVar::kOutfitLock` under which the hero may not change.
constexpr int kClosedOutfitLocks[] = {1, 2, 5, 6, 7};

// A null entry counts as hidden, so callers may list panels that don't exist at the moment.
bool AnyIsShown(std::initializer_list<engine::Ref<engine::Node>> panels) {
  return std::ranges::any_of(panels, [](const auto& panel) { return panel && panel->IsActiveSelf(); });
}

void SetUsable(const engine::Ref<engine::Node>& button, bool usable) {
  button->Get<engine::Button>()->SetInteractable(usable);
}

}  // namespace

void GlossaryButton::Describe(engine::Schema<GlossaryButton>& schema) {
  schema.Field("BtnGlossary", &GlossaryButton::BtnGlossary).Required();
  schema.Field("IcoGlossary", &GlossaryButton::IcoGlossary).Required();
  schema.Field("TxtGlossary", &GlossaryButton::TxtGlossary).Required();
  schema.Field("SpriteBtnGlossaryOn", &GlossaryButton::SpriteBtnGlossaryOn).Required();
  schema.Field("SpriteBtnGlossaryOff", &GlossaryButton::SpriteBtnGlossaryOff).Required();
}

void MyInk::DescribeMenu(engine::Schema<MyInk>& schema) {
  schema.Field("ButtonActivirovatBTNNastroiki", &MyInk::ButtonActivirovatBTNNastroiki).Required();
  schema.Field("GOOpenSettings", &MyInk::GOOpenSettings).Required();
  schema.Field("OpenSetting", &MyInk::OpenSetting).Required();
  schema.Field("CloseSetting", &MyInk::CloseSetting).Required();
  schema.Field("PanelSettings", &MyInk::PanelSettings).Required();
  schema.Field("ImagePodlozhkaSettingsAnimaciya", &MyInk::ImagePodlozhkaSettingsAnimaciya).Required();
  schema.Field("ButtonGarderob", &MyInk::ButtonGarderob).Required();
  schema.Field("ButtonNastroiki", &MyInk::ButtonNastroiki).Required();
  schema.Field("ButtonCloseGame", &MyInk::ButtonCloseGame).Required();
  schema.Field("BtnGarderobActive", &MyInk::BtnGarderobActive).Required();
  schema.Field("BtnSettingsActive", &MyInk::BtnSettingsActive).Required();
  schema.Field("btnGarderob", &MyInk::btnGarderob).Required();
  schema.Field("textOnBtnGarderob", &MyInk::textOnBtnGarderob).Required();
  schema.Field("ColoActivniiGarderob", &MyInk::ColoActivniiGarderob);
  schema.Field("ColoNeactivniiGarderob", &MyInk::ColoNeactivniiGarderob);
  // This list and Glossary are optional, so OpenSettings checks the one for being empty and Phone
  // checks the other for null.
  schema.Field("glossaryButtons", &MyInk::glossaryButtons);
  schema.Field("Glossary", &MyInk::Glossary);
  schema.Field("canvasSettings", &MyInk::canvasSettings).Required();
  schema.Handler("ActivirovatBTNNastroiki", &MyInk::ActivirovatBTNNastroiki);
  schema.Handler("OpenSettings", &MyInk::OpenSettings);
  schema.Handler("CloseSettings", &MyInk::CloseSettings);
  schema.Handler("OpenNastroiki", &MyInk::OpenNastroiki);
  schema.Handler("ZapuskExitGame", &MyInk::ZapuskExitGame);
  schema.Handler("ZapuskSocialnihSetei", &MyInk::ZapuskSocialnihSetei);
  schema.Handler("ExitGame", &MyInk::ExitGame);
  schema.Handler("zagruzkaGlavnoiSceni", &MyInk::zagruzkaGlavnoiSceni);
}

// ---- The corner button

bool MyInk::MiniGameRuns() const { return templateMiniGames || Vars().Is(InkVar::kMiniGame, 1); }

bool MyInk::PhoneHoldsStory() const {
  // The call rings (1) or is answered (3); the message has come and its chat is not closed. The screen a call or
  // a chat leaves brings the corner back itself, unless the next one has come meanwhile.
  const InkVariables vars = Vars();
  return vars.HasAndIs(InkVar::kPhoneCall, 1) || vars.HasAndIs(InkVar::kPhoneCall, 3) ||
         vars.HasAndIs(InkVar::kPhoneMessage, 1);
}

bool MyInk::MenuStaysAway() const { return MiniGameRuns() || PhoneHoldsStory(); }

void MyInk::ActivirovatBTNNastroiki() {
  if (!Vars().IsZero(InkVar::kCutScene) || MenuStaysAway()) return;
  // Lowered so that the countdown started below may bring the corner back.
  vklucheniNastroiki = false;
  nazhaliNaActivirovatBTNNastroiki = true;
  ButtonActivirovatBTNNastroiki->SetActive(false);
  GOOpenSettings->SetActive(true);
  // Restarting drops a countdown that still runs, so the latest press gets its full time.
  Restart(vikluchitBTNNastroiky());
}

engine::Routine MyInk::vikluchitBTNNastroiky() {
  co_await engine::Wait(kMenuButtonTime);
  // Read after the wait, not before: if the menu is opened 3 seconds in, the flag is up when the
  // 5.5 seconds end and the corner stays hidden.
  if (!vklucheniNastroiki) ShowCornerButton();
}

void MyInk::ShowCornerButton() {
  // The menu stays away from a game until it has reported and is gone, and from the phone's call and chat, even
  // when the corner's timer runs out meanwhile: a game or a chat within seconds of the story's start would have it
  // over them.
  if (MenuStaysAway()) return;
  ButtonActivirovatBTNNastroiki->SetActive(true);
  GOOpenSettings->SetActive(false);
}

void MyInk::PutMenuAway() {
  // Without this a countdown already under way would bring the corner button back after everything
  // was hidden.
  vklucheniNastroiki = true;
  for (const NodeRef& node : {ButtonActivirovatBTNNastroiki, GOOpenSettings, PanelSettings, CloseSetting}) {
    node->SetActive(false);
  }
}

// ---- The menu

void MyInk::OpenSettings() {
  if (MenuStaysAway()) return;
  vklucheniNastroiki = true;
  ButtonActivirovatBTNNastroiki->SetActive(false);
  inventoryScrypt->povtornoeNazhatieOpenGarderob = false;
  StopIdleHint();
  // Taps stay off while the menu is up. GiveTapsBack or ExitNastroiki opens them again, provided
  // nothing else covers the line.
  EnableMouseTap->TurnOffTap();

  ShowPanel(ImagePodlozhkaSettingsAnimaciya, allAnimationForHistory->VsplivanieSettings);
  PanelSettings->SetActive(true);
  // WardrobeIsBarred doesn't look at these two panels, so they are added here.
  ShowWardrobeButton(!WardrobeIsBarred() && !AnyIsShown({shopAccessories, garderobFaceMenu}));
  // CloseSettings and OpenNastroiki leave menu buttons disabled, so each opening has to enable
  // them again.
  SetUsable(ButtonNastroiki, true);
  SetUsable(ButtonCloseGame, true);
  if (!glossaryButtons.empty()) CheckAvailableBtnGlossary();
  CloseSetting->SetActive(true);
  OpenSetting->SetActive(false);
}

// The settings screen is tested by its reference, which is set when PlaceSettingsScreen creates
// it, and not by whether it is active.
bool MyInk::MenuCoversStory() const {
  return PanelSettings->IsActiveSelf() || panelNastroiki || shopResourcesConstructor->IsOpen();
}

/// The panels that every check of the menu looks at; each adds a few of its own.
bool MyInk::HeroIsBeingDressed() const {
  return AnyIsShown({garderobGame, CanvasGarderob, garderobHairMenu, garderobDressMenu, garderobUkrashenieMenu,
                     garderobUkrashenieMakiyazh, VneshnostNPC});
}

// Wider than HeroIsBeingDressed: it adds the received item, accessories, name entry, room and face
// panels. OnlyLineIsOnScreen, StoryIsCovered and the glossary check build on it, so a panel added
// here affects taps, the phone button and the glossary together.
bool MyInk::AnyShopIsOpen() const {
  return HeroIsBeingDressed() ||
         AnyIsShown({CanvasPoluchitPredmet, shopAccessories, panelInputname, garderobRoom, garderobFaceMenu});
}

// The list must be tested for being empty before front() is called. A null first entry counts as
// no choice.
bool MyInk::ChoiceIsOnScreen() const { return !btnChoises.empty() && btnChoises.front(); }

bool MyInk::WardrobeIsBarred() const {
  const InkVariables vars = Vars();
  const auto isLock = [&](int lock) { return vars.Is(InkVar::kOutfitLock, lock); };
  // The wardrobe puts the current line back when it closes, so there must be one.
  if (!EnableMouseTap->IsLineWaiting() || CanvasZapusknachalaGlavi->IsActive()) return true;
  // An outfit lock of 3 leaves the wardrobe open while 5 closes it. The thing lock has no such
  // list: it bars whenever it isn't zero.
  return otkluchitGarderob || std::ranges::any_of(kClosedOutfitLocks, isLock) || !vars.IsZero(InkVar::kThingLock) ||
         HeroIsBeingDressed() || AnyIsShown({CanvasPoluchitPredmet});
}

void MyInk::ShowWardrobeButton(bool available) {
  BtnGarderobActive->SetInteractable(available);
  ShowWardrobeIcon(available);
  textOnBtnGarderob->color = available ? ColoActivniiGarderob : ColoNeactivniiGarderob;
}

engine::Routine MyInk::CheckAvailableBtnGlossary() {
  co_await engine::Wait(kGlossaryCheckDelay);
  for (int number = 1; const GlossaryButton& button : glossaryButtons) {
    const std::string ownSwitch = fmt::format("{}{}", InkVar::kGlossarySwitchPrefix, number++);
    // A story variable for this button outranks the shops: numbered from 1, the second button
    // looks for the prefix followed by 2. If that exists, its value alone decides, even with a
    // shop open; otherwise the button works only while no shop is open.
    const bool available = Vars().Has(ownSwitch) ? !Vars().IsZero(ownSwitch) : !AnyShopIsOpen();
    button.BtnGlossary->SetInteractable(available);
    button.IcoGlossary->sprite = available ? button.SpriteBtnGlossaryOn : button.SpriteBtnGlossaryOff;
    button.TxtGlossary->color = available ? ColoActivniiGarderob : ColoNeactivniiGarderob;
  }
}

engine::Routine MyInk::CloseSettings() {
  // The exchange sets the flag and returns its old value, so only the first press goes on. The
  // flag falls again 0.4 + 0.5 = 0.9 seconds later, when the corner is back.
  if (std::exchange(ZaderzhkanazakritieMenu, true)) co_return;
  for (const NodeRef& button : {ButtonGarderob, ButtonNastroiki, ButtonCloseGame}) SetUsable(button, false);
  IscheznovenieSettings();

  // The closing animation needs this time; hiding the panel sooner would cut it off.
  co_await engine::Wait(kTransitionTime);
  Timer = 1;
  boolTimer = true;
  PanelSettings->SetActive(false);
  CloseSetting->SetActive(false);
  // Not awaited, so the taps and the phone button return without waiting for the corner.
  vikluchitBTNNastroikyAfterTap();
  GiveTapsBack();
  ShowBtnPhone();
}

void MyInk::GiveTapsBack() {
  // After boolAfterMotanie the flag keeps its value, and if it is still raised the next line
  // leaves the taps closed.
  if (!motaniyaGolovoi->boolAfterMotanie) RazreshenieNaTap = false;
  if (!otkritiMenu && !RazreshenieNaTap && OnlyLineIsOnScreen()) EnableMousebtnCouratina();
}

// True when no shop, choice, epigraph, save panel or cut-scene takes the screen. Whoever opens the
// taps asks this first, as a tap would otherwise move the story on beneath such a panel.
bool MyInk::OnlyLineIsOnScreen() const {
  return !AnyShopIsOpen() && !ChoiceIsOnScreen() && !AnyIsShown({PanelEpigraf, PanelSohranenie}) &&
         Vars().IsZero(InkVar::kCutScene);
}

bool MyInk::StoryIsCovered() const {
  // Overlays and the flower game are looked up in the story itself, so one that is requested but
  // has no panel up yet already counts as covering.
  return OverlayIsRequested(*story) || FlowerGameIsRequested(*story) || MiniGameRuns() || AnyShopIsOpen() ||
         !Vars().IsZero(InkVar::kCutScene) || EnableMouseTap->IsHeld() ||
         AnyIsShown({PanelSohranenie, FonKonecIstorii, PanelExit, allobjectInGames.CanvasEndHistory});
}

engine::Routine MyInk::vikluchitBTNNastroikyAfterTap() {
  co_await engine::Wait(kCornerReturnDelay);
  // Called without looking at vklucheniNastroiki, which is still raised from the opening. The next
  // press on the corner lowers it.
  ShowCornerButton();
  ZaderzhkanazakritieMenu = false;
}

void MyInk::IscheznovenieSettings() {
  // Only swaps the animation; the panel stays active, so callers wait kTransitionTime before they
  // hide it.
  ImagePodlozhkaSettingsAnimaciya->Get<engine::Animator>()->SetController(
      allAnimationForHistory->ImagePodlozhkaSettings);
}

// ---- The settings screen

engine::Routine MyInk::OpenNastroiki() {
  RazreshenieNaTap = true;
  // Lets ExitNastroiki run again, as each opening allows one exit.
  exitNastroiki = false;
  // The menu is on its way out: nothing else may be started from it.
  for (const NodeRef& button : {ButtonGarderob, ButtonNastroiki, ButtonCloseGame}) SetUsable(button, false);
  CloseSetting->SetActive(false);
  // Press, closing and darkening follow one another: 0.2 + 0.4 + 0.4 puts the settings screen up
  // one second after the tap, when the darkening has had its time.
  co_await engine::Wait(kPressTime);
  IscheznovenieSettings();
  co_await engine::Wait(kTransitionTime);
  DarkenForSettings();
  co_await engine::Wait(kTransitionTime);

  engine::Get<engine::AudioMixer>().SetMasterVolume(0);
  SetUsable(ButtonNastroiki, true);
  PanelSettings->SetActive(false);
  PlaceSettingsScreen();
  shopResourcesConstructor->OpenShopInSettings();
  PeredatZnacheniyaBriliantovAndKluchey();
}

void MyInk::DarkenForSettings() {
  CanVasZatemnenieShop->SetActive(true);
  VikluchitZatemnenieShop();
}

void MyInk::PlaceSettingsScreen() {
  panelNastroiki = engine::Instantiate(canvasSettings);
  panelNastroiki->Get<engine::Canvas>()->sortingOrder = CanvasOrder::kSettingsScreen;
  for (const auto& settings : panelNastroiki->GetAllInTree<ScripForSettings>()) {
    settings->btnExitSettings->GetNode().SetActive(true);
    // The button stays usable during the exit; ExitNastroiki itself ignores further presses.
    settings->btnExitSettings->onClick.Add(*this, [this] { ExitNastroiki(); });
  }
}

engine::Routine MyInk::ExitNastroiki() {
  // The first press raises the flag and goes on, later ones return here. It stays raised until
  // OpenNastroiki lowers it.
  if (std::exchange(exitNastroiki, true)) co_return;
  co_await engine::Wait(kTransitionTime);
  DarkenForSettings();
  shopResourcesConstructor->hideAnimation();
  co_await engine::Wait(kTransitionTime);

  historyScript->AdoptStoredChoices();
  // Destroyed only after the second wait, so that the darkening hides the change back to the
  // story.
  engine::Destroy(panelNastroiki);
  if (OnlyLineIsOnScreen()) EnableMousebtnCouratina();
  // A choice leaves the gate closed, but the line after it must be able to open it.
  if (OnlyLineIsOnScreen() || ChoiceIsOnScreen()) zaderzhakaZapuskRazreshenieNaTap();
  ShowCornerButton();
  shopResourcesConstructor->DestroyShop();
  // The bar may have credited a key meanwhile.
  ReloadBalances();
}

// ---- Leaving

engine::Routine MyInk::ZapuskExitGame() {
  // Keeps a second tap from asking the question twice. VihodizExitGame enables the button again,
  // as does the next OpenSettings.
  SetUsable(ButtonCloseGame, false);
  co_await engine::Wait(kExitQuestionDelay);
  messageContructor->ExitFromHistoryToMainMenu();
}

void MyInk::VihodizExitGame() {
  SetUsable(ButtonCloseGame, true);
  zaderzhakaZapuskRazreshenieNaTap();
}

// Here a choice on screen also makes the wardrobe unavailable, which OpenSettings doesn't ask
// about.
void MyInk::OpenSettingsCloseExitGame() { ShowWardrobeButton(!WardrobeIsBarred() && !ChoiceIsOnScreen()); }

void MyInk::ExitGame() { QuitApplication(); }

void MyInk::ZapuskSocialnihSetei(const std::string& url) { engine::PhoneService<engine::IShell>().OpenLink(url); }

engine::Routine MyInk::zagruzkaGlavnoiSceni() {
  co_await engine::Wait(kMainSceneDelay);
  OpenMenuScene(kMainScene);
}

// ---- The in-story phone, whose button belongs to a story's extras

void MyInk::ShowBtnPhone() {
  // A story without this variable has no phone button to manage, so nothing is shown or hidden.
  if (!Vars().Has(InkVar::kPhoneButton)) return;
  // Over a game, a shop, a cut-scene or an ending the button would cover their controls; it comes back with the next
  // line, or as they close.
  if (!Vars().Is(InkVar::kPhoneButton, 1) || StoryIsCovered()) return HideBtnPhone();
  if (const auto phone = Phone()) phone->ShowButton(true);
}

void MyInk::HideBtnPhone() {
  if (const auto phone = Phone()) phone->ShowButton(false);
}

engine::Ref<MainScriptPhoneCall> MyInk::Phone() const {
  // Null is a normal result, for a story without Glossary or without a phone in it, so both
  // callers test it.
  return Glossary ? Glossary->GetInTree<MainScriptPhoneCall>(engine::Search::All) : nullptr;
}

}  // namespace game
