#pragma once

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
};

}  // namespace localserver
