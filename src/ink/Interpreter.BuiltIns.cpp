/*
 * Carries out the instructions that ask for visits, turns, random numbers and lists. CallBuiltIn
 * chooses by the op, and the helpers pop their arguments from the stack in reverse order, the last
 * one first. PopInt, PopList and PopContainer turn a value of the wrong kind into an Error. Random
 * results follow from the seed and roll count in the flow, so a copied flow draws the same numbers
 * again.
 */
#include <fmt/format.h>

#include <limits>
#include <numeric>

#include "ink/Interpreter.h"

namespace ink {
namespace {

// Limits the vector that ShuffleIndex allocates and the work of one call.
constexpr Value::Int kMaxShuffleLength = 10'000;

/// Stirs `number` into `hash` (the SplitMix64 finaliser): the same on every platform, unlike <random>.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t number) {
  // Without the + 1, Mix(0, 0) would be 0, since the later steps all map 0 to 0. The unsigned
  // arithmetic may wrap.
  hash = (hash + number + 1) * 0x9e3779b97f4a7c15;
  hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9;
  hash = (hash ^ (hash >> 27)) * 0x94d049bb133111eb;
  return hash ^ (hash >> 31);
}

/// A bound of LIST_RANGE is a number or a list, whose `extreme` item counts.
Value::Int RangeBound(const Value& bound, const ListItem* (List::*extreme)() const, Value::Int unbounded) {
  // A number is taken as it is. An empty list, or a value of another kind, leaves this side
  // unbounded.
  if (const auto* number = bound.If<Value::Int>()) return *number;
  const List* list = bound.IfList();
  return list != nullptr && !list->Empty() ? (list->*extreme)()->value : unbounded;
}

}  // namespace

Value Interpreter::CallBuiltIn(const Instruction& instruction) {
  switch (instruction.op) {
    case Op::kReadCount:
      if (const Container* container = instruction.target.AsContainer()) return VisitCount(*container);
      throw Error(fmt::format("there is no place '{}'", instruction.name));
    case Op::kReadCountOf:
      return VisitCount(PopContainer());
    case Op::kTurnsSince:
      return TurnsSince(PopContainer());
    case Op::kTurns:
      // A fresh flow has turn -1, so the result is 0 until the first turn.
      return _flow.turn + 1;
    case Op::kChoiceCount:
      return _flow.choices.size();
    case Op::kVisitIndex:
      return VisitCount(*Here().container) - 1;
    case Op::kShuffleIndex:
      return ShuffleIndex();
    case Op::kRandom:
      return RandomBetween();
    case Op::kSeedRandom:
      Seed(PopInt());
      return {};
    case Op::kListFromValue:
      return ListFromValue();
    case Op::kListRange:
      return ListRange();
    case Op::kListRandom:
      return RandomListItem();
    default:
      throw Error("unknown instruction");
  }
}

Value::Int Interpreter::PopInt() {
  const Value value = Pop();
  if (!value.Is<Value::Int>()) throw Error(fmt::format("'{}' is not a whole number", value.ToText()));
  return *value.If<Value::Int>();
}

Value Interpreter::PopList() {
  if (Top().IfList() == nullptr) throw Error(fmt::format("'{}' is not a list", Top().ToText()));
  return Pop();
}

const Container& Interpreter::PopContainer() {
  const Position position = PositionOf(Pop());
  if (position.AsContainer() == nullptr) throw Error(fmt::format("visits to '{}' are not counted", position.Path()));
  return *position.AsContainer();
}

Value Interpreter::TurnsSince(const Container& container) const {
  const std::int64_t lastTurn = _memory.visits[container.id].lastTurn;
  // Last visited in turn 2 and asked in turn 5, the result is 3; within the same turn it is 0.
  return lastTurn == Memory::kNever ? -1 : _flow.turn - lastTurn;
}

// Each call uses up one roll: with seed 7, the first mixes in 7 and 0, the second 7 and 1.
std::uint64_t Interpreter::Roll() { return Mix(Mix(0, _flow.dice.seed), _flow.dice.rolls++); }

Value Interpreter::RandomBetween() {
  const Value::Int highest = PopInt();
  const Value::Int lowest = PopInt();
  if (highest < lowest) throw Error(fmt::format("RANDOM({}, {}) has its bounds the wrong way round", lowest, highest));
  // Both bounds are included: for RANDOM(1, 6) the remainder by 6 is 0 to 5, and adding 1 gives 1
  // to 6.
  return lowest + static_cast<Value::Int>(Roll() % (highest - lowest + 1));
}

/// Each pass through a shuffle has its own order, which follows from the seed and needs no state.
Value Interpreter::ShuffleIndex() {
  const Value::Int length = PopInt();
  const Value::Int visit = PopInt();
  if (length < 1 || length > kMaxShuffleLength || visit < 0) throw Error("malformed shuffle");
  Spend(length);

  // The quotient numbers the pass. With length 3, visits 0 to 2 share one order and visit 3 begins
  // the next. No roll is used up.
  std::uint64_t random = Mix(Mix(0, _flow.dice.seed), visit / length);
  // Mixing in the path lets shuffles in different containers have different orders under the same
  // seed.
  for (const unsigned char c : Here().container->path) random = Mix(random, c);
  std::vector<int> order(length);
  std::iota(order.begin(), order.end(), 0);
  // Swapping from the end down keeps `order` a permutation, so one pass yields each index exactly
  // once. Visit 4 of length 3 takes order[1] of pass 1.
  for (Value::Int i = length - 1; i > 0; --i) std::swap(order[i], order[Mix(random, i) % (i + 1)]);
  return order[visit % length];
}

Value Interpreter::RandomListItem() {
  const Value list = PopList();
  const std::vector<ListItem>& items = list.IfList()->Items();
  // An empty list returns early, which avoids a remainder by 0 and uses up no roll.
  return items.empty() ? List() : List(items[Roll() % items.size()]);
}

Value Interpreter::ListFromValue() {
  // Popped in a statement of its own, since C++ does not fix the order in which the arguments
  // below are evaluated.
  const Value::Int value = PopInt();
  return List::FromValue(Pop().ToText(), value, _program.Lists());
}

Value Interpreter::ListRange() {
  // An upper bound given as a list with values 2 and 5 counts as 5; as a lower bound it counts as
  // 2.
  const Value::Int highest = RangeBound(Pop(), &List::Max, std::numeric_limits<Value::Int>::max());
  const Value::Int lowest = RangeBound(Pop(), &List::Min, 0);
  return PopList().IfList()->Range(lowest, highest);
}

}  // namespace ink
