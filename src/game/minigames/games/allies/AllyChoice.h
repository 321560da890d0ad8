#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// How the ring of ally cards is set up for so many cards.
struct AllyRing {
  /// Places on the ring for each card: two cards stand close, three further apart, more round the whole ring.
  int density = 1;
  /// An even number of cards takes the game's own scale curve rather than the ring's.
  bool usesGameCurve = false;
  /// A single card, or none, stands still in front, larger.
  bool turns = false;

  bool operator==(const AllyRing&) const = default;
};

AllyRing AllyRingFor(int cards);

/// What a pick gives the story.
struct AllyPick {
  /// The picked ally's variable, "Allies_" and its index; empty when there was nobody to pick.
  std::string variable;
  bool won = false;

  bool operator==(const AllyPick&) const = default;
};

/// The ally cards game without its scene: which allies have come, and the one pick among them.
class AllyChoice {
 public:
  static constexpr std::string_view kAllyPrefix = "Allies_";
  static constexpr int kAvailable = 1;

  /// `names` holds every ally of the data in the reader's language; `values` the story's value for each.
  AllyChoice(std::vector<std::string> names, const std::vector<int>& values);

  /// The allies that have a card, in data order.
  const std::vector<int>& Cards() const { return _cards; }
  AllyRing Ring() const { return AllyRingFor(static_cast<int>(_cards.size())); }

  /// The ally named `inFront` (the last of several with that name; the first ally for a name that none has), and
  /// whether its variable is among the winners, which `alliesToWin` separates by "-". With no card there is no ally
  /// to name: the pick is lost and names nobody. Nothing once the pick is made.
  std::optional<AllyPick> Pick(std::string_view inFront, std::string_view alliesToWin);
  bool IsDecided() const { return _isDecided; }

 private:
  std::vector<std::string> _names;
  std::vector<int> _cards;
  bool _isDecided = false;
};

}  // namespace game
