#pragma once

#include <array>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/base/Asset.h"
#include "engine/base/Data.h"
#include "engine/base/Time.h"
#include "engine/scene/Calls.h"
#include "engine/scene/Node.h"

/// How each type of field is read from content and copied. Supported: bool, integers, floats, `Seconds`, text,
/// vectors, `Color`, `Rect`, `Layer`, `LayerMask`, `Data`, `Event`, enums, `Ref`s to nodes and components,
/// `std::shared_ptr`s to assets, structs with a `Describe`, and `std::vector`, `std::array`, `std::optional` and
/// `std::map` of all these. A type of your own may have `static T FromData(const Data&)` instead of `Describe`.
///
/// An enum is written as its number, or by name if its namespace has, for values counted from 0,
/// `constexpr auto EnumNames(Align) { return std::array{"left", "right"}; }`.
namespace engine {

/// What reading a field may need.
struct Reader {
  AssetSource& assets;
  /// Where references are looked for; null in a table.
  Node* node = nullptr;

  /// The node that `path` names among those that `fits` accepts. "." is the own node and "nearest" any node. Other
  /// names are looked for below the own node, then below each ancestor in turn; "Panel/Title" narrows the search.
  Node& FindNode(const Data& path, bool (*fits)(const Node&), std::string_view wanted) const;
  /// The asset at an address, or one written out in place.
  std::shared_ptr<Asset> ReadAsset(const Data& data, std::string_view kind) const;
};

/// Maps the objects of a tree to their copies.
class Remap {
 public:
  void Add(const Object& original, Object& copy) { _copies[&original] = &copy; }
  /// The copy, or the object itself when it lies outside the tree.
  Object* operator()(Object* original) const;

