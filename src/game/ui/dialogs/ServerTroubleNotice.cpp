/*
 * Chooses a notice's texts and icon each time it is enabled, from the latest refusal that
 * ServerTroubles holds.
 */
#include "game/ui/dialogs/ServerTroubleNotice.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/NewLoadIdEmail.h"
#include "game/server/ServerTrouble.h"

namespace game {

REGISTER_COMPONENT(ServerTroubleNotice);

void ServerTroubleNotice::Describe(engine::Schema<ServerTroubleNotice>& schema) {
  schema.Field("title", &ServerTroubleNotice::_title).Required();
  schema.Field("body", &ServerTroubleNotice::_body).Required();
  schema.Field("connectionIcon", &ServerTroubleNotice::_connectionIcon);
  schema.Field("refusalIcon", &ServerTroubleNotice::_refusalIcon);
}

void ServerTroubleNotice::OnEnable() {
  // The authored keys are saved on the first opening only, since later the texts may already hold
  // a refusal's keys.
  if (_authoredTitle.empty()) {
    _authoredTitle = _title->Key();
    _authoredBody = _body->Key();
  }
  const std::optional<TroubleKeys> told = engine::Get<ServerTroubles>().LatestKeys();
  _title->SetKey(told ? told->title : _authoredTitle);
  _body->SetKey(told ? told->description : _authoredBody);
  // The icons are optional, and they are switched only when both are set.
  if (_connectionIcon && _refusalIcon) {
    _connectionIcon->SetActive(!told);
    _refusalIcon->SetActive(told.has_value());
  }
}

}  // namespace game
