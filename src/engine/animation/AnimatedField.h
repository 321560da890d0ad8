#pragma once

#include "engine/scene/Schema.h"

namespace engine {

/// The field that a track names, on a node or on one of its components. Internal to the engine.
class AnimatedField {
 public:
  /// Throws when there is no such field.
  explicit AnimatedField(std::string_view name);

  /// The channels that the name covers; none for a field that can only be switched.
  int FirstChannel() const { return _firstChannel; }
  int ChannelCount() const { return _channelCount; }

  /// Ties it to a node. False when the node lacks the component.
  bool Bind(Node& node);
  /// What it is tied to; null once that is destroyed.
  const Object* Target() const { return _componentType ? static_cast<Object*>(_component.Get()) : _node.Get(); }

  Vec4 Read() const;
  void Write(Vec4 channels) const;
  void Switch(const Data& value, AssetSource& assets) const;
  /// Throws when `Switch` would refuse the value.
  void Check(const Data& value, AssetSource& assets) const;

 private:
  struct NodeProperty;
  static const NodeProperty* FindNodeProperty(std::string_view name);
  void* Storage() const;

  const NodeProperty* _property = nullptr;
  const TypeInfo* _componentType = nullptr;
  std::string _fieldName;
  const FieldInfo* _field = nullptr;
  int _firstChannel = 0;
  int _channelCount = 0;

  Ref<Node> _node;
  Ref<Component> _component;
};

}  // namespace engine
