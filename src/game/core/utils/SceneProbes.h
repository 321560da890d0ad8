#pragma once

#include <vector>

#include "engine/scene/Component.h"

// Small leftovers that scenes may still name.

namespace game {

/// Marks a darkening; it has no behaviour.
class NewZatemnenieObject : public engine::Component {};

/// Logs when its node is switched on and off.
class TestActivationLog : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Holds a list of nodes; it has no behaviour.
class TestScripForDisableObject : public engine::Component {
 public:
  static void Describe(engine::Schema<TestScripForDisableObject>& schema);

 private:
  std::vector<engine::Ref<engine::Node>> _objects;
};

/// A number that outlives scenes and logs every access: `engine::Get<TestNameSpace>()`.
class TestNameSpace {
 public:
  void SetTestVers(int number);
  int GetTestVers() const;

 private:
  int _testVers = 0;
};

}  // namespace game
