/*
 * Opens the story scene's message windows, each from a fixed message description and, where
 * something must follow, callbacks into the story's components. Each window is shown through
 * `Windows()`, which gathers the controller's panel, parent, text id and support address at that
 * moment. The callbacks run later, when the player answers, so those that capture `this` act on
 * the controller as it is then. The network error is different: it copies the action to repeat
 * when the window opens.
 */
#include "game/story/controller/MessageContructor.h"

#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "game/economy/reclamaInGame.h"
#include "game/story/controller/MyInk.h"
#include "game/story/scene/HistoryScript.h"
#include "game/ui/dialogs/Messages.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {

void MessageContructor::NotEnoughEmeralds() {
  Windows().Show(messages::kNotEnoughEmeralds, {[this] { _myInk.ZaitidVShopBriliant(); }});
}

void MessageContructor::NotEnoughKeys() {
  Windows().Show(messages::kNotEnoughKeys, {[this] { _myInk.ZaitidVShopKeys(); }});
}

void MessageContructor::NotEnoughStats() {
  _statsWindow = Windows().Show(messages::kNotEnoughStats, {[this] { _myInk.ZakritPanelNehvatkaStatov(); }});
}

void MessageContructor::CloseNotEnoughStats() {
  if (_statsWindow) _statsWindow->Close();
}

void MessageContructor::NetworkError() {
  // After a failed start the cross goes back to the story page that the player came from, as the back key does, and
  // sends nothing. Behind the saving panel there is nothing to go back to, so there the cross repeats too.
  std::function<void()> onCross;
  // A failed start is tested first, so it wins even when the saving panel is active as well. With
  // neither, `onCross` stays empty and the cross carries no action from here.
  if (_myInk.errorStory) {
    onCross = [this] { _myInk.LeaveFailedStart(); };
  } else if (_myInk.PanelSohranenie->IsActive()) {
    onCross = _myInk.Lastmethods;
  }
  Windows().Show(ToldTrouble(messages::kNetworkError), {_myInk.Lastmethods}, {std::move(onCross)});
}

void MessageContructor::ErrorInLoadInk() {
  Windows().Show(messages::kErrorInLoadInk, {[this] { _myInk.inventoryScrypt->StartPromezhutochnayaScena(); }},
                 {[this] { _myInk.historyScript->ExitScene(); }});
}

void MessageContructor::ChapterNotAvailable() { Windows().Show(messages::kChapterNotAvailable); }

void MessageContructor::ShowAds() {
  const engine::Ref<reclamaInGame> advert = _myInk.GetNode().Get<reclamaInGame>();
  // Set before the window opens, so the type is in place whenever the button is pressed.
  advert->adType = AdType::DEFAULT;
  Windows().Show(messages::kShowAds, {[advert] { advert->UserChoseToWatchBtnViborReklama(); }});
}

void MessageContructor::GetRewardForAds() { Windows().Show(messages::kRewardForAds); }

void MessageContructor::AdsError() { Windows().Show(messages::kAdsError); }

void MessageContructor::ExitFromHistoryToMainMenu() {
  Windows().Show(messages::kExitStory, {[this] { _myInk.historyScript->ExitScene(); }},
                 {[this] { _myInk.VihodizExitGame(); }, [this] { _myInk.OpenSettingsCloseExitGame(); }});
}

void MessageContructor::TechnicalWork() {
  const auto& window = Windows().Show(messages::kMaintenanceComing, {}, {[this] { _myInk.ExitGame(); }});
  // Keeps the label together with the text it opened with, so the controller still has that
  // wording after the label is rewritten.
  _myInk.TextTechnicalWork = window.localizationEventOpisanie;
  _myInk.stringTechnicalWork = window.localizationEventOpisanie->GetText();
  engine::LogInfo("{}", _myInk.stringTechnicalWork);
}

void MessageContructor::TechnicalWorkAndExitGame() {
  Windows().Show(messages::kMaintenanceBegun, {[this] { _myInk.ExitGame(); }});
}

MessagePlace MessageContructor::Windows() const {
  return {_myInk.messagesPanel, _myInk.parentForMessagesPanel, _myInk.idFortext, _myInk.supportEmail};
}

}  // namespace game
