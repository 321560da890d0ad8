/*
 * Waits a moment after a press, then hands a link, a text or a mail to the shell of the device.
 * The two handlers that open a link stop the press animation first.
 */
#include "game/home/settings/BtnNazhat.h"

#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Preferences.h"
#include "game/core/IL10nService.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/Settings.h"

namespace game {
namespace {

constexpr auto kLinkDelay = 0.4s;
constexpr auto kShareDelay = 0.65s;
constexpr auto kMailDelay = 0.2s;

engine::IShell& Shell() { return engine::PhoneService<engine::IShell>(); }

}  // namespace

REGISTER_COMPONENT(BtnNazhat);

void BtnNazhat::Describe(engine::Schema<BtnNazhat>& schema) {
  schema.Field("ImageAnim", &BtnNazhat::ImageAnim);
  schema.Field("ssilkaAndroid", &BtnNazhat::ssilkaAndroid);
  schema.Handler("NazhatNaknopku", &BtnNazhat::NazhatNaknopku);
  schema.Handler("ShareButtonClick", &BtnNazhat::ShareButtonClick);
  schema.Handler("pochta", &BtnNazhat::pochta);
}

engine::Routine BtnNazhat::NazhatNaknopku() {
  co_await engine::Wait(kLinkDelay);
  StopPressAnimation();
  Shell().OpenLink(ssilkaAndroid.empty() ? _settings->storePageUrl : ssilkaAndroid);
}

engine::Routine BtnNazhat::ShareButtonClick() {
  co_await engine::Wait(kShareDelay);
  // Shares the store page even when the button has a link of its own.
  Shell().Share("", _l10nService->Message("GreatGame") + "\n" + _settings->storePageUrl);
}

engine::Routine BtnNazhat::pochta() {
  co_await engine::Wait(kMailDelay);
  StopPressAnimation();
  // Escaped because the id becomes part of a URL: in "a&b" the ampersand would end the subject
  // after "a".
  const std::string subject = engine::EscapeForUrl(engine::Prefs().GetString(pref::kPlayerIdText));
  Shell().OpenLink("mailto:" + _settings->supportEmail + "?subject=" + subject);
}

void BtnNazhat::StopPressAnimation() const {
  // ImageAnim is an optional field, and a button without one has nothing to stop.
  if (ImageAnim) ImageAnim->SetEnabled(false);
}

}  // namespace game
