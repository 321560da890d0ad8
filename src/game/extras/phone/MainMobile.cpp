/*
 * Opens the phone over the story, slides its pages in and out, and hands the taps back on closing.
 * One flag, _isSliding, is shared by the slide routines: while it is up, requests to open or close
 * a page or to close the phone are dropped, not queued. A page is switched on and filled before it
 * slides in, and switched off only after it has slid out. The app buttons go off before each
 * slide, and the routine that shows or hides a panel turns them on again at its end.
 */
#include "game/extras/phone/MainMobile.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/extras/phone/PhoneInk.h"
#include "game/extras/phone/PhoneSlide.h"
#include "game/extras/phone/ScreenshotFaceGg.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"

namespace game {

REGISTER_COMPONENT(MainMobile);

// The Required fields are the ones used below without a null check. The page panels may stay
// unset, because OpenPage and ClosePage ignore a null page, and an unset myInk is looked up by
// Story().
void MainMobile::Describe(engine::Schema<MainMobile>& schema) {
  using Self = MainMobile;
  schema.Field("myInk", &Self::_myInk);
  schema.Field("panelPhone", &Self::_panelPhone).Required();
  schema.Field("panelOstrel", &Self::_panelOstrel);
  schema.Field("panelSms", &Self::_panelSms);
  schema.Field("panelSettings", &Self::_panelSettings);
  schema.Field("panelZametki", &Self::_panelZametki);
  schema.Field("panelLiam", &Self::_panelLiam);
  schema.Field("panelWhoCalledEarlier", &Self::_panelWhoCalledEarlier);
  schema.Field("panelListWithDescription", &Self::_panelListWithDescription);
  schema.Field("panelGuid", &Self::_panelGuid);
  schema.Field("buttonsInPanelPhone", &Self::_buttonsInPanelPhone);
  schema.Field("time", &Self::_time).Required();
  schema.Field("screenshotFace", &Self::_screenshotFace);
  schema.Field("hidePanelAnimator", &Self::_hidePanelAnimator).Required();
  schema.Field("showPanelAnimator", &Self::_showPanelAnimator).Required();
  schema.Handler("CloseMainMobile", &Self::CloseMainMobile);
  schema.Handler("ShowOstrels", &Self::ShowOstrels);
  schema.Handler("HideOstrels", &Self::HideOstrels);
  schema.Handler("ShowZametki", &Self::ShowZametki);
  schema.Handler("HideZametki", &Self::HideZametki);
  schema.Handler("ShowLiam", &Self::ShowLiam);
  schema.Handler("HideLiam", &Self::HideLiam);
  schema.Handler("ShowSms", &Self::ShowSms);
  schema.Handler("HideSms", &Self::HideSms);
  schema.Handler("ShowSettings", &Self::ShowSettings);
  schema.Handler("HideSettings", &Self::HideSettings);
  schema.Handler("ShowWhoCalledEarlier", &Self::ShowWhoCalledEarlier);
  schema.Handler("HideWhoCalledEarlier", &Self::HideWhoCalledEarlier);
  schema.Handler("ShowListWithDescription", &Self::ShowListWithDescription);
  schema.Handler("HideListWithDescription", &Self::HideListWithDescription);
  schema.Handler("ShowGuid", &Self::ShowGuid);
  schema.Handler("HideGuid", &Self::HideGuid);
}

MyInk& MainMobile::Story() {
  if (!_myInk) _myInk = MyInk::Find();
  return *_myInk;
}

void MainMobile::ShowMainMobile() {
  // Every tap is the phone's while it is open: not even a line that finishes arriving beneath it opens the story's.
  Story().EnableMouseTap->Hold(*this);
  // The clock is text that the script keeps in a story variable. It is read here once for each
  // opening, so it does not advance by itself while the phone is open.
  _time->SetText(Story().Vars().Text(PhoneVar::kClock));
  _panelPhone->SetActive(true);
  LoadSpriteGG();
  SwitchOffButtonOnPanelPhone();
  WhaitShowPanel(_panelPhone);
}

void MainMobile::LoadSpriteGG() {
  if (_screenshotFace) _screenshotFace->LoadIfSaved();
}

// Filling comes before the slide, so the content is already there as the page moves in. A page
// without a PhonePage component simply slides.
void MainMobile::OpenPage(const engine::Ref<engine::Node>& page) {
  if (_isSliding || !page) return;
  page->SetActive(true);
  if (auto filler = page->Get<PhonePage>()) filler->Fill();
  SwitchOffButtonOnPanelPhone();
  WhaitShowPanel(page);
}

// The test for an active page keeps a second close from sliding out a page that is already off.
void MainMobile::ClosePage(const engine::Ref<engine::Node>& page) {
  if (_isSliding || !page || !page->IsActive()) return;
  SwitchOffButtonOnPanelPhone();
  WhaitHidePanel(page);
}

// The node is taken by value because the routine outlives the call that started it: a coroutine
// keeps its own copy of such a parameter, while a reference could dangle after the first wait.
engine::Routine MainMobile::WhaitShowPanel(engine::Ref<engine::Node> panel) {
  _isSliding = true;
  co_await Slide(*panel->Get<engine::Animator>(), _showPanelAnimator, SPEED_SHOW_PHONE);
  _isSliding = false;
  SwitchOnButtonOnPanelPhone();
}

engine::Routine MainMobile::WhaitHidePanel(engine::Ref<engine::Node> panel) {
  _isSliding = true;
  co_await Slide(*panel->Get<engine::Animator>(), _hidePanelAnimator, SPEED_HIDE_PHONE);
  // Switching the page off empties it, before anything can open it again.
  panel->SetActive(false);
  _isSliding = false;
  SwitchOnButtonOnPanelPhone();
}

void MainMobile::CloseMainMobile() {
  if (_isSliding) return;
  SwitchOffButtonOnPanelPhone();
  DelayCloseMobile();
}

// The app buttons are left off here; the slide of the next opening turns them on at its end. The
// tap hold taken in ShowMainMobile is released only once the phone has slid out, so no tap reaches
// the story through a moving phone.
engine::Routine MainMobile::DelayCloseMobile() {
  _isSliding = true;
  co_await Slide(*_panelPhone->Get<engine::Animator>(), _hidePanelAnimator, SPEED_HIDE_PHONE);
  _isSliding = false;
  MyInk& story = Story();
  story.otkritiMenu = false;
  story.EnableMouseTap->Release(*this);
  // The story is left as the phone found it: a line that waited, or has arrived meanwhile, takes the next tap, and a
  // shop, a cut-scene or a choice keeps the taps that it holds.
  story.GiveTapsBack();
  story.ShowBtnPhone();
  _panelPhone->SetActive(false);
}

// The list may be empty, but each entry in it has to point to a button.
void MainMobile::SwitchOffButtonOnPanelPhone() {
  for (const auto& button : _buttonsInPanelPhone) button->SetInteractable(false);
}

void MainMobile::SwitchOnButtonOnPanelPhone() {
  for (const auto& button : _buttonsInPanelPhone) button->SetInteractable(true);
}

}  // namespace game
