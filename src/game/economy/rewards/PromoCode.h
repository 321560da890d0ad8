#pragma once

#include "engine/scene/Component.h"
#include "game/fortune/RestoreRecord.h"

namespace engine {
class Text;
class TextInput;
}  // namespace engine

namespace game {

class OpenFortuneWheelNew;

/// The promo-code window of the fortune wheel's screen. The server judges and books a code; the window credits the
/// device's balances or grants the items that the reply names.
class PromoCode : public engine::Component {
 public:
  static void Describe(engine::Schema<PromoCode>& schema);

  /// Opens the window, or closes it when it is open.
  void ShowPromoCodeWindow();
  void ClosePromoWindow() const;
  void PostPromoCode();
  /// Closes the result, and empties the field.
  void HideActivationPromo() const;

  /// The reply is a refusal word, "reward number:", or ":items:more items:record position:make-up:accessories".
  engine::Task<> ActOnVerdict(std::string reply);

  RestoreRecord _restoredSuperPrize;

 private:
  engine::Routine CheckPromoInternet();
  void RewardCodeRule(int rewardNum) const;
  engine::Task<> GetThingPromo(std::vector<PrizeItem> items, int numRestore);
  void SetAlreadyUseCodeText() const { ShowActivationPromo("PromocodeAlreadyUseCodeText"); }
  void LaterUseCodeText() const { ShowActivationPromo("PromocodeLaterUseCodeText"); }
  void SetErrorText() const { ShowActivationPromo("PromocodeErrorText"); }
  void ShowActivationPromo(const char* textKey) const;

  engine::Ref<OpenFortuneWheelNew> openFortuneWheelNew;
  engine::Ref<engine::TextInput> _inputField;
  engine::Ref<engine::Node> promocodWindow;
  engine::Ref<engine::Node> _successfulActivationWindow;  ///< The result, good or bad.
  engine::Ref<engine::Text> activationText;
  engine::Task<> _check;
};

}  // namespace game
