#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace pack {

struct Report {
  /// Nothing had changed since a run without problems, so nothing was done.
  bool wasUpToDate = false;
  int assets = 0;
  int bundlesWritten = 0;
  std::set<std::string> problems;
};

/// Packs `content`, overlaid with `output`/generated, into `output`. Assets with faults are reported and left out.
Report Pack(const std::filesystem::path& content, const std::filesystem::path& output);

}  // namespace pack
