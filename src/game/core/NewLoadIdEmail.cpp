#include "game/core/NewLoadIdEmail.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/Device.h"
#include "game/core/IL10nService.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TextVariables.h"

namespace game {

namespace {
constexpr auto kRereadDelay = 0.4s;
}

REGISTER_COMPONENT(NewLoadIdEmail);

void NewLoadIdEmail::Describe(engine::Schema<NewLoadIdEmail>& schema) {
  schema.Field("label", &NewLoadIdEmail::_label);
  schema.Field("key", &NewLoadIdEmail::_textKey).StringKey();
  schema.Handler("whaitGet", &NewLoadIdEmail::whaitGet);
}

engine::Routine NewLoadIdEmail::whaitGet() {
  co_await engine::Wait(kRereadDelay);
  idFortext = std::to_string(PlayerId());
  supportEmail = engine::Prefs().GetString(pref::kSupportEmail);
  Show();
}

void NewLoadIdEmail::SetKey(std::string key) {
  _textKey = std::move(key);
  Show();
}

void NewLoadIdEmail::OnEnable() {
  if (engine::Prefs().HasKey(pref::kPlayerId)) idFortext = std::to_string(PlayerId());
  supportEmail = SupportEmail();
  Show();
}

void NewLoadIdEmail::Show() const {
  if (_label) _label->SetText(_l10n->Message(_textKey, SupportVariables(supportEmail, idFortext)));
}

}  // namespace game