 private:
  std::unordered_map<const Object*, Object*> _copies;
};

void ReadFields(const TypeInfo& type, void* object, const Data& data, const Reader& reader);
void CopyFields(const TypeInfo& type, void* to, const void* from, const Remap& remap);

namespace detail {

template <class T, template <class...> class Family>
inline constexpr bool kIsA = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIsA<Family<Args...>, Family> = true;

template <class T>
concept Described = requires { &T::Describe; };
template <class T>
concept FixedArray = requires(T array) { array.fill(array[0]); };

void ReadPlain(bool& value, const Data& data);
void ReadPlain(std::string& value, const Data& data);
void ReadPlain(Seconds& value, const Data& data);
void ReadPlain(Vec2& value, const Data& data);
void ReadPlain(Vec3& value, const Data& data);
void ReadPlain(Vec4& value, const Data& data);
void ReadPlain(Color& value, const Data& data);
void ReadPlain(Rect& value, const Data& data);
void ReadPlain(Layer& value, const Data& data);
void ReadPlain(LayerMask& value, const Data& data);
void ReadPlain(Data& value, const Data& data);
int ReadEnum(const Data& data, const char* const* names, size_t count);
std::int64_t ReadInteger(const Data& data);
const std::vector<Data>& ListItems(const Data& data, size_t atMost = SIZE_MAX);

}  // namespace detail

/// Reads one value. A null leaves it as it is.
template <class T>
void ReadValue(T& value, const Data& data, const Reader& reader) {
  using namespace detail;
  if (data.IsNull()) return;
  if constexpr (requires { ReadPlain(value, data); }) {
    ReadPlain(value, data);
  } else if constexpr (requires { T::FromData(data); }) {
    value = T::FromData(data);
  } else if constexpr (std::is_integral_v<T>) {
    value = static_cast<T>(ReadInteger(data));
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(data.Number());
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (requires { EnumNames(value); }) {
      const auto names = EnumNames(value);
      value = static_cast<T>(ReadEnum(data, names.data(), names.size()));
    } else {
      value = static_cast<T>(data.Int());
    }
  } else if constexpr (std::is_same_v<T, Event>) {
    value.authored.clear();
    for (const Data& call : data.AsList()) value.authored.emplace_back(call, *reader.node);
  } else if constexpr (std::is_same_v<T, Ref<Node>>) {
    value = reader.FindNode(data, [](const Node&) { return true; }, "node");
  } else if constexpr (kIsA<T, Ref>) {
    using Target = typename T::Referent;
    const auto fits = [](const Node& node) { return node.As<Target>() != nullptr; };
    value = reader.FindNode(data, fits, TypeName<Target>()).template As<Target>();
  } else if constexpr (kIsA<T, std::shared_ptr>) {
    using Kind = std::remove_const_t<typename T::element_type>;
    const std::shared_ptr<Asset> asset = reader.ReadAsset(data, TypeName<Kind>());
    value = std::dynamic_pointer_cast<Kind>(asset);
    if (asset && !value) data.Fail("the asset is not a " + std::string(TypeName<Kind>()));
  } else if constexpr (kIsA<T, std::optional>) {
    ReadValue(value.emplace(), data, reader);
  } else if constexpr (kIsA<T, std::vector>) {
    value.clear();
    for (const Data& item : ListItems(data)) {
      typename T::value_type element{};
      ReadValue(element, item, reader);
      value.push_back(std::move(element));
    }
  } else if constexpr (FixedArray<T>) {
    size_t index = 0;
    for (const Data& item : ListItems(data, value.size())) ReadValue(value[index++], item, reader);
  } else if constexpr (kIsA<T, std::map>) {
    if (!data.IsMap()) data.Fail("expected a map");
    for (size_t index = 0; index < data.Keys().size(); ++index) {
      typename T::key_type key{};
      ReadValue(key, Data(Data::Kind::Scalar, data, data.Keys()[index]), reader);
      ReadValue(value[key], data.Items()[index], reader);
    }
  } else {
    static_assert(Described<T>, "this type cannot be a field");
    ReadFields(TypeOf<T>(), &value, data, reader);
  }
}

/// Copies one value, pointing references at the copies of their targets.
template <class T>
void CopyValue(T& to, const T& from, const Remap& remap) {
  using namespace detail;
  if constexpr (std::is_same_v<T, Event>) {
    to.authored = from.authored;
    for (Call& call : to.authored) call.Retarget(remap);
  } else if constexpr (kIsA<T, Ref>) {
    to = static_cast<typename T::Referent*>(remap(from.Get()));
  } else if constexpr (kIsA<T, std::optional>) {
    to.reset();
    if (from) CopyValue(to.emplace(), *from, remap);
  } else if constexpr ((kIsA<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) || FixedArray<T>) {
    if constexpr (!FixedArray<T>) to.resize(from.size());
    for (size_t index = 0; index < from.size(); ++index) CopyValue(to[index], from[index], remap);
  } else if constexpr (kIsA<T, std::map>) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(to[key], value, remap);
  } else if constexpr (Described<T>) {
    CopyFields(TypeOf<T>(), &to, &from, remap);
  } else {
    to = from;
  }
}

/// The operations on one type of field, with the type erased.
struct FieldType {
  /// How an animation may blend it. `Floats` is a run of `channels` floats.
  enum class Blend { Step, Integer, Floats };

  void (*read)(void* value, const Data& data, const Reader& reader);
  void (*copy)(void* to, const void* from, const Remap& remap);
  Blend blend;
  int channels;
};

template <class T>
inline constexpr bool kIsFloats = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                                  std::is_same_v<T, Vec4> || std::is_same_v<T, Color>;

template <class T>
inline constexpr FieldType kFieldType{
    [](void* value, const Data& data, const Reader& reader) { ReadValue(*static_cast<T*>(value), data, reader); },
    [](void* to, const void* from, const Remap& remap) {
      CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
    },
    kIsFloats<T> ? FieldType::Blend::Floats
                 : (std::is_same_v<T, int> ? FieldType::Blend::Integer : FieldType::Blend::Step),
    kIsFloats<T> ? static_cast<int>(sizeof(T) / sizeof(float)) : 1};

}  // namespace engine
