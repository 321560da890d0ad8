#pragma once

#include <functional>
#include <map>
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

  /// Sorted, and each only once, however many templates include the faulty piece. A fault at one line that many nodes
  /// meet, as in a piece that they all use, is one line that names the first of them and counts the others.
  std::set<std::string> All() const;
  bool IsEmpty() const;

 private:
  void AddLine(std::string line);

  mutable std::mutex _mutex;
  /// By the fault's place and message, the paths of the nodes that met it; none for a fault outside a node.
  std::map<std::string, std::set<std::string>> _lines;
};

/// Thrown for a reference to a broken asset. Such a line is dropped: the asset's own fault says what to mend.
inline constexpr std::string_view kFollowsFromAnotherFault = "it refers to a broken asset";

}  // namespace pack
