/*
 * Makes bound services on demand and runs them through start, tick and disposal. `Add` stores a
 * binding and its aliases, `Lookup` finds the binding through an alias or asks the parent, and
 * `InstanceOf` makes the service once. `Start` must come before `Tick` and `Dispose`, which pass
 * over bindings that it has not started.
 */
#include "engine/di/Container.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

// The aliases go first, so a destructor that looks up a service here finds only what the parent
// has. Popping one by one fixes the order of destruction, which clearing the vector would not.
void Container::Clear() {
  _aliases.clear();
  _tickables.clear();
  _bindings.clear();
  while (!_instances.empty()) _instances.pop_back();
}

void Container::Add(Binding binding, std::initializer_list<Alias> aliases) {
  // Each binding has its own heap object, so the pointers in `_aliases` survive growth of the
  // vector. A replaced binding loses its alias but stays listed, and `Start` still starts it.
  Binding* added = _bindings.emplace_back(std::make_unique<Binding>(std::move(binding))).get();
  for (const Alias& alias : aliases) _aliases[alias.type] = {alias.type, alias.cast, added};
}

void* Container::InstanceOf(Binding& binding) {
  if (binding.instance) return binding.instance;
  if (std::exchange(binding.isBeingMade, true)) throw std::logic_error("a service's constructor needs the service");
  try {
    std::shared_ptr<void> instance = binding.make();
    binding.instance = instance.get();
    // Stored only after `make` returns: services that the constructor asked for already stand
    // earlier in the list, and so are destroyed later.
    _instances.push_back(std::move(instance));
  } catch (...) {
    binding.isBeingMade = false;
    throw;
  }
  return binding.instance;
}

void* Container::Lookup(const TypeTag& type) {
  const auto found = _aliases.find(&type);
  if (found == _aliases.end()) return _parent ? _parent->Lookup(type) : nullptr;
  // A copy, since making the instance may bind more services and invalidate the iterator.
  const Alias alias = found->second;
  return alias.cast(InstanceOf(*alias.binding));
}

void* Container::Require(const TypeTag& type) {
  void* service = Lookup(type);
  if (!service) throw std::logic_error(fmt::format("no {} is bound", type.name));
  return service;
}

void Container::Start() {
  // By index, because `Initialize` may bind more services; the loop then reaches those too.
  // Calling `Start` again picks up only newcomers.
  for (size_t index = 0; index < _bindings.size(); ++index) {
    Binding& binding = *_bindings[index];
    if (binding.isStarted || !(binding.asStartable || binding.asTickable || binding.asDisposable)) continue;
    Guarded(nullptr, [&] {
      void* instance = InstanceOf(binding);
      // Set before `Initialize`, so that a nested `Start` does not start the service twice.
      binding.isStarted = true;
      if (binding.asTickable) _tickables.insert(std::ranges::upper_bound(_tickables, index), index);
      if (binding.asStartable) static_cast<IStartable*>(binding.asStartable(instance))->Initialize();
    });
  }
}

void Container::Tick() {
  // In the order of binding, found afresh each time, since a tick may start another service.
  for (size_t next = 0;;) {
    const auto tickable = std::ranges::lower_bound(_tickables, next);
    if (tickable == _tickables.end()) return;
    // After index 2 has ticked, a service newly started at index 5 still ticks in this round, but
    // one at index 1 waits for the next.
    next = *tickable + 1;
    const Binding& binding = *_bindings[*tickable];
    Guarded(nullptr, [&] { static_cast<ITickable*>(binding.asTickable(binding.instance))->Tick(); });
  }
}

void Container::Dispose() {
  for (size_t index = _bindings.size(); index-- > 0;) {
    Binding& binding = *_bindings[index];
    if (!binding.isStarted || !binding.asDisposable) continue;
    const Cast asDisposable = std::exchange(binding.asDisposable, nullptr);
    Guarded(nullptr, [&] { static_cast<IDisposable*>(asDisposable(binding.instance))->Dispose(); });
  }
}

}  // namespace engine
