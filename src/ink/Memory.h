#pragma once

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "ink/Value.h"

namespace ink {

/// An array whose recent writes can be taken back.
template <class T>
class UndoableArray {
 public:
  UndoableArray() = default;
  UndoableArray(size_t size, const T& initial) : _values(size, initial) {}

  const T& operator[](int index) const { return _values[index]; }

  void Set(int index, T value) { _journal.emplace_back(index, std::exchange(_values[index], std::move(value))); }

  size_t Mark() const { return _journal.size(); }

  void UndoTo(size_t mark) {
    for (; _journal.size() > mark; _journal.pop_back())
      _values[_journal.back().first] = std::move(_journal.back().second);
  }

  void Commit() { _journal.clear(); }

 private:
  std::vector<T> _values;
  std::vector<std::pair<int, T>> _journal;
};

/// The half of the state that grows with the story. Looking ahead undoes its few writes instead of
/// copying it.
struct Memory {
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::min();

  struct Visits {
    std::int64_t count = 0;
    std::int64_t lastTurn = kNever;
  };

  struct Mark {
    size_t globals = 0;
    size_t visits = 0;
  };

  UndoableArray<Value> globals;  ///< By slot.
  UndoableArray<Visits> visits;  ///< By container id.

  Mark Now() const { return {globals.Mark(), visits.Mark()}; }

  void UndoTo(Mark mark) {
    globals.UndoTo(mark.globals);
    visits.UndoTo(mark.visits);
  }

  void Commit() {
    globals.Commit();
    visits.Commit();
  }
};

}  // namespace ink
