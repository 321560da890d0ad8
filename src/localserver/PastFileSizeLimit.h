#pragma once

#include <fmt/format.h>
#include <sys/resource.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace localserver {

/// A write that failed because it would have made a file longer than the host lets the server make one (the soft
/// limit on file size, as a service manager sets it). The server does not let such a write end it: it fails as on a
/// full disk, and is refused as a full disk's is. Holds whatever file it was, a store of any kind, in memory too.
class PastFileSizeLimit : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  /// The limit now, in bytes; none where a file may grow as long as the disk lets it. It may change while the server
  /// runs.
  static std::optional<std::uint64_t> Limit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return std::uint64_t{limit.rlim_cur};
  }

  /// A limit as the log names it: in KiB where it is a whole number of them, else in bytes, since hosts set it in
  /// either.
  static std::string Named(std::uint64_t bytes) {
    constexpr std::uint64_t kKiB = 1024;
    return bytes % kKiB == 0 && bytes > 0 ? fmt::format("{} KiB", bytes / kKiB) : fmt::format("{} bytes", bytes);
  }

  /// The limit now, for the log: "the limit on file size of 4 KiB that the server runs under".
  static std::string Described() {
    const std::optional<std::uint64_t> limit = Limit();
    return limit ? fmt::format("the limit on file size of {} that the server runs under", Named(*limit))
                 : std::string("the limit on file size that the server ran under");
  }
};

}  // namespace localserver
