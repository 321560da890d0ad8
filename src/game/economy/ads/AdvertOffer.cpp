#include "engine/Engine.h"
#include "game/economy/ads/NewReklamaScript.h"

namespace game {

/// The emerald panel's advert button. It shows only where the menu bar has its adverts, so never within a story.
class AdvertOffer : public engine::Component {
 public:
  static void Describe(engine::Schema<AdvertOffer>& schema) {
    schema.Field("adverts", &AdvertOffer::_adverts).Required();
    schema.Field("button", &AdvertOffer::_button).Required();
  }

 protected:
  void OnEnable() override { _button->SetActive(_adverts && _adverts->IsRunning()); }

 private:
  engine::Ref<NewReklamaScript> _adverts;
  engine::Ref<engine::Node> _button;
};

REGISTER_COMPONENT(AdvertOffer);

}  // namespace game
