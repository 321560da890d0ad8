#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace pack {

/// The faults found so far. Any thread may add one.
class Problems {
 public:
  /// For a fault of a file as a whole.
  void Add(std::string_view file, std::string_view message);

  /// Runs a step of the work on `file`, notes what it throws, and tells whether it succeeded.
  bool Try(std::string_view file, const std::function<void()>& step);

  /// Sorted, and each only once, however many templates include the faulty piece.
  const std::set<std::string>& All() const { return _lines; }

 private:
  void AddLine(std::string line);

  std::mutex _mutex;
  std::set<std::string> _lines;
};

/// Thrown for a reference to a broken asset. Such a line is dropped: the asset's own fault says what to mend.
inline constexpr std::string_view kFollowsFromAnotherFault = "it refers to a broken asset";

}  // namespace pack
