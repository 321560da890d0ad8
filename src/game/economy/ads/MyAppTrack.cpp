#include "engine/Engine.h"
#include "engine/platform/IAdNetwork.h"

namespace game {

/// Has the platform ask whether adverts may track the player. The answer concerns only the advertising network.
class MyAppTrack : public engine::Component {
 protected:
  void OnCreate() override {
    engine::LogInfo("TrackingAuthorization");
    AskForConsent();
    engine::LogInfo("AFTERuthorization");
  }

 private:
  static engine::Task<> AskForConsent() {
    constexpr std::array kAnswers{"not determined", "restricted", "denied", "authorised"};
    const auto consent = co_await engine::PhoneService<engine::IAdNetwork>().RequestTrackingConsent();
    engine::LogInfo("Tracking is {}", kAnswers.at(static_cast<size_t>(consent)));
  }
};

REGISTER_COMPONENT(MyAppTrack);

}  // namespace game
