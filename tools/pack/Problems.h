#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace pack {

/// The faults found so far. Any thread may add one.
class Problems {
 public:
  void Add(std::string_view file, int line, std::string_view message);
  /// For a message that already begins with its file and line.
  void AddLocated(std::string message);

  /// Sorted, and each only once, however many templates include the faulty piece.
  const std::set<std::string>& All() const { return _lines; }

 private:
  std::mutex _mutex;
  std::set<std::string> _lines;
};

}  // namespace pack
