#pragma once

#include <deque>
#include <functional>

#include "engine/scene/Fields.h"

namespace engine {

/// One authored field of a class.
struct FieldInfo {
  /// The content build fails when it is left empty.
  FieldInfo& Required();
  /// Its texts are addresses that the game loads later; the content build checks that they exist.
  FieldInfo& Address();
  /// Its texts are string keys; the content build checks them in both languages.
  FieldInfo& StringKey();

  /// The field within an object of the described class.
  void* In(void* object) const;

  std::string name;
  const FieldType* type;
  /// From the described class to the class that declares the member, then to the member.
  std::vector<void* (*)(void*)> upcasts;
  char FieldInfo::* member;
  void* (*locate)(void* object, char FieldInfo::* member);
  bool isRequired = false;
  bool isAddress = false;
  bool isStringKey = false;
};

/// One method that buttons and animations may call.
struct HandlerInfo {
  std::string name;
  std::function<void(Object& target, const Data& argument)> invoke;
  /// Throws when the argument does not fit; null for a handler that takes none.
  void (*checkArgument)(const Data& argument) = nullptr;
};

/// What `Describe` said of a class. Loading, copying, animating, binding and validation all work from it.
struct TypeInfo {
  const FieldInfo* FindField(std::string_view field) const;
  const HandlerInfo* FindHandler(std::string_view handler) const;
  void Inherit(const TypeInfo& base, void* (*upcast)(void*));

  /// The registered component or table class of that name, or null.
  static const TypeInfo* Named(std::string_view name);
  /// Before `main`: `describe` runs when the class is first named, so that a start does not describe every class.
  static bool Register(std::string_view name, const TypeInfo& (*describe)());

  std::string_view name;
  std::deque<FieldInfo> fields;
  std::deque<HandlerInfo> handlers;
  std::shared_ptr<Component> (*makeComponent)() = nullptr;
  /// For a component class, `Component::FrameCallbacksOf` it.
  unsigned frameCallbacks = ~0u;
  std::shared_ptr<Asset> (*makeAsset)() = nullptr;
  /// Set when the class has a public `void AfterRead(const Data&, const Reader&)`, to check or finish what was read.
  void (*afterRead)(void* object, const Data& data, const Reader& reader) = nullptr;
};

/// What a class's `Describe` writes to.
template <class T>
class Schema {
 public:
  explicit Schema(TypeInfo& type) : _type(type) {}

  /// Takes over the fields and handlers of a base class. A class without a `Describe` of its own does so by itself.
  template <class Base>
  void Extends() {
    _type.Inherit(TypeOf<Base>(), [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); });
  }

  template <class Value, class Declarer>
  FieldInfo& Field(std::string name, Value Declarer::* member) {
    using Erased = char FieldInfo::*;
    const auto locate = [](void* object, Erased erased) -> void* {
      return &(static_cast<T*>(object)->*reinterpret_cast<Value Declarer::*>(erased));
    };
    return _type.fields.emplace_back(
        FieldInfo{std::move(name), &kFieldType<Value>, {}, reinterpret_cast<Erased>(member), locate});
  }

  /// `method` takes nothing, or one int, float, bool, enum or text. What it returns is dropped.
  template <class Result, class Declarer, class... Args>
  void Handler(std::string name, Result (Declarer::*method)(Args...)) {
    AddHandler<std::decay_t<Args>...>(std::move(name), method);
  }
  template <class Result, class Declarer, class... Args>
  void Handler(std::string name, Result (Declarer::*method)(Args...) const) {
    AddHandler<std::decay_t<Args>...>(std::move(name), method);
  }

 private:
  template <class Argument>
  static Argument ReadArgument(const Data& data);

  template <class... Args, class Method>
  void AddHandler(std::string name, Method method) {
    static_assert(sizeof...(Args) <= 1, "a handler takes at most one argument");
    HandlerInfo& handler = _type.handlers.emplace_back();
    handler.name = std::move(name);
    handler.invoke = [method](Object& target, [[maybe_unused]] const Data& argument) {
      (void)(static_cast<T&>(target).*method)(ReadArgument<Args>(argument)...);
    };
    if constexpr (sizeof...(Args) > 0) {
      handler.checkArgument = [](const Data& argument) { (void)ReadArgument<Args...>(argument); };
    }
  }

  TypeInfo& _type;
};

/// A source for values that name no assets: it refuses every address.
AssetSource& NoAssets();

template <class T>
template <class Argument>
Argument Schema<T>::ReadArgument(const Data& data) {
  Argument argument{};
  ReadValue(argument, data, Reader{NoAssets()});
  return argument;
}

namespace detail {

template <class T, class Describer>
void RunDescribe(Schema<T>& schema, void (*describe)(Schema<Describer>&)) {
  if constexpr (std::is_same_v<T, Describer>) {
    describe(schema);
  } else {
    schema.template Extends<Describer>();
  }
}

template <class T>
TypeInfo MakeTypeInfo() {
  TypeInfo type{ContentName<T>()};
  Schema<T> schema(type);
  if constexpr (Described<T>) RunDescribe(schema, &T::Describe);
  if constexpr (std::derived_from<T, Component>) type.frameCallbacks = Component::FrameCallbacksOf<T>();
  if constexpr (std::derived_from<T, Component> && std::is_default_constructible_v<T>) {
    type.makeComponent = [] { return std::shared_ptr<Component>(static_cast<Component*>(new T())); };
  } else if constexpr (std::derived_from<T, Asset> && std::is_default_constructible_v<T>) {
    type.makeAsset = [] { return std::shared_ptr<Asset>(static_cast<Asset*>(new T())); };
  }
  if constexpr (requires { &T::AfterRead; }) {
    type.afterRead = [](void* object, const Data& data, const Reader& reader) {
      static_cast<T*>(object)->AfterRead(data, reader);
    };
  }
  return type;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo type = detail::MakeTypeInfo<T>();
  return type;
}

}  // namespace engine

/// Lets content name a component class. Write it in the class's source file, inside its namespace. Content names it
/// as `ContentName` says: a class in a namespace of its own below `game` is written with that namespace.
#define REGISTER_COMPONENT(Class)                         \
  [[maybe_unused]] static const bool kRegistered##Class = \
      ::engine::TypeInfo::Register(::engine::ContentName<Class>(), &::engine::TypeOf<Class>)

/// Lets a document say `type: Class`, for a class that derives from `engine::Asset` and has a `Describe`.
#define REGISTER_TABLE(Class) REGISTER_COMPONENT(Class)
