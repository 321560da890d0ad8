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
}

void ServerTroubleNotice::OnEnable() {
  if (_authoredTitle.empty()) {
    _authoredTitle = _title->Key();
    _authoredBody = _body->Key();
  }
  const std::optional<TroubleKeys> told = engine::Get<ServerTroubles>().LatestKeys();
  _title->SetKey(told ? told->title : _authoredTitle);
  _body->SetKey(told ? told->description : _authoredBody);
}

}  // namespace game
