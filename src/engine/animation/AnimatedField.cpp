/*
 * Resolves a track's field name, such as "position.x", to a place on a node or component. The
 * constructor checks the name without a node, `Bind` then finds the target, and reading, writing
 * and switching need that binding. Names with channels go through `Read` and `Write`, those
 * without through `Switch`. `Read` and `Write` carry the whole vector, so a caller that animates
 * one channel reads first and replaces its part.
 */
#include "engine/animation/AnimatedField.h"

#include <fmt/format.h>

#include <cstring>

#include "engine/base/Strings.h"

namespace engine {

// Node properties go through getters and setters, unlike component fields, which are accessed in
// memory. Channels beyond the count read as 0.
struct AnimatedField::NodeProperty {
  std::string_view name;
  int channels;
  Vec4 (*read)(const Node&);
  void (*write)(Node&, Vec4);
};

const AnimatedField::NodeProperty* AnimatedField::FindNodeProperty(std::string_view name) {
  static constexpr NodeProperty kProperties[] = {
      {"position", 3, [](const Node& node) { return Vec4(node.LocalPosition(), 0); },
       [](Node& node, Vec4 value) { node.SetLocalPosition(value); }},
      {"rotation", 3, [](const Node& node) { return Vec4(node.Rotation(), 0); },
       [](Node& node, Vec4 value) { node.SetRotation(value); }},
      {"scale", 3, [](const Node& node) { return Vec4(node.Scale(), 0); },
       [](Node& node, Vec4 value) { node.SetScale(value); }},
      {"offset", 2, [](const Node& node) { return Vec4(node.Offset(), 0, 0); },
       [](Node& node, Vec4 value) { node.SetOffset(value); }},
      {"size", 2, [](const Node& node) { return Vec4(node.ExtraSize(), 0, 0); },
       [](Node& node, Vec4 value) { node.SetExtraSize(value); }},
  };
  for (const NodeProperty& property : kProperties) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

AnimatedField::AnimatedField(std::string_view name) {
  const auto refuse = [&] { throw std::invalid_argument(fmt::format("\"{}\" cannot be animated", name)); };
  // Leaves the pointers null and the channel count 0, which `Switch` takes as the node's own
  // active flag.
  if (name == "active") return;
  const std::vector<std::string> parts = Split(name, ".");
  size_t used = 1;
  if ((_property = FindNodeProperty(parts[0]))) {
    _channelCount = _property->channels;
  } else {
    _componentType = TypeInfo::Named(parts[0]);
    if (!_componentType || !_componentType->makeComponent || parts.size() < 2) refuse();
    _fieldName = parts[used++];
    _field = _componentType->FindField(_fieldName);
    if (!_field && _fieldName != "enabled") refuse();
    // A step field keeps the count at 0, and so does "enabled", which has no `FieldInfo`; both are
    // for `Switch`.
    if (_field && _field->type->blend != FieldType::Blend::Step) _channelCount = _field->type->channels;
  }

  if (parts.size() == used) return;
  // The colour letters sit at 4 to 7, so "g" at 5 gives 5 % 4 = 1, the same channel as "y". A part
  // such as "xy" is found here too, hence the length check below. "position.w" gives 3, which is
  // not below the 3 channels, and is refused.
  const size_t letter = std::string_view("xyzwrgba").find(parts[used]);
  _firstChannel = static_cast<int>(letter % 4);
  const bool isChannel = parts[used].size() == 1 && letter != std::string_view::npos && _firstChannel < _channelCount;
  if (!isChannel || parts.size() > used + 1) refuse();
  _channelCount = 1;
}

bool AnimatedField::Bind(Node& node) {
  _node = node;
  if (!_componentType) return true;
  for (const auto& component : node.Components()) {
    // The type must match exactly, and the first such component wins.
    if (&component->Type() != _componentType) continue;
    _component = *component;
    return true;
  }
  return false;
}

// The cast yields the start of the complete object, whichever base the reference has.
void* AnimatedField::Storage() const { return _field->In(dynamic_cast<void*>(&*_component)); }

Vec4 AnimatedField::Read() const {
  if (_property) return _property->read(*_node);
  Vec4 channels(0);
  if (_field->type->blend == FieldType::Blend::Integer) {
    channels.x = static_cast<float>(*static_cast<int*>(Storage()));
  } else {
    std::memcpy(&channels, Storage(), _field->type->channels * sizeof(float));
  }
  return channels;
}

void AnimatedField::Write(Vec4 channels) const {
  if (_property) return _property->write(*_node, channels);
  // An unchanged value returns early, so holding it does not notify the component again.
  if (channels == Read()) return;
  if (_field->type->blend == FieldType::Blend::Integer) {
    *static_cast<int*>(Storage()) = RoundToInt(channels.x);
  } else {
    std::memcpy(Storage(), &channels, _field->type->channels * sizeof(float));
  }
  _component->OnFieldsChanged();
}

void AnimatedField::Switch(const Data& value, AssetSource& assets) const {
  if (!_componentType) return _node->SetActive(value.Bool());
  if (!_field) return _component->SetEnabled(value.Bool());
  _field->type->read(Storage(), value, Reader{assets, _node.Get()});
  _component->OnFieldsChanged();
}

void AnimatedField::Check(const Data& value, AssetSource& assets) const {
  if (!_field) return static_cast<void>(value.Bool());
  // The value is read into a throwaway component, so a bad one throws without touching a live
  // node.
  Node scratch;
  _field->type->read(_field->In(dynamic_cast<void*>(&scratch.Add(*_componentType))), value, Reader{assets, &scratch});
}

}  // namespace engine
