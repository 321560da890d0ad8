#pragma once

#include <concepts>
#include <utility>

#include "engine/di/Container.h"

namespace game {

struct IExitableState {
  virtual ~IExitableState() = default;
  virtual void Exit() {}
};

struct IState : IExitableState {
  virtual void Enter() = 0;
};

template <class TPayload>
struct IPayloadState : IExitableState {
  virtual void Enter(TPayload payload) = 0;
};

/// A state that is also this is called once a frame while it is active.
struct IUpdateable {
  virtual ~IUpdateable() = default;
  virtual void Update() = 0;
};

/// Supplies the states, each a single instance that is made on its first entry.
class IStateFactory {
 public:
  virtual ~IStateFactory() = default;

  template <class TState>
  TState& GetState() const {
    return States().Resolve<TState>();
  }

 protected:
  virtual engine::Container& States() const = 0;
};

class StateFactory : public IStateFactory {
 protected:
  engine::Container& States() const override { return engine::Container::Current(); }
};

/// Holds the application's coarse phase.
class IGameStateMachine {
 public:
  virtual ~IGameStateMachine() = default;

  /// Exits the active state and enters this one, with its payload if it takes one. A state may
  /// enter another from inside its own `Enter`.
  template <std::derived_from<IExitableState> TState, class... TPayload>
  void Enter(TPayload... payload) {
    if (_activeState) _activeState->Exit();
    TState& state = _stateFactory->GetState<TState>();
    _activeState = &state;
    state.Enter(std::move(payload)...);
  }

 protected:
  IExitableState* _activeState = nullptr;

 private:
  engine::Inject<IStateFactory> _stateFactory;
};

class GameStateMachine : public IGameStateMachine, public engine::ITickable {
 public:
  void Tick() override {
    if (auto* state = dynamic_cast<IUpdateable*>(_activeState)) state->Update();
  }
};

}  // namespace game
