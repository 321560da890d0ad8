#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game {

/// A small map that keeps its keys in the order they were added. References to values stay valid
/// until their key is erased.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

  /// Null when the key is not held.
  Value* Find(const Key& key) { return FindIn(_entries, key); }
  const Value* Find(const Key& key) const { return FindIn(_entries, key); }

  Value& at(const Key& key) { return Held(Find(key)); }
  const Value& at(const Key& key) const { return Held(Find(key)); }

  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return _entries.emplace_back(key, Value{}).second;
  }

  bool contains(const Key& key) const { return Find(key) != nullptr; }
  bool erase(const Key& key) {
    return _entries.remove_if([&](const value_type& entry) { return entry.first == key; }) > 0;
  }
  void clear() { _entries.clear(); }

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  static auto* FindIn(auto& entries, const Key& key) {
    const auto found = std::ranges::find(entries, key, &value_type::first);
    return found == entries.end() ? nullptr : &found->second;
  }

  static auto& Held(auto* value) {
    if (!value) throw std::out_of_range("the map has no such key");
    return *value;
  }

  std::list<value_type> _entries;
};

/// A small set that keeps its elements in the order they were added.
template <class Key>
class OrderedSet {
 public:
  using key_type = Key;
  using value_type = Key;

  OrderedSet() = default;
  OrderedSet(std::initializer_list<Key> keys) {
    for (const Key& key : keys) insert(key);
  }

  /// False when the element was already held.
  bool insert(Key key) {
    if (contains(key)) return false;
    _keys.push_back(std::move(key));
    return true;
  }

  bool contains(const Key& key) const { return std::ranges::find(_keys, key) != _keys.end(); }
  bool erase(const Key& key) { return std::erase(_keys, key) > 0; }
  void clear() { _keys.clear(); }

  std::size_t size() const { return _keys.size(); }
  bool empty() const { return _keys.empty(); }
  auto begin() const { return _keys.begin(); }
  auto end() const { return _keys.end(); }

  bool operator==(const OrderedSet&) const = default;

 private:
  std::vector<Key> _keys;
};

}  // namespace game
