#include "game/core/MyJson.h"

#include "engine/Engine.h"

namespace game {

REGISTER_COMPONENT(MyJson);

void MyJson::Describe(engine::Schema<MyJson>& schema) {
  schema.Field("myJsonObject", &MyJson::_myJsonObject).Required();
}

void MyJson::OnStart() { _myJsonObject->KeepAcrossScenes(); }

}  // namespace game
