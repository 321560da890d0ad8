#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Lang.h"

namespace game {

using Texts = std::vector<std::string>;
using Numbers = std::vector<int>;

/// The parallel arrays of a catalogue, a shop or a display list, seen alike whatever the item kind.
/// It writes through to them and must not outlive them. A position outside an array throws.
struct ItemList {
  int Count() const { return static_cast<int>(namesRu.size()); }
  bool Holds(int position) const { return position >= 0 && position < Count(); }

  /// The Russian name, which identifies the item in both languages.
  const std::string& Key(int position) const { return namesRu.at(position); }
  const std::string& Name(int position, Lang lang) const;
  const std::string& Address(int position) const { return addresses.at(position); }
  int Price(int position) const { return prices.at(position); }
  bool IsBought(int position) const { return bought.at(position) == 1; }
  bool IsFree(int position) const { return IsBought(position) || Price(position) == 0; }
  /// What taking it costs now.
  int Cost(int position) const { return IsBought(position) ? 0 : Price(position); }

  /// The first position with that key.
  std::optional<int> Find(std::string_view key) const;
  std::optional<int> FindLast(std::string_view key) const;
  Numbers FindAll(std::string_view key) const;

  /// Bought, and free from now on.
  void MarkOwned(int position) const;
  /// Copies an item of a list with the same arrays; a bought one costs nothing.
  void Append(const ItemList& source, int position, bool isBought) const;
  void Clear() const;

  Texts& namesRu;
  Texts& namesEn;
  Texts& addresses;
  Numbers& bought;
  Numbers& prices;
  Numbers* available = nullptr;   ///< Not every list has these two.
  Numbers* inkNumbers = nullptr;  ///< What the script is told of a chosen item.
};

/// The items of one record of a catalogue's list, if it has that many.
template <class Record>
std::optional<ItemList> ItemsAt(std::vector<Record>& records, int index) {
  if (index < 0 || index >= std::ssize(records)) return std::nullopt;
  return records[index].Items();
}

/// The next or the previous of `count` positions, in a ring.
int StepAround(int position, int count, bool forward);

}  // namespace game
