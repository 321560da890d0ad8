/*
 * Opens whatever the script's variables ask for after a line: a shop, an ending, an interlude, a
 * mini-game, the phone or an epigraph. CheckVariables tries every group in turn, even when an
 * earlier one has acted. What takes over the screen generally closes the tap gate first, so that a
 * stray tap cannot move the story on beneath it. Shops and endings finish later: a shop opens once
 * the screen is dark, and an ending is stored as a callback.
 */
#include "game/story/tap/VariableTriggerFromInkConstructor.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/extras/phone/MainScriptPhoneCall.h"
#include "game/extras/phone/PhoneInk.h"
#include "game/minigames/games/flowers/Game.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/CreateContentConstructor.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/view/HideText.h"
#include "game/wardrobe/data/WardrobeService.h"
#include "game/wardrobe/shops/ShopsInStoryInitializer.h"

namespace game {
namespace {

struct ShopTrigger {
  std::string_view variable;
  int value;
  int window;  ///< As `ShopsInStoryInitializer` numbers them.
  bool holdsTaps = true;
  /// Straight after another shop it opens without a darkening of its own.
  bool joinsChain = false;
};

constexpr int kAppearanceWindow = 1;
// The first matching row wins and at most one shop opens per check: with kShop at 2 and kNameInput
// at 1, only window 2 is shown. Value and window are separate numberings, as kShop 4 opening
// window 7 shows.
constexpr ShopTrigger kShopTriggers[] = {
    {InkVar::kShop, 1, kAppearanceWindow},
    {.variable = InkVar::kShop, .value = 2, .window = 2, .joinsChain = true},  // Hair
    {.variable = InkVar::kShop, .value = 3, .window = 3, .joinsChain = true},  // Outfit
    {InkVar::kShop, 4, 7},                                                     // Jewellery
    {InkVar::kShop, 5, 8},                                                     // Make-up
    {InkVar::kShop, 6, 10},                                                    // Item
    {InkVar::kShop, 7, 11},                                                    // A character's look
    {InkVar::kShop, 8, 12},                                                    // Face
    {InkVar::kShop, 9, 9},                                                     // Accessories
    {.variable = InkVar::kNameInput, .value = 1, .window = 4, .holdsTaps = false},
    {InkVar::kRoomShop, 1, 13},
};

}  // namespace

void VariableTriggerFromInkConstructor::CheckVariables() {
  CheckShops();
  CheckEndings();
  CheckInterlude();
  CheckMiniGames();
  CheckPhone();
  CheckEpigraph();
}

void VariableTriggerFromInkConstructor::CheckShops() {
  const auto shop =
      std::ranges::find_if(kShopTriggers, [&](auto& each) { return Vars().Is(each.variable, each.value); });
  if (shop == std::end(kShopTriggers)) return;

  _myInk.HideBtnPhone();
  if (shop->window == kAppearanceWindow) _myInk.SwitchGarderob = _wardrobeService->ReadWardrobeIndexFromInk(_myInk);
  if (shop->holdsTaps) _myInk.RazreshenieNaTap = true;
  _myInk.EnableMouseTap->TurnOffTap();
  // Hair and outfit skip the darkening when the timer has been changed from kOverlayDelay, as
  // AfterShops does for an overlay that follows another. All other rows darken the screen every
  // time.
  if (!shop->joinsChain || _myInk.timerShowGarderoby == MyInk::kOverlayDelay) _myInk.DarkenScreen();
  ShowShops(shop->window);
}

engine::Routine VariableTriggerFromInkConstructor::ShowShops(int num) {
  if (_myInk.panel->ChildCount() > 0) _myInk.hideText->Hide();
  // The old box is removed and the shop put up only in the dark, so that the reader does not see
  // the exchange.
  co_await _myInk.WaitUntilDark();
  _myInk.RemoveChildren();
  // Back to the ordinary delay, so that the next shop counts as the first of a chain unless
  // AfterShops marks it otherwise.
  _myInk.timerShowGarderoby = MyInk::kOverlayDelay;
  _myInk.ShopsInStoryInitializer->ShowShopsInStory(num);
  _myInk.pers->Get<engine::Animator>()->SetController(nullptr);
}

void VariableTriggerFromInkConstructor::CheckEndings() {
  if (Vars().Is(InkVar::kExit, StoryExit::Story)) {
    StopTapsAndIdleCount();
    // The callback is kept in Lastmethods beyond this call, so it captures MyInk and not this
    // object.
    BeginEnding([&myInk = _myInk] { myInk.netSeInEndGameHistory(); });
  } else if (Vars().Is(InkVar::kExit, StoryExit::Chapter)) {
    // Taps stop before the cut-scene is considered. Hiding the menu buttons and the ending itself
    // are left to the later check, by which time kCutScene has to read zero.
    StopTapsAndIdleCount();
    // A closing cut-scene runs this check again when it is gone.
    if (!Vars().IsZero(InkVar::kCutScene)) return _myInk.CreateContentConstructor->KatScenes();
    HideMenuButtons();
    BeginEnding([&myInk = _myInk] { myInk.netSetVKonceGlavi(); });
  }
}

void VariableTriggerFromInkConstructor::BeginEnding(std::function<void()> ending) {
  _myInk.HideBtnPhone();
  _myInk.CreateContentConstructor->MusicAndSoundConstructor.Silence();
  _myInk.PanelSohranenie->Get<engine::Canvas>()->sortingOrder = CanvasOrder::kSavingPanel;
  _myInk.PanelSohranenie->SetActive(true);
  _myInk.otkluchitProverkuTelefonaKonecSerii = true;
  // Stored before the call below, so that the network check finds this ending and not an earlier
  // one.
  _myInk.Lastmethods = std::move(ending);
  _myInk.PovtorProverkiSeti();
}

void VariableTriggerFromInkConstructor::CheckInterlude() {
  if (Vars().Is(InkVar::kInterlude, 1)) {
    _myInk.EnableMouseTap->TurnOffTap();
    // Set before the interlude is started, so that it finds this line's colour and not that of an
    // earlier darkening.
    _myInk.ColorZatemnenie = ReadDarkeningColor(Vars(), InkVar::kDarkeningColor);
    _myInk.vklucheniNastroiki = true;
    _myInk.ButtonActivirovatBTNNastroiki->SetActive(false);
    _myInk.StartStartLocAfterLoc();
  }
  // Tested apart from the interlude: a look around needs nothing more here than a closed gate.
  if (Vars().Is(InkVar::kLookAroundBeforeLocation, 1)) _myInk.EnableMouseTap->TurnOffTap();
}

void VariableTriggerFromInkConstructor::CheckMiniGames() {
  // The flower game lies over the place, and only needs the screen cleared.
  if (Vars().Is(InkVar::kFlowerGame, 1)) {
    _myInk.HideBtnPhone();
    StopTapsAndIdleCount();
    _myInk.RemoveChildren();
    ShowFlowerGame();
  }
  if (Vars().Is(InkVar::kMiniGame, 1)) {
    _myInk.HideBtnPhone();
    StopTapsAndIdleCount();
    // Unlike the flower game, this one also hides the menu buttons and darkens the screen before
    // it is started.
    HideMenuButtons();
    _myInk.DarkenScreen();
    _myInk.StartShowGarderoby(Overlay::MiniGame);
  }
}

void VariableTriggerFromInkConstructor::ShowFlowerGame() {
  const auto games = engine::FindComponents<Game>(engine::Search::All);
  if (!games.empty()) return games.front()->Show();
  // Without the game the story goes on, as if it had been lost.
  engine::LogError("The script asks for a flower game that the story's scene does not have");
  // CheckMiniGames has already closed the gate, and with no game to finish, nothing else here
  // would give the taps back.
  Game::GiveBackTaps(_myInk, FlowerOrder::kLost);
}

void VariableTriggerFromInkConstructor::CheckPhone() {
  _myInk.ShowBtnPhone();
  // Asked first, so that a script without this variable is passed over.
  if (Vars().Has(InkVar::kPhoneCall)) {
    if (Vars().Is(InkVar::kPhoneCall, 1)) {
      // PrepareForPhone returns true only when there is a phone, so the pointer is used unchecked
      // here; the closing branches do not call it and test the pointer themselves.
      if (PrepareForPhone()) _myInk.Phone()->CallPhone();
    } else if (Vars().Is(InkVar::kPhoneCall, kCallGoesOn)) {
      _myInk.HideBtnPhone();
    } else if (Vars().Is(InkVar::kPhoneCall, kPhoneCloses)) {
      if (const auto phone = _myInk.Phone()) phone->ClosePhoneCall();
    }
  }
  if (Vars().Has(InkVar::kPhoneMessage)) {
    if (Vars().Is(InkVar::kPhoneMessage, 1)) {
      if (PrepareForPhone()) _myInk.Phone()->SmsPhone();
    } else if (Vars().Is(InkVar::kPhoneMessage, kPhoneCloses)) {
      if (const auto phone = _myInk.Phone()) phone->ClosePhoneSms();
    }
  }
}

bool VariableTriggerFromInkConstructor::PrepareForPhone() {
  if (!_myInk.Phone()) {
    engine::LogError("The script rings a phone that the story does not have");
    // Requests still at 1 are set to 0, so that the next check does not ring for the missing phone
    // again. A variable that the script does not have is not written.
    for (const auto request : {InkVar::kPhoneCall, InkVar::kPhoneMessage}) {
      if (Vars().HasAndIs(request, 1)) Vars().Set(request, 0);
    }
    // With no phone to show the line on, it goes into an ordinary box.
    if (std::exchange(_myInk.IsNotShowDialog, false)) {
      _myInk.CreateContentView(_myInk.NewText);
      _myInk.RemoveChildren();
    }
    return false;
  }
  Vars().Set(InkVar::kSaveGate, "1");
  // While this is set, NextInkAfterTap keeps the lines it reads out of the ordinary box and leaves
  // them to the phone.
  _myInk.IsNotShowDialog = true;
  _myInk.EnableMouseTap->TurnOffTap();
  _myInk.StopIdleHint();
  HideMenuButtons();
  return true;
}

void VariableTriggerFromInkConstructor::CheckEpigraph() {
  // Until the scene's assets are asked for no location is up, and the start opens the epigraph itself.
  if (!_myInk.zapuskSceni || Vars().Int(InkVar::kLocation) != _myInk.prevnumLocation) return;
  if (Vars().Is(InkVar::kChapterOpening, ChapterOpening::Epigraph)) _myInk.StartEpigraf();
}

void VariableTriggerFromInkConstructor::StopTapsAndIdleCount() {
  _myInk.EnableMouseTap->TurnOffTap();
  _myInk.boolTimer = false;
}

void VariableTriggerFromInkConstructor::HideMenuButtons() {
  _myInk.ButtonActivirovatBTNNastroiki->SetActive(false);
  _myInk.GOOpenSettings->SetActive(false);
  // CheckInterlude hides the first of these buttons too, but sets this flag to true, so it cannot
  // simply call this method instead.
  _myInk.vklucheniNastroiki = false;
}

}  // namespace game
