#pragma once

#include <sys/resource.h>

#include <csignal>

namespace engine {

/// For as long as it lives, every write of this process past the first `bytes` of a file fails, as on a disk that
/// fills: with "File too large", where a full disk says "No space left on device". Nothing else writes meanwhile.
class FilledDisk {
 public:
  explicit FilledDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &_before);
    _signal = std::signal(SIGXFSZ, SIG_IGN);  // Which would end the process at the first write past the limit.
    const rlimit filled{.rlim_cur = bytes, .rlim_max = _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &filled);
  }
  FilledDisk(const FilledDisk&) = delete;
  FilledDisk& operator=(const FilledDisk&) = delete;
  ~FilledDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _signal);
  }

 private:
  rlimit _before{};
  void (*_signal)(int) = nullptr;
};

}  // namespace engine
