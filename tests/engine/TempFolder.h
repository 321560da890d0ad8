#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace engine {

/// An empty folder that goes away with its contents.
struct TempFolder {
  TempFolder() {
    std::string name = testing::TempDir() + "fablewick-XXXXXX";
    path = mkdtemp(name.data());
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
};

}  // namespace engine
