#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "ink/Value.h"

namespace ink {

/// An array whose recent writes can be taken back.
///
/// It also tells which parts of it changed: every write, or undo, gives the block of values it touches a new stamp.
/// A copy starts a lineage of its own, so stamps compare only within one array (see `Lineage`).
template <class T>
class UndoableArray {
 public:
  static constexpr int kBlockSize = 32;

  UndoableArray() = default;
  UndoableArray(size_t size, const T& initial)
      : _values(size, initial), _stamps((size + kBlockSize - 1) / kBlockSize, 0) {}
  UndoableArray(const UndoableArray& other)
      : _values(other._values), _journal(other._journal), _stamps(other._stamps), _clock(other._clock) {}
  UndoableArray(UndoableArray&& other) noexcept
      : _values(std::move(other._values)),
        _journal(std::move(other._journal)),
        _stamps(std::move(other._stamps)),
        _clock(other._clock) {}
  UndoableArray& operator=(const UndoableArray& other) {
    if (this != &other) *this = UndoableArray(other);
    return *this;
  }
  UndoableArray& operator=(UndoableArray&& other) noexcept {
    _values = std::move(other._values);
    _journal = std::move(other._journal);
    _stamps = std::move(other._stamps);
    _clock = other._clock;
    _lineage = NewLineage();
    return *this;
  }
  ~UndoableArray() = default;

  const T& operator[](int index) const { return _values[index]; }

  void Set(int index, T value) {
    Touch(index);
    _journal.emplace_back(index, std::exchange(_values[index], std::move(value)));
  }

  size_t Mark() const { return _journal.size(); }

  void UndoTo(size_t mark) {
    for (; _journal.size() > mark; _journal.pop_back()) {
      Touch(_journal.back().first);
      _values[_journal.back().first] = std::move(_journal.back().second);
    }
  }

  void Commit() { _journal.clear(); }

  int BlockCount() const { return static_cast<int>(_stamps.size()); }
  /// Differs from any earlier stamp of the same block once a value in it was written.
  std::uint64_t Stamp(int block) const { return _stamps[block]; }
  /// Tells this array from every other one, and from its own state before it was assigned to.
  std::uint64_t Lineage() const { return _lineage; }

 private:
  static std::uint64_t NewLineage() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
  }

  void Touch(int index) { _stamps[index / kBlockSize] = ++_clock; }

  std::vector<T> _values;
  std::vector<std::pair<int, T>> _journal;
  std::vector<std::uint64_t> _stamps;
  std::uint64_t _clock = 0;
  std::uint64_t _lineage = NewLineage();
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
