// Second stage of the content build: checks content and writes bundles and catalogues. See docs/content.md.
#include <fmt/format.h>

#include <cstdlib>

#include "Packer.h"

// Problems go to stderr and the summary to stdout, so either can be read alone.
int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: pack CONTENT_FOLDER OUTPUT_FOLDER\n");
    return EXIT_FAILURE;
  }
  try {
    const pack::Report report = pack::Pack(argv[1], argv[2]);
    for (const std::string& problem : report.problems) fmt::print(stderr, "{}\n", problem);
    // Only a run without problems can leave things up to date, so this is a success.
    if (report.wasUpToDate) {
      fmt::print("pack: up to date\n");
      return EXIT_SUCCESS;
    }
    fmt::print("pack: {} assets, {} bundles written, {} problems\n", report.assets, report.bundlesWritten,
               report.problems.size());
    // Bundles may have been written even so, but a single problem fails the build step.
    return report.problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pack: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
