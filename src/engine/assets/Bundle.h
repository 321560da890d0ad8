#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

struct zip;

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
  std::mutex _mutex;
  zip* _archive;
};

}  // namespace engine
