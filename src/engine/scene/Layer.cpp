/*
 * Keeps one table of layer names for the whole process, behind a mutex; a `Layer` is just an index
 * into it. Making a layer from an unknown name adds that name, and indices stay valid because
 * entries are neither removed nor reordered.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

/// Names are only ever added, so they can be shared by all runs and by the content build's threads.
struct LayerNames {
  std::mutex mutex;
  // "Default" must stay first: a default-constructed `Layer` has index 0 without consulting the
  // table.
  std::vector<std::string> names{"Default"};
};

LayerNames& Known() {
  static LayerNames known;
  return known;
}

}  // namespace

Layer::Layer(std::string_view name) {
  const std::lock_guard lock(Known().mutex);
  std::vector<std::string>& names = Known().names;
  _index = static_cast<int>(std::ranges::find(names, name) - names.begin());
  // An unknown name gets the index one past the end. With 128 names in the table that is 128, for
  // which `LayerMask` has no bit.
  if (_index == kMaxCount) throw std::length_error("there are too many layers");
  if (_index == std::ssize(names)) names.emplace_back(name);
}

Layer Layer::Numbered(int number) {
  constexpr int kNumbered = 32;
  if (number < 0 || number >= kNumbered)
    throw std::out_of_range("layers are numbered 0 to 31, not " + std::to_string(number));
  switch (number) {
    case 0:
      return Layer();
    case 2:
      return Layer("Overlay");
    case 5:
      return Layer("UI");
    default:
      return Layer("Layer " + std::to_string(number));
  }
}

std::string Layer::Name() const {
  const std::lock_guard lock(Known().mutex);
  return Known().names[_index];
}

LayerMask::LayerMask(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) Set(Layer(name));
}

LayerMask LayerMask::All() {
  LayerMask mask;
  mask._bits.set();
  return mask;
}

}  // namespace engine
