#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/TypeName.h"

namespace engine {

/// A bound service that derives from one of these is made by `Container::Start` and takes part in its life.
struct IStartable {
  virtual ~IStartable() = default;
  virtual void Initialize() = 0;
};
struct ITickable {
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};
struct IDisposable {
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

/// Holds single instances of services, made on first use. The project's container is `World::Services()`; each
/// scene has a child of it.
class Container {
 public:
  explicit Container(Container* parent = nullptr) : _parent(parent) {}
  Container(const Container&) = delete;
  ~Container() { Clear(); }

  /// The container of the active scene, which falls back on the project's.
  static Container& Current();

  /// Binds `Service` under its own type and each of `Interfaces`. A later binding of a type replaces an earlier one.
  template <class Service, class... Interfaces>
  void Bind() {
    BindFactory<Service, Interfaces...>([] { return std::make_shared<Service>(); });
  }

  template <class Service, class... Interfaces>
  void BindInstance(std::shared_ptr<Service> instance) {
    BindFactory<Service, Interfaces...>([instance] { return instance; });
  }

  template <class Service, class... Interfaces, class Factory>
  void BindFactory(Factory factory) {
    Add({.make = [factory]() -> std::shared_ptr<void> { return std::shared_ptr<Service>(factory()); },
         .asStartable = CastIfDerived<Service, IStartable>(),
         .asTickable = CastIfDerived<Service, ITickable>(),
         .asDisposable = CastIfDerived<Service, IDisposable>()},
        {{&kTypeTag<Service>, &Upcast<Service, Service>}, {&kTypeTag<Interfaces>, &Upcast<Service, Interfaces>}...});
  }

  /// Throws when nothing is bound under `T`.
  template <class T>
  T& Resolve() {
    return *static_cast<T*>(Require(kTypeTag<T>));
  }
  template <class T>
  T* TryResolve() {
    return static_cast<T*>(Lookup(kTypeTag<T>));
  }

  /// Makes the services that start, tick or are disposed, and initialises them in the order of binding.
  void Start();
  void Tick();
  /// Disposes in reverse order, once. The services stay resolvable until the container goes.
  void Dispose();
  /// Drops the services, newest first.
  void Clear();

 private:
  using Cast = void* (*)(void*);
  struct Binding {
    std::function<std::shared_ptr<void>()> make;
    Cast asStartable;
    Cast asTickable;
    Cast asDisposable;
    void* instance = nullptr;
    bool isBeingMade = false;
    bool isStarted = false;
  };
  struct Alias {
    const TypeTag* type;
    Cast cast;
    Binding* binding = nullptr;
  };

  template <class From, class To>
  static void* Upcast(void* service) {
    return static_cast<To*>(static_cast<From*>(service));
  }
  template <class From, class To>
  static Cast CastIfDerived() {
    if constexpr (std::is_base_of_v<To, From>) return &Upcast<From, To>;
    return nullptr;
  }

  void Add(Binding binding, std::initializer_list<Alias> aliases);
  void* InstanceOf(Binding& binding);
  void* Lookup(const TypeTag& type);
  void* Require(const TypeTag& type);

  Container* _parent;
  std::vector<std::unique_ptr<Binding>> _bindings;
  /// The indices of the started bindings that tick, in ascending order.
  std::vector<size_t> _tickables;
  std::unordered_map<const TypeTag*, Alias> _aliases;
  std::vector<std::shared_ptr<void>> _instances;
};

/// A service, looked up when it is used, so services may depend on each other in a circle. `T` may be incomplete
/// where the member is declared.
template <class T>
class Inject {
 public:
  T& operator*() const { return Container::Current().Resolve<T>(); }
  T* operator->() const { return &**this; }
  /// Whether anything is bound under `T`.
  explicit operator bool() const { return Container::Current().TryResolve<T>() != nullptr; }
};

}  // namespace engine
