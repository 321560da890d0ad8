#include "engine/base/System.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace engine {
namespace {
thread_local Singletons* current = nullptr;
}

Singletons::Singletons() : _outer(std::exchange(current, this)) {}

Singletons::~Singletons() {
  // Newest first, one at a time: a destructor may still ask for an older one.
  while (!_entries.empty()) {
    const Entry last = std::move(_entries.back());
    _entries.pop_back();
    _byType.erase(last.type);
    std::erase(_systems, last.system);
  }
  current = _outer;
}

Singletons& Singletons::Current() {
  if (!current) throw std::logic_error("there is no World on this thread");
  return *current;
}

bool Singletons::Exist() { return current != nullptr; }

void* Singletons::Find(const TypeTag& type) const {
  const auto found = _byType.find(&type);
  return found == _byType.end() ? nullptr : found->second;
}

void Singletons::Add(const TypeTag& type, std::shared_ptr<void> instance, System* system) {
  _byType[&type] = instance.get();
  _entries.push_back({&type, std::move(instance), system});
  if (system) _systems.push_back(system);
}

void Singletons::ThrowMissing(const TypeTag& type) {
  throw std::logic_error(fmt::format("no {} was provided to this run", type.name));
}

}  // namespace engine
