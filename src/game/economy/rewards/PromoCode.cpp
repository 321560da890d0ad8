/*
 * Sends a typed code to the server and turns the reply into credited currency or granted items.
 * ShowPromoCodeWindow has to come first: it finds the wheel's screen, and the later steps reach
 * the server script, the shop balances and the wardrobe through that reference. PostPromoCode only
 * starts the check, while ActOnVerdict takes the reply and ends in the one result window, where
 * the text key alone tells a success from a refusal.
 */
#include "game/economy/rewards/PromoCode.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/core/Panels.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/fortune/OpenFortuneWheelNew.h"
#include "game/fortune/PhpFortune.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/wardrobe/data/KupitNaryad.h"

namespace game {
namespace {

constexpr int kShortestCode = 4;
constexpr const char* kSuccessText = "PromocodeActivationText";

// A row credits one currency and leaves the other at zero: number 1 gives 50 emeralds, number 3
// gives 15 keys.
struct CurrencyReward {
  int number;
  int emeralds;
  int keys;
};
/// Any other number is a success that credits nothing.
constexpr CurrencyReward kRewards[] = {{1, 50, 0},  {2, 125, 0},  {3, 0, 15},    {4, 0, 10},  {5, 200, 0},
                                       {8, 500, 0}, {9, 700, 0},  {10, 1000, 0}, {11, 20, 0}, {13, 0, 1},
                                       {14, 10, 0}, {15, 300, 0}, {19, 400, 0}};

}  // namespace

REGISTER_COMPONENT(PromoCode);

void PromoCode::Describe(engine::Schema<PromoCode>& schema) {
  schema.Field("inputField", &PromoCode::_inputField).Required();
  schema.Field("promocodWindow", &PromoCode::promocodWindow).Required();
  schema.Field("successfulActivationWindow", &PromoCode::_successfulActivationWindow).Required();
  schema.Field("activationText", &PromoCode::activationText).Required();
  schema.Handler("ShowPromoCodeWindow", &PromoCode::ShowPromoCodeWindow);
  schema.Handler("ClosePromoWindow", &PromoCode::ClosePromoWindow);
  schema.Handler("PostPromoCode", &PromoCode::PostPromoCode);
  schema.Handler("HideActivationPromo", &PromoCode::HideActivationPromo);
}

void PromoCode::ShowPromoCodeWindow() {
  openFortuneWheelNew = engine::FindComponent<OpenFortuneWheelNew>(engine::Search::All);
  openFortuneWheelNew->promoCode = this;
  CheckPromoInternet();
}

engine::Routine PromoCode::CheckPromoInternet() {
  openFortuneWheelNew->phpScript->DisableFortuneWheel();
  co_await engine::NextFrame();
  // The flag is read one frame after DisableFortuneWheel. When it is set, the window stays as it
  // is, neither opened nor closed.
  if (openFortuneWheelNew->oshibkaSeti) co_return;
  if (promocodWindow->IsActiveSelf()) co_return ClosePromoWindow();
  // Asked for at each opening, because GetThingPromo marks a won position in this record and sends
  // the whole of it back.
  openFortuneWheelNew->phpScript->GetSetRestoredSuperPrizePromo(PhpFortune::kGetRecord, "1");
  ShowPanel(promocodWindow, openFortuneWheelNew->scriptForShop->showPanels);
}

void PromoCode::ClosePromoWindow() const { promocodWindow->SetActive(false); }

void PromoCode::PostPromoCode() {
  // A code of three characters or fewer gets the error text without a request to the server.
  if (engine::CharacterCount(_inputField->GetText()) < kShortestCode) return SetErrorText();
  // A second check of the same code would replace its success with "already used".
  if (_check.IsDone()) _check = openFortuneWheelNew->phpScript->proverkaPromoCode(_inputField->GetText());
}

engine::Task<> PromoCode::ActOnVerdict(std::string reply) {
  if (reply == FortuneWheelEndpoint::kPromoAlreadyUsed) co_return SetAlreadyUseCodeText();
  if (reply == FortuneWheelEndpoint::kPromoNotValidYet) co_return LaterUseCodeText();
  const auto parts = engine::Split(reply, ":");
  // Any other reply without a colon is a single part, so it counts as an error.
  if (parts.size() == 1) co_return SetErrorText();

  try {
    // "3:" has nothing after the colon, so 3 is looked up as a reward number and credits 15 keys.
    if (parts[1].empty() || parts[1] == " ") co_return RewardCodeRule(engine::ParseInt(parts[0]));
    // Part 3 is the record position and the other four are items. With fewer than six parts at()
    // throws before anything is granted, and the catch shows the error.
    co_await GetThingPromo(ParsePrizeItems({parts[1], parts.at(2), parts.at(4), parts.at(5)}),
                           engine::ParseInt(parts.at(3)));
  } catch (const std::exception& failure) {
    engine::LogError("The promo code's reward \"{}\" is unusable: {}", reply, failure.what());
    SetErrorText();
  }
}

void PromoCode::RewardCodeRule(int rewardNum) const {
  const auto balances = openFortuneWheelNew->scriptForShop->newBuyInShopResources;
  // The numbers in the table are distinct, so at most one row matches.
  for (const auto& [number, emeralds, keys] : kRewards) {
    if (number == rewardNum && emeralds > 0) balances->KupitIzumrudiFortune(emeralds);
    if (number == rewardNum && keys > 0) balances->KupitKeysFortune(keys);
  }
  ShowActivationPromo(kSuccessText);
}

engine::Task<> PromoCode::GetThingPromo(std::vector<PrizeItem> items, int numRestore) {
  // Awaited before the post, so a grant that throws skips both the post and the record.
  co_await GrantPrizeItems(openFortuneWheelNew->kupitNaryad, std::move(items),
                           "Winner in PromoCode: GetThingsForPromo");
  openFortuneWheelNew->kupitNaryad->PostDataToServer();
  // A record that could not be read must not be written over the server's.
  if (numRestore >= 0 && numRestore < std::ssize(_restoredSuperPrize.restoredNums)) {
    _restoredSuperPrize.MarkWon(numRestore);
    openFortuneWheelNew->phpScript->GetSetRestoredSuperPrizePromo(PhpFortune::kSetRecord,
                                                                  _restoredSuperPrize.restoredString);
  }
  ShowActivationPromo(kSuccessText);
}

void PromoCode::ShowActivationPromo(const char* textKey) const {
  activationText->SetKey(textKey);
  _successfulActivationWindow->SetActive(true);
}

void PromoCode::HideActivationPromo() const {
  // The field is emptied here and not in ClosePromoWindow, which leaves a typed code in place.
  _inputField->SetText("");
  _successfulActivationWindow->SetActive(false);
}

}  // namespace game
