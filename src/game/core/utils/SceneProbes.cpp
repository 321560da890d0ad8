#include "game/core/utils/SceneProbes.h"

#include "engine/Engine.h"

namespace game {

REGISTER_COMPONENT(NewZatemnenieObject);
REGISTER_COMPONENT(TestActivationLog);
REGISTER_COMPONENT(TestScripForDisableObject);

void TestActivationLog::OnEnable() { engine::LogInfo("OnEnable"); }

void TestActivationLog::OnDisable() { engine::LogInfo("OnDisable"); }

void TestScripForDisableObject::Describe(engine::Schema<TestScripForDisableObject>& schema) {
  schema.Field("objects", &TestScripForDisableObject::_objects);
}

void TestNameSpace::SetTestVers(int number) {
  _testVers = number;
  engine::LogInfo("In Name spase Set: {}", number);
}

int TestNameSpace::GetTestVers() const {
  engine::LogInfo("In Name space Get: {}", _testVers);
  return _testVers;
}

}  // namespace game
