#pragma once

#include <bitset>
#include <string>
#include <string_view>

namespace engine {

/// A named group of nodes that cameras and queries can pick out. Any name makes a layer.
class Layer {
 public:
  static constexpr int kMaxCount = 128;

  /// The layer "Default".
  Layer() = default;
  explicit Layer(std::string_view name);

  /// The layer of a number from 0 to 31, as older scene data gives them: 0 is "Default", 5 "UI", 2 "Overlay" (what
  /// a capture leaves out) and any other "Layer N". Throws outside 0 to 31.
  static Layer Numbered(int number);

  std::string Name() const;
  int Index() const { return _index; }
  bool operator==(const Layer&) const = default;

 private:
  int _index = 0;
};

/// A set of layers. In content: a list of names, "all", or `{except: [names]}`.
class LayerMask {
 public:
  LayerMask() = default;
  LayerMask(std::initializer_list<std::string_view> names);
  static LayerMask All();

  bool Contains(Layer layer) const { return _bits[layer.Index()]; }
  void Set(Layer layer, bool included = true) { _bits[layer.Index()] = included; }
  bool operator==(const LayerMask&) const = default;
  /// The layers that both contain.
  LayerMask operator&(const LayerMask& other) const {
    LayerMask both = *this;
    both._bits &= other._bits;
    return both;
  }

 private:
  std::bitset<Layer::kMaxCount> _bits;
};

}  // namespace engine
