#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/TypeName.h"

namespace engine {

/// The steps of a frame, in order. Components get their callbacks in between; see `World::Step`.
enum class Phase { Input, FixedStep, Update, Animate, Layout, EndOfFrame };

/// A per-run singleton that takes part in the frame. It joins when it is first asked for with `Get`.
class System {
 public:
  virtual ~System() = default;

  virtual void OnPhase(Phase /*phase*/) {}

  /// Moves transfers along. Called before every frame, and over and over while a playtest holds the clock.
  virtual void Pump() {}
  /// True while work outside the frame is in flight; a playtest holds the clock until it is done.
  virtual bool IsBusy() const { return false; }
};

/// Everything of which one run of the game has a single instance. It takes the place of static variables, so that a
/// test can start the game afresh. The `World` owns it.
class Singletons {
 public:
  Singletons();
  ~Singletons();

  /// Throws when there is no world.
  static Singletons& Current();
  static bool Exist();

  void* Find(const TypeTag& type) const;
  void Add(const TypeTag& type, std::shared_ptr<void> instance, System* system);
  [[noreturn]] static void ThrowMissing(const TypeTag& type);

  const std::vector<System*>& Systems() const { return _systems; }

 private:
  struct Entry {
    const TypeTag* type;
    std::shared_ptr<void> instance;
    System* system;
  };
  std::vector<Entry> _entries;
  std::unordered_map<const TypeTag*, void*> _byType;
  std::vector<System*> _systems;
  Singletons* _outer;
};

/// Makes `instance` this run's `T`: for an interface, or a class that needs arguments.
template <class T>
T& Provide(std::shared_ptr<std::type_identity_t<T>> instance) {
  T& provided = *instance;
  System* system = nullptr;
  if constexpr (std::is_polymorphic_v<T>) system = dynamic_cast<System*>(&provided);
  Singletons::Current().Add(kTypeTag<T>, std::move(instance), system);
  return provided;
}

/// This run's `T`, or null when there is none yet or no world at all.
template <class T>
T* Find() {
  return Singletons::Exist() ? static_cast<T*>(Singletons::Current().Find(kTypeTag<T>)) : nullptr;
}

/// This run's `T`, made on first use. Throws for a type that must be provided and was not. Main thread only.
template <class T>
T& Get() {
  if (T* found = Find<T>()) return *found;
  if constexpr (std::is_default_constructible_v<T>) {
    return Provide<T>(std::make_shared<T>());
  } else {
    Singletons::ThrowMissing(kTypeTag<T>);
  }
}

}  // namespace engine
