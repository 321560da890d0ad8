#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ink {

struct ListItem {
  std::string origin;  ///< The `LIST` that declares it.
  std::string name;
  std::int64_t value = 0;

  bool operator==(const ListItem&) const = default;
};

/// The items of each `LIST` of a story, by its name.
using ListDefinitions = std::map<std::string, std::vector<ListItem>, std::less<>>;

/// A set of list items. They keep the order they were added in, which settles ties of `Min` and `Max`.
class List {
 public:
  List() = default;
  explicit List(ListItem item) : _items{std::move(item)} {}

  /// An empty list that still knows which `LIST`s it belongs to.
  static List EmptyOf(std::vector<std::string> origins);

  const std::vector<ListItem>& Items() const { return _items; }
  bool Empty() const { return _items.empty(); }
  std::vector<std::string> Origins() const;
  bool Has(const ListItem& item) const;
  void Add(const ListItem& item);

  /// Null for an empty list.
  const ListItem* Min() const;
  const ListItem* Max() const;

  /// False when `other` is empty.
  bool Contains(const List& other) const;
  bool HasSameItems(const List& other) const;

  List Union(const List& other) const;
  List Without(const List& other) const;
  List Intersection(const List& other) const;
  List Range(std::int64_t lowest, std::int64_t highest) const;

  /// Every item of this list's origins.
  List All(const ListDefinitions& definitions) const;

  /// Each item replaced by the one `distance` further on in its origin, if there is one.
  List Shifted(std::int64_t distance, const ListDefinitions& definitions) const;

  /// The item of `origin` that has `value`, or an empty list.
  static List FromValue(std::string_view origin, std::int64_t value, const ListDefinitions& definitions);

  std::string ToText() const;

  /// Stricter than the language's `==`: order and remembered origins count too.
  bool operator==(const List&) const = default;

 private:
  std::vector<ListItem> Sorted() const;

  std::vector<ListItem> _items;
  std::vector<std::string> _originsWhileEmpty;
};

}  // namespace ink
