#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// ---- The map

/// How a section of the map shows on its page.
enum class MapSectionLook { Hidden, Colour, Grey };

/// "0" hides the section, "1" shows it in colour, anything else grey.
MapSectionLook LookOnMap(std::string_view value);

/// The picture of an enlarged section: colour for "1", grey for "2", and for anything else none, so that the view keeps
/// the picture it showed last.
std::optional<MapSectionLook> LookEnlarged(std::string_view value);

// ---- The inventory

/// The names of one kind of item in story `story`: "Story23Item" and 4 give "Story23Item4".
struct ItemNames {
  std::string item;
  std::string description;
  std::string sprite;

  static ItemNames Ordinary(int story);
  /// The pictures' prefix has a small "item".
  static ItemNames Special(int story);
};

/// The items held, by index, from the values of their variables in index order: all but "0". At most `slots` of the
/// values are looked at; a negative count looks at all.
std::vector<int> HeldItems(const std::vector<std::string>& values, int slots = -1);

/// Lets entries whose pictures arrive in any order join their page in index order: each waits for those before it,
/// one whose picture failed is skipped, and whatever arrives for an earlier opening of the page is dropped.
template <class Picture>
class EntryArrivals {
 public:
  /// A new opening expects these entries, in page order. Returns its ticket.
  int Begin(std::vector<int> order) {
    _order = std::move(order);
    _next = 0;
    _arrived.clear();
    return ++_ticket;
  }
  /// The page has closed: nothing more joins it.
  void End() { Begin({}); }

  /// Entry `index` of the opening `ticket` has its picture, or none after a failure. Returns the entries that join
  /// now, in order, each with its picture.
  std::vector<std::pair<int, Picture>> Arrive(int ticket, int index, std::optional<Picture> picture) {
    std::vector<std::pair<int, Picture>> joining;
    if (ticket != _ticket) return joining;
    _arrived.emplace(index, std::move(picture));
    while (_next < _order.size()) {
      const auto found = _arrived.find(_order[_next]);
      if (found == _arrived.end()) break;
      if (found->second) joining.emplace_back(found->first, std::move(*found->second));
      _arrived.erase(found);
      ++_next;
    }
    return joining;
  }

  /// Every expected entry has arrived or failed.
  bool IsComplete() const { return _next == _order.size(); }

 private:
  int _ticket = 0;
  std::vector<int> _order;
  size_t _next = 0;
  std::map<int, std::optional<Picture>> _arrived;
};

}  // namespace game
