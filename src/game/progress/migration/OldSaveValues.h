#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

/// The old save lacks something that the migration needs.
class DamagedOldSaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using OldText = std::optional<std::string>;

/// A list of the old save. Absent differs from empty: using an absent list throws, as does an index outside it.
template <class T>
struct OldList : std::optional<std::vector<T>> {
  const std::vector<T>& Entries() const {
    if (!this->has_value()) throw DamagedOldSaveError("a list is missing");
    return **this;
  }

  int Count() const { return static_cast<int>(Entries().size()); }

  const T& operator[](int index) const {
    if (index >= 0 && index < Count()) return Entries()[index];
    throw DamagedOldSaveError(fmt::format("a list of {} has no entry {}", Count(), index));
  }
};

/// A JSON member's name as a template argument.
template <std::size_t Size>
struct MemberName {
  constexpr MemberName(const char (&name)[Size]) { std::copy_n(name, Size, text); }

  char text[Size]{};
};

/// A record whose only member is a list; it is used as that list.
template <MemberName Name, class T>
struct NamedList {
  OldList<T> list;

  int Count() const { return list.Count(); }
  const T& operator[](int index) const { return list[index]; }

  void JsonMembers(auto& json) { json(Name.text, list); }
};

/// By item index. Only 1 marks an item.
struct ItemFlags {
  OldList<int> bought;
  OldList<int> available;
};

template <MemberName Bought, MemberName Available>
struct NamedItemFlags : ItemFlags {
  void JsonMembers(auto& json) {
    json(Bought.text, bought);
    json(Available.text, available);
  }
};

}  // namespace game
