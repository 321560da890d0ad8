#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

/// An archive of packed assets, by address. It stays readable when its file is deleted or replaced, and any thread
/// may read it. Every failure is thrown.
class Bundle {
 public:
  /// The bytes of a bundle file. Equal entries give equal bytes.
  static std::string Compose(const std::map<std::string, std::string>& entries);

  explicit Bundle(const std::filesystem::path& file);
  ~Bundle();

  bool Holds(const std::string& address);
  /// Checks the entry's checksum.
  std::string Read(const std::string& address);

 private:
  /// Reads the directory once, so that finding an entry does not walk it.
  bool IndexEntries();

  std::mutex _mutex;
  void* _archive = nullptr;
  /// Where each entry's record lies in the directory, and its number.
  std::unordered_map<std::string, std::pair<std::uint64_t, std::uint64_t>> _places;
};

}  // namespace engine
