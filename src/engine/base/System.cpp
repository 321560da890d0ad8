#include "engine/base/System.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

thread_local Singletons* current = nullptr;

/// The last instances found or missed, since a frame asks for some of them many times over and a hash table is slow
/// to ask.
struct Found {
  const Singletons* owner = nullptr;
  const TypeTag* type = nullptr;
  void* instance = nullptr;
};
constexpr int kFoundBits = 8;
thread_local std::array<Found, size_t{1} << kFoundBits> recentlyFound;

Found& SlotOf(const TypeTag* type) {
  constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
  return recentlyFound[(reinterpret_cast<std::uintptr_t>(type) * kGoldenRatio) >> (64 - kFoundBits)];
}

void Forget(const Singletons* owner, const TypeTag* type) {
  Found& slot = SlotOf(type);
  if (slot.owner == owner && slot.type == type) slot = {};
}

}  // namespace

Singletons::Singletons() : _outer(std::exchange(current, this)) {}

Singletons::~Singletons() {
  // Newest first, one at a time: a destructor may still ask for an older one.
  while (!_entries.empty()) {
    const Entry last = std::move(_entries.back());
    _entries.pop_back();
    _byType.erase(last.type);
    Forget(this, last.type);
    std::erase(_systems, last.system);
  }
  // Another may come to live at this address.
  for (Found& slot : recentlyFound) {
    if (slot.owner == this) slot = {};
  }
  current = _outer;
}

Singletons& Singletons::Current() {
  if (!current) throw std::logic_error("there is no World on this thread");
  return *current;
}

bool Singletons::Exist() { return current != nullptr; }

void* Singletons::Find(const TypeTag& type) const {
  Found& slot = SlotOf(&type);
  if (slot.owner == this && slot.type == &type) return slot.instance;
  const auto found = _byType.find(&type);
  slot = {this, &type, found == _byType.end() ? nullptr : found->second};
  return slot.instance;
}

void Singletons::Add(const TypeTag& type, std::shared_ptr<void> instance, System* system) {
  Forget(this, &type);
  _byType[&type] = instance.get();
  _entries.push_back({&type, std::move(instance), system});
  if (system) _systems.push_back(system);
}

void Singletons::ThrowMissing(const TypeTag& type) {
  throw std::logic_error(fmt::format("no {} was provided to this run", type.name));
}

}  // namespace engine
