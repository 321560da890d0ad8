#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"

namespace game {

/// Base of a component `T` of which a run has one: found in the scenes or made on first use.
template <class T>
class Singleton : public engine::Component {
 public:
  /// Empty once the instance has been destroyed, which happens only when the application quits.
  static engine::Ref<T> Instance() {
    State& state = engine::Get<State>();
    if (state.applicationIsQuitting) {
      engine::LogWarning(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
          engine::TypeName<T>());
      return {};
    }
    if (!state.instance) state.instance = FindOrCreate();
    return state.instance;
  }

 protected:
  void OnDestroy() override {
    if (State* state = engine::Find<State>()) state->applicationIsQuitting = true;
  }

 private:
  struct State {
    engine::Ref<T> instance;
    bool applicationIsQuitting = false;
  };

  static engine::Ref<T> FindOrCreate() {
    const auto found = engine::FindComponents<T>();
    if (found.empty()) return Create();
    if (found.size() > 1) {
      engine::LogError(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
          "Reopenning the scene might fix it.");
    } else {
      engine::LogInfo("[Singleton] Using instance already created: {}", found.front()->GetNode().Name());
    }
    return found.front();
  }

  static engine::Ref<T> Create() {
    const auto node = engine::Node::Create(fmt::format("(singleton) {}", engine::TypeName<T>()));
    node->KeepAcrossScenes();
    engine::LogInfo("[Singleton] An instance of {} is needed, so '{}' was created and is kept across scenes.",
                    engine::TypeName<T>(), node->Name());
    return node->template Add<T>();
  }
};

}  // namespace game
