#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Keeps the GPU's linked programs in a folder, so that later runs load them instead of compiling their sources: the
/// first compile of a run also readies the driver's compiler, which would cost the first frame about ten
/// milliseconds. Needs the window's context to be current.
class ProgramStore {
 public:
  /// Without a folder, nothing is kept.
  explicit ProgramStore(std::filesystem::path folder);

  /// The program kept for these sources, linked; 0 when none is kept or the driver no longer takes it. A file that
  /// is damaged, or that was linked from other sources or by another driver, is removed, with a warning the first
  /// time in a run.
  unsigned Load(const std::string& sources) const;
  /// Keeps a program that was linked from these sources with `GL_PROGRAM_BINARY_RETRIEVABLE_HINT`.
  void Keep(unsigned program, const std::string& sources) const;

 private:
  std::filesystem::path FileFor(const std::string& sources) const;
  /// What a program linked from these sources is kept with: the driver, and the hash of the sources.
  std::string OriginOf(const std::string& sources) const;

  std::filesystem::path _folder;
  /// What else a program depends on: the driver and its version.
  std::string _driver;
  mutable bool _hasWarned = false;
};

}  // namespace engine
